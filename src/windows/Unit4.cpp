#include "windows/Unit4.h"

#include "controls/show_message.h"
#include "controls/tmemo_strings.h"
#include "controls/topic_table.h"
#include "controls/tpicture.h"
#include "shell/application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit5.h"

#include <array>

TForm4* Form4 = nullptr;

namespace {

// The topics down the column, Label1 first: caption, text file, picture file.
const std::array<Topic, 4> Topics{{
    {"Президент", "1.txt", "Vorel.bmp"},
    {"Премьер ", "2.txt", "7.bmp"},
    {"Заместители", "3.txt", "6.bmp"},
    {"Список президентов РФ", "4.txt", "5.bmp"},
}};

} // namespace

TForm4::TForm4() {
    setupUi(this);
    DeclareTopics(*this, Topics);
    ReadStoredLayout();
}

void TForm4::Label1Click(TObject*) {
    Image1->Picture->LoadFromFile(Topics[0].PictureFile);
    Memo1->Lines->LoadFromFile(Topics[0].TextFile);
}

void TForm4::Label2Click(TObject*) {
    Image1->Picture->LoadFromFile(Topics[1].PictureFile);
    Memo1->Lines->LoadFromFile(Topics[1].TextFile);
}

void TForm4::Label3Click(TObject*) {
    Image1->Picture->LoadFromFile(Topics[2].PictureFile);
    Memo1->Lines->LoadFromFile(Topics[2].TextFile);
}

void TForm4::Label4Click(TObject*) {
    Image1->Picture->LoadFromFile(Topics[3].PictureFile);
    Memo1->Lines->LoadFromFile(Topics[3].TextFile);
}

void TForm4::N2Click(TObject*) {
    Form2->Show();
}

void TForm4::N3Click(TObject*) {
    Form3->Show();
}

void TForm4::N4Click(TObject*) {
    Form5->Show();
}

void TForm4::N6Click(TObject*) {
    Application->Terminate();
}

void TForm4::N7Click(TObject*) {
    ShowMessage("Сайт - " ROSSIYA_SITE_ADDRESS);
}
