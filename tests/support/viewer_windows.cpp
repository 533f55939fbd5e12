#include "viewer_windows.h"

#include "shell/application.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

void createWindows(TApplication& application) {
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    application.CreateForm(Form3);
    application.CreateForm(Form4);
    application.CreateForm(Form5);
}

std::array<TForm*, 5> allWindows() {
    return {Form1, Form2, Form3, Form4, Form5};
}

TForm* window(int number) {
    return allWindows().at(number - 1);
}
