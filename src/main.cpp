#include "program/start_up.h"

int main(int, char* argv[]) {
    return runViewer(argv[0]);
}
