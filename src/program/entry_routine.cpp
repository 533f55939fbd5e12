#include "program/entry_routine.h"

#include "shell/application.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

int EntryRoutine() {
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->CreateForm(Form4);
        Application->CreateForm(Form5);
        Application->Run();
    } catch (const Exception& failure) {
        Application->ShowException(failure);
    } catch (...) {
        try {
            throw Exception("");
        } catch (const Exception& failure) {
            Application->ShowException(failure);
        }
    }
    return 0;
}
