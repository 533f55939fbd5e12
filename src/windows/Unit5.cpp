#include "windows/Unit5.h"

#include "controls/show_message.h"
#include "controls/tmemo_strings.h"
#include "controls/tpicture.h"
#include "shell/application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

TForm5* Form5 = nullptr;

TForm5::TForm5() {
    setupUi(this);
    ReadStoredLayout();
}

void TForm5::Label1Click(TObject*) {
    Image1->Picture->LoadFromFile("Flag.bmp");
    Memo1->Lines->LoadFromFile("Flag.txt");
}

void TForm5::Label2Click(TObject*) {
    Image1->Picture->LoadFromFile("Gerb.bmp");
    Memo1->Lines->LoadFromFile("Gerb.txt");
}

void TForm5::Label3Click(TObject*) {
    Image1->Picture->LoadFromFile("Gimn.bmp");
    Memo1->Lines->LoadFromFile("Gimn.txt");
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
