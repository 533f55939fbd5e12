#pragma once

class TApplication;

// Creates the five windows in the order start-up does, hidden.
void createAllWindows(TApplication& application);
