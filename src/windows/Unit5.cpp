#include "windows/Unit5.h"

#include "controls/show_message.h"
#include "controls/tmemo_strings.h"
#include "controls/topic_table.h"
#include "controls/tpicture.h"
#include "shell/application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <array>

TForm5* Form5 = nullptr;

namespace {

// The topics down the column, Label1 first: caption, text file, picture file.
const std::array<Topic, 3> Topics{{
    {"Флаг", "Flag.txt", "Flag.bmp"},
    {"Герб", "Gerb.txt", "Gerb.bmp"},
    {"Гимн", "Gimn.txt", "Gimn.bmp"},
}};

} // namespace

TForm5::TForm5() {
    setupUi(this);
    DeclareTopics(*this, Topics);
    ReadStoredLayout();
}

void TForm5::Label1Click(TObject*) {
    Image1->Picture->LoadFromFile(Topics[0].PictureFile);
    Memo1->Lines->LoadFromFile(Topics[0].TextFile);
}

void TForm5::Label2Click(TObject*) {
    Image1->Picture->LoadFromFile(Topics[1].PictureFile);
    Memo1->Lines->LoadFromFile(Topics[1].TextFile);
}

void TForm5::Label3Click(TObject*) {
    Image1->Picture->LoadFromFile(Topics[2].PictureFile);
    Memo1->Lines->LoadFromFile(Topics[2].TextFile);
}

void TForm5::N2Click(TObject*) {
    Form2->Show();
}

void TForm5::N3Click(TObject*) {
    Form3->Show();
}

void TForm5::N4Click(TObject*) {
    Form4->Show();
}

void TForm5::N6Click(TObject*) {
    Application->Terminate();
}

void TForm5::N7Click(TObject*) {
    ShowMessage("Сайт - " ROSSIYA_SITE_ADDRESS);
}
