#include "windows/Unit2.h"

#include "controls/show_message.h"
#include "controls/tmemo_strings.h"
#include "controls/topic_table.h"
#include "shell/application.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <array>

TForm2* Form2 = nullptr;

namespace {

// The topics down the column, Label1 first: caption, text file.
const std::array<Topic, 9> Topics{{
    {"Командование", "1.2.txt"},
    {"История ", "1.3.txt"},
    {"Структура ВС России", "1.4.txt"},
    {"Вооружение", "1.5.txt"},
    {"Финансирование", "1.6.txt"},
    {"Военная служба", "1.7.txt"},
    {"Роль вс в политике ", "1.8.txt"},
    {"военные объекты за рубежом", "1.9.txt"},
    {"Проблемы", "1.10.txt"},
}};

} // namespace

TForm2::TForm2() {
    setupUi(this);
    DeclareTopics(*this, Topics);
    ReadStoredLayout();
}

void TForm2::FormCreate(TObject*) {
    Memo1->Lines->LoadFromFile("1.1.txt");
}

void TForm2::Label1Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[0].TextFile);
}

void TForm2::Label2Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[1].TextFile);
}

void TForm2::Label3Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[2].TextFile);
}

void TForm2::Label4Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[3].TextFile);
}

void TForm2::Label5Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[4].TextFile);
}

void TForm2::Label6Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[5].TextFile);
}

void TForm2::Label7Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[6].TextFile);
}

void TForm2::Label8Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[7].TextFile);
}

void TForm2::Label9Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[8].TextFile);
}

void TForm2::N2Click(TObject*) {
    Form3->Show();
}

void TForm2::N3Click(TObject*) {
    Form4->Show();
}

void TForm2::N4Click(TObject*) {
    Form5->Show();
}

void TForm2::N6Click(TObject*) {
    Application->Terminate();
}

void TForm2::N7Click(TObject*) {
    ShowMessage("Сайт - " ROSSIYA_SITE_ADDRESS);
}
