#pragma once

#include "controls/tform.h"
#include "controls/tobject.h"
#include "ui_Unit4.h"

// The head of government section: four topics, each a picture and a text.
class TForm4 : public TForm, private Ui::TForm4 {
    Q_OBJECT

public:
    TForm4();

public slots:
    void Label1Click(TObject* Sender);
    void Label2Click(TObject* Sender);
    void Label3Click(TObject* Sender);
    void Label4Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void N3Click(TObject* Sender);
    void N4Click(TObject* Sender);
    void N6Click(TObject* Sender);
    void N7Click(TObject* Sender);
};

extern TForm4* Form4;
