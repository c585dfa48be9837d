// The real program's start and end in a process of its own: loads the tags,
// starts a bulk send whose reply the service holds back, and closes the main
// window while the worker waits. Exits 0 when the program's loop returned with
// its globals freed and the worker ended, and a log call afterwards did no harm.
//
// Given a service address as its argument, it talks to that service (which
// may hold the reply for good) instead of one of its own; the worker may then
// still be in its request when the loop returns, and the process end takes it.
#include <windows.h>

#include <cstdio>
#include <memory>

#include "app/Globals.h"
#include "app/Logs.h"
#include "app/MainWindow.h"
#include "app/StartProgram.h"
#include "forms/Program.h"
#include "forms/Testing.h"
#include "gdiplus/ColourMatrix.h"
#include "service/HttpBridge.h"

namespace {

using namespace vendaxo::app;

void CALLBACK SendAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    SendMessageA(vendaxo::forms::ControlHandle(Ctl(按钮3)), BM_CLICK, 0, 0);
    SendMessageA(vendaxo::forms::ControlHandle(Ctl(按钮4)), BM_CLICK, 0, 0);
    PostMessageA(vendaxo::forms::WindowHandle(主窗口), WM_CLOSE, 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
    const bool ownService = argc < 2;
    std::unique_ptr<vendaxo::service::LocalCouponServer> server;
    if (ownService) {
        server = std::make_unique<vendaxo::service::LocalCouponServer>();
        // The worker is still in its request when the window goes away.
        server->service().SetBeforeSendReply([] { Sleep(1500); });
    }
    SetEnvironmentVariableA("VENDAXO_SERVICE_URL",
                            ownService ? server->BaseUrl().c_str() : argv[1]);
    vendaxo::forms::testing::DisableBrowserControls();

    SetTimer(nullptr, 0, 100, SendAndClose);
    const int result = StartProgram();

    const bool workerStarted = static_cast<bool>(sendWorkerThread);
    const bool workerEnded =
        workerStarted && WaitForSingleObject(sendWorkerThread.get(), 0) == WAIT_OBJECT_0;
    const bool globalsFreed = vendaxo::gdiplus::colourMatrix == nullptr;
    const bool windowGone = !IsWindow(vendaxo::forms::WindowHandle(主窗口));
    // A late log line finds no window and does nothing.
    AppendLog("窗口已关闭");
    std::printf("result %d, worker started %d, ended %d, globals freed %d, window gone %d\n",
                result, workerStarted, workerEnded, globalsFreed, windowGone);
    std::fflush(stdout);
    const bool workerDone = ownService ? workerEnded : workerStarted;
    return result == 0 && workerDone && globalsFreed && windowGone ? 0 : 3;
}
