#pragma once

#include "controls/tform.h"
#include "controls/tobject.h"
#include "ui_Unit2.h"

// The armed forces section: nine topics, each a text, and the section's opening text.
class TForm2 : public TForm, private Ui::TForm2 {
    Q_OBJECT

public:
    TForm2();

public slots:
    void FormCreate(TObject* Sender);
    void Label1Click(TObject* Sender);
    void Label2Click(TObject* Sender);
    void Label3Click(TObject* Sender);
    void Label4Click(TObject* Sender);
    void Label5Click(TObject* Sender);
    void Label6Click(TObject* Sender);
    void Label7Click(TObject* Sender);
    void Label8Click(TObject* Sender);
    void Label9Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void N3Click(TObject* Sender);
    void N4Click(TObject* Sender);
    void N6Click(TObject* Sender);
    void N7Click(TObject* Sender);
};

extern TForm2* Form2;
