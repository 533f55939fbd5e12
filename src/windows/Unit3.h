#pragma once

#include "controls/tform.h"
#include "controls/tobject.h"
#include "ui_Unit3.h"

// The military actions section: eight conflicts, each a text.
class TForm3 : public TForm, private Ui::TForm3 {
    Q_OBJECT

public:
    TForm3();

public slots:
    void Label1Click(TObject* Sender);
    void Label2Click(TObject* Sender);
    void Label3Click(TObject* Sender);
    void Label4Click(TObject* Sender);
    void Label5Click(TObject* Sender);
    void Label6Click(TObject* Sender);
    void Label7Click(TObject* Sender);
    void Label8Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void N3Click(TObject* Sender);
    void N4Click(TObject* Sender);
    void N6Click(TObject* Sender);
    void N7Click(TObject* Sender);
};

extern TForm3* Form3;
