#include "app/WindowRequests.h"

#include <windows.h>

#include <utility>

#include "app/DisabledControls.h"
#include "app/MainWindow.h"
#include "forms/Program.h"
#include "web/PendingHttpRequest.h"

namespace vendaxo::app {
namespace {

// Most replies of the service come at once: a request that ends this soon
// leaves the controls as they are, and the window answers late by no more.
constexpr DWORD kQuietWaitMs = 50;

// UI thread only.
bool workflowRunning = false;

// The messages that have arrived. A quit message means the window was closed:
// the program ends here, so the waiting workflow never touches the window again.
void RunArrivedMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            forms::EndProgram(static_cast<int>(message.wParam));
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Until the request has finished or its deadline has passed.
void AnswerWhileWaiting(const web::PendingHttpRequest& pending) {
    const WorkflowScope waiting;
    const HANDLE finished = pending.finishedEvent();
    if (WaitForSingleObject(finished, kQuietWaitMs) != WAIT_TIMEOUT) {
        return;
    }
    const DisabledControls disabled(forms::WindowHandle(主窗口));
    for (DWORD remaining = pending.RemainingMs(); remaining > 0;
         remaining = pending.RemainingMs()) {
        if (MsgWaitForMultipleObjectsEx(1, &finished, remaining, QS_ALLINPUT,
                                        MWMO_INPUTAVAILABLE) != WAIT_OBJECT_0 + 1) {
            return;
        }
        RunArrivedMessages();
    }
}

}  // namespace

std::string RequestText(std::string_view url, const web::HttpRequestOptions& options) {
    web::PendingHttpRequest pending(url, options, web::PendingHttpRequest::BodyForm::Text);
    AnswerWhileWaiting(pending);
    return pending.TakeText();
}

web::Bytes RequestBytes(std::string_view url, const web::HttpRequestOptions& options) {
    web::PendingHttpRequest pending(url, options, web::PendingHttpRequest::BodyForm::Bytes);
    AnswerWhileWaiting(pending);
    return pending.TakeBytes();
}

bool WorkflowRunning() {
    return workflowRunning;
}

WorkflowScope::WorkflowScope() : wasRunning_(std::exchange(workflowRunning, true)) {}

WorkflowScope::~WorkflowScope() {
    workflowRunning = wasRunning_;
}

}  // namespace vendaxo::app
