#include "windows/Unit4.h"

#include "controls/show_message.h"
#include "controls/tmemo_strings.h"
#include "controls/tpicture.h"
#include "shell/application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit5.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() {
    setupUi(this);
    ReadStoredLayout();
}

void TForm4::Label1Click(TObject*) {
    Image1->Picture->LoadFromFile("Vorel.bmp");
    Memo1->Lines->LoadFromFile("1.txt");
}

void TForm4::Label2Click(TObject*) {
    Image1->Picture->LoadFromFile("7.bmp");
    Memo1->Lines->LoadFromFile("2.txt");
}

void TForm4::Label3Click(TObject*) {
    Image1->Picture->LoadFromFile("6.bmp");
    Memo1->Lines->LoadFromFile("3.txt");
}

void TForm4::Label4Click(TObject*) {
    Image1->Picture->LoadFromFile("5.bmp");
    Memo1->Lines->LoadFromFile("4.txt");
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
