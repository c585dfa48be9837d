// The real program against the service given as its first argument, with the
// default request timeout: it refreshes the member tags as soon as its window
// is up, and waits for that service's reply until its window is closed from
// outside; with "idle" as its second argument it only waits to be closed.
// Exits with the program's own exit code.
#include <windows.h>

#include <string>

#include "app/MainWindow.h"
#include "app/StartProgram.h"
#include "forms/Program.h"
#include "forms/Testing.h"

namespace {

using namespace vendaxo::app;

void CALLBACK RefreshTags(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    PostMessageA(vendaxo::forms::ControlHandle(Ctl(按钮3)), BM_CLICK, 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    SetEnvironmentVariableA("VENDAXO_SERVICE_URL", argv[1]);
    SetEnvironmentVariableA("VENDAXO_REQUEST_TIMEOUT", nullptr);
    vendaxo::forms::testing::DisableBrowserControls();
    if (argc < 3)
        SetTimer(nullptr, 0, 100, RefreshTags);
    return StartProgram();
}
