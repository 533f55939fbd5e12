#include "windows/Unit2.h"

#include "controls/show_message.h"
#include "controls/tmemo_strings.h"
#include "shell/application.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() {
    setupUi(this);
    ReadStoredLayout();
}

void TForm2::FormCreate(TObject*) {
    Memo1->Lines->LoadFromFile("1.1.txt");
}

void TForm2::Label1Click(TObject*) {
    Memo1->Lines->LoadFromFile("1.2.txt");
}

void TForm2::Label2Click(TObject*) {
    Memo1->Lines->LoadFromFile("1.3.txt");
}

void TForm2::Label3Click(TObject*) {
    Memo1->Lines->LoadFromFile("1.4.txt");
}

void TForm2::Label4Click(TObject*) {
    Memo1->Lines->LoadFromFile("1.5.txt");
}

void TForm2::Label5Click(TObject*) {
    Memo1->Lines->LoadFromFile("1.6.txt");
}

void TForm2::Label6Click(TObject*) {
    Memo1->Lines->LoadFromFile("1.7.txt");
}

void TForm2::Label7Click(TObject*) {
    Memo1->Lines->LoadFromFile("1.8.txt");
}

void TForm2::Label8Click(TObject*) {
    Memo1->Lines->LoadFromFile("1.9.txt");
}

void TForm2::Label9Click(TObject*) {
    Memo1->Lines->LoadFromFile("1.10.txt");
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
