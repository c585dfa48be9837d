/*
 * Entry point: StartProgram's result becomes the process exit code.
 */
#include <windows.h>

#include "app/StartProgram.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return vendaxo::app::StartProgram();
}
