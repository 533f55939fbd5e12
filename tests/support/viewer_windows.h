#pragma once

#include <array>

class TApplication;
class TForm;

// Makes the five windows in start-up's order; each reads its content as it is made.
void createWindows(TApplication& application);

// The windows Form1 to Form5, once made.
std::array<TForm*, 5> allWindows();
TForm* window(int number);
