#include "windows/Unit3.h"

#include "controls/show_message.h"
#include "controls/tmemo_strings.h"
#include "shell/application.h"
#include "windows/Unit2.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() {
    setupUi(this);
    ReadStoredLayout();
}

void TForm3::Label1Click(TObject*) {
    Memo1->Lines->LoadFromFile("2.1.txt");
}

void TForm3::Label2Click(TObject*) {
    Memo1->Lines->LoadFromFile("2.2.txt");
}

void TForm3::Label3Click(TObject*) {
    Memo1->Lines->LoadFromFile("2.3.txt");
}

void TForm3::Label4Click(TObject*) {
    Memo1->Lines->LoadFromFile("2.4.txt");
}

void TForm3::Label5Click(TObject*) {
    Memo1->Lines->LoadFromFile("2.5.txt");
}

void TForm3::Label6Click(TObject*) {
    Memo1->Lines->LoadFromFile("2.6.txt");
}

void TForm3::Label7Click(TObject*) {
    Memo1->Lines->LoadFromFile("2.7.txt");
}

void TForm3::Label8Click(TObject*) {
    Memo1->Lines->LoadFromFile("2.8.txt");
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
