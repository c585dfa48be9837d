/*
 * Builds the scripted replies the loopback server plays back, and picks the first popup menu item
 * through a thread timer. DeleteThroughTheListMenu arms the timer before it sends the right-click
 * notification, so the timer can fire while the menu is open and send it Down and Enter.
 */
#include "tests/app/WorkflowTestSupport.h"

#include <commctrl.h>

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "forms/Program.h"
#include "forms/Testing.h"

namespace vendaxo::app::test {
namespace {

// Chooses the first item with the keyboard once a popup menu is open.
void CALLBACK ChooseFirstMenuItem(HWND, UINT, UINT_PTR timer, DWORD) {
    // #32768 is the system class of popup menu windows. The timer fires every 50 ms until such a
    // window exists, and then kills itself so that it picks an item only once.
    if (const HWND menu = FindWindowA("#32768", nullptr)) {
        PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageA(menu, WM_KEYDOWN, VK_RETURN, 0);
        KillTimer(nullptr, timer);
    }
}

}  // namespace

service::HttpScriptedResponse Utf8Reply(std::string body) {
    return service::HttpScriptedResponse::Ok(std::move(body),
                                             {"Content-Type: text/html; charset=utf-8"});
}

service::HttpScriptedResponse NoReply() {
    service::HttpScriptedResponse response;
    response.closeWithoutReply = true;
    return response;
}

service::HttpScriptedResponse Silence(DWORD ms, bool afterHead) {
    // The body is 100 spaces, so a silence after the head still leaves a body that has not been
    // sent.
    service::HttpScriptedResponse response = Utf8Reply(std::string(100, ' '));
    response.silenceMs = ms;
    response.silenceAfterHead = afterHead;
    return response;
}

bool DeleteThroughTheListMenu(const std::function<bool()>& done) {
    const HWND list = forms::ControlHandle(Ctl(超级列表框1));
    SetTimer(nullptr, 0, 50, ChooseFirstMenuItem);
    NMHDR click{};
    click.hwndFrom = list;
    // WM_NOTIFY carries the control id in both wParam and idFrom; both are taken from the list's
    // window id.
    click.idFrom = static_cast<UINT_PTR>(GetWindowLongPtrA(list, GWLP_ID));
    click.code = NM_RCLICK;
    SendMessageA(GetParent(list), WM_NOTIFY, click.idFrom, reinterpret_cast<LPARAM>(&click));
    // The chosen item arrives as a command after the menu closed.
    return forms::testing::RunLoopUntil(done, 5000);
}

bool SendWorkerEnded() {
    // A zero timeout only polls the thread handle. A null handle means no worker was ever started,
    // which counts as ended.
    return !sendWorkerThread || WaitForSingleObject(sendWorkerThread.get(), 0) == WAIT_OBJECT_0;
}

}  // namespace vendaxo::app::test
