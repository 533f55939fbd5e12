#include "windows/Unit1.h"

#include "controls/tpicture.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
    setupUi(this);
    ReadStoredLayout();
}

void TForm1::FormCreate(TObject*) {
    Image1->Picture->LoadFromFile("Russia.bmp");
}

void TForm1::Button1Click(TObject*) {
    Form2->Show();
}

void TForm1::Button2Click(TObject*) {
    Form3->Show();
}

void TForm1::Button3Click(TObject*) {
    Form4->Show();
}

void TForm1::Button4Click(TObject*) {
    Form5->Show();
}
