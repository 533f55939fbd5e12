#pragma once

// Creates the five windows in order, runs the message loop and returns 0, whatever happened.
int EntryRoutine();
