#include "windows/Unit3.h"

#include "controls/show_message.h"
#include "controls/tmemo_strings.h"
#include "controls/topic_table.h"
#include "shell/application.h"
#include "windows/Unit2.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <array>

TForm3* Form3 = nullptr;

namespace {

// The topics down the column, Label1 first: caption, text file.
const std::array<Topic, 8> Topics{{
    {"Война в Приднестровье ", "2.1.txt"},
    {"Гражданская война в Грузии ", "2.2.txt"},
    {"Осетино-ингушский конфликт ", "2.3.txt"},
    {"Гражданская война в Таджикистане ", "2.4.txt"},
    {"Первая чеченская война ", "2.5.txt"},
    {"Вторжение боевиков в Дагестан", "2.6.txt"},
    {"Вторая чеченская война ", "2.7.txt"},
    {"Пятидневная война ", "2.8.txt"},
}};

} // namespace

TForm3::TForm3() {
    setupUi(this);
    DeclareTopics(*this, Topics);
    ReadStoredLayout();
}

void TForm3::Label1Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[0].TextFile);
}

void TForm3::Label2Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[1].TextFile);
}

void TForm3::Label3Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[2].TextFile);
}

void TForm3::Label4Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[3].TextFile);
}

void TForm3::Label5Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[4].TextFile);
}

void TForm3::Label6Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[5].TextFile);
}

void TForm3::Label7Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[6].TextFile);
}

void TForm3::Label8Click(TObject*) {
    Memo1->Lines->LoadFromFile(Topics[7].TextFile);
}

void TForm3::N2Click(TObject*) {
    Form2->Show();
}

void TForm3::N3Click(TObject*) {
    Form4->Show();
}

void TForm3::N4Click(TObject*) {
    Form5->Show();
}

void TForm3::N6Click(TObject*) {
    Application->Terminate();
}

void TForm3::N7Click(TObject*) {
    ShowMessage("Сайт - " ROSSIYA_SITE_ADDRESS);
}
