#pragma once

#include "controls/tform.h"
#include "controls/tobject.h"
#include "ui_Unit5.h"

// The state symbols section: flag, coat of arms and anthem, each a picture and a text.
class TForm5 : public TForm, private Ui::TForm5 {
    Q_OBJECT

public:
    TForm5();

public slots:
    void Label1Click(TObject* Sender);
    void Label2Click(TObject* Sender);
    void Label3Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void N3Click(TObject* Sender);
    void N4Click(TObject* Sender);
    void N6Click(TObject* Sender);
    void N7Click(TObject* Sender);
};

extern TForm5* Form5;
