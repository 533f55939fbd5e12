#pragma once

#include "controls/tform.h"
#include "controls/tobject.h"
#include "ui_Unit1.h"

// The main window: a picture of the country and a button for each section.
class TForm1 : public TForm, private Ui::TForm1 {
    Q_OBJECT

public:
    TForm1();

public slots:
    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
};

extern TForm1* Form1;
