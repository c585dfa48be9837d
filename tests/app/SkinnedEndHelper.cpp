// The skinned program in a process of its own, ended the way a person ends it:
// "close" closes the main window, "yes" answers Yes to the exit question of the
// navigation bar's fifth item. The end routine notes in the report file (the
// second argument) how many memory DCs were still live as it started, and that
// it finished; the loop's return is noted too, when it returns.
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/NavigationHandlers.h"
#include "app/SkinObjects.h"
#include "app/StartProgram.h"
#include "forms/Program.h"
#include "forms/Testing.h"
#include "service/HttpBridge.h"
#include "skin/core/SkinGlobals.h"

namespace {

using namespace vendaxo::app;

std::string reportPath;

void Report(const std::string& line) {
    if (FILE* file = std::fopen(reportPath.c_str(), "a")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

void CALLBACK CloseWindow(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    PostMessageA(vendaxo::forms::WindowHandle(主窗口), WM_CLOSE, 0, 0);
}

void CALLBACK ClickExitItem(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    const RECT box = navigationBar->GetItemRect(kExitItem);
    const LPARAM centre = MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    PostMessageA(navigationBar->GetWindow(), WM_MOUSEMOVE, 0, centre);
    PostMessageA(navigationBar->GetWindow(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
    PostMessageA(navigationBar->GetWindow(), WM_LBUTTONUP, 0, centre);
}

void CALLBACK AnswerYes(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND box = FindWindowA("#32770", "是否关闭程序？");
    if (box && IsWindowVisible(box)) {
        KillTimer(nullptr, timer);
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(box, IDYES)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return 2;
    }
    const std::string mode = argv[1];
    reportPath = argv[2];
    vendaxo::service::LocalCouponServer server;
    SetEnvironmentVariableA("VENDAXO_SERVICE_URL", server.BaseUrl().c_str());
    vendaxo::forms::testing::DisableBrowserControls();

    LoadMainProgram();
    vendaxo::forms::SetEndRoutine([] {
        Report("pool " + std::to_string(vendaxo::skin::memoryDcPool.size()));
        FinalizeGlobals();
        Report("finalized");
    });
    if (mode == "close") {
        SetTimer(nullptr, 0, 300, CloseWindow);
    } else {
        SetTimer(nullptr, 0, 300, ClickExitItem);
        SetTimer(nullptr, 0, 50, AnswerYes);
    }
    const int result = vendaxo::forms::RunMessageLoop();
    Report("loop returned " + std::to_string(result));
    return result;
}
