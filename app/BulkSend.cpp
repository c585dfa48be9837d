#include "app/BulkSend.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/ControlValues.h"
#include "app/Globals.h"
#include "app/Logs.h"
#include "app/MainWindow.h"
#include "app/ReplyCodes.h"
#include "app/ServiceRequests.h"
#include "app/Settings.h"
#include "forms/Controls.h"
#include "web/Charset.h"
#include "web/DateTimeText.h"
#include "web/HttpRequest.h"

namespace vendaxo::app {
namespace {

// A worker that may still run, with its own handle, since sendWorkerThread
// only keeps the newest.
struct LiveWorker {
    base::UniqueKernelHandle thread;
    std::shared_ptr<web::RequestCancellation> stopRequest;
};
// Oldest first; UI thread only. Each worker ends after the one before it.
std::vector<LiveWorker> liveWorkers;

// Workers still waiting for the one before them are stopped as well, so that none
// sends or logs after a stop.
void StopLiveWorkers() {
    for (const LiveWorker& worker : liveWorkers) {
        worker.stopRequest->Cancel();
    }
}

// Orders the workers' lines against the stop's: a worker's last check and its
// line, and the stop's cancel and its line, each run whole under this mutex, so
// that a stopped worker writes no line after "用户手动退出！". Never destroyed: a
// worker the program's end did not wait for may still take it.
HANDLE StopAndLogMutex() {
    static const auto* mutex = new base::UniqueKernelHandle(CreateMutexA(nullptr, FALSE, nullptr));
    return mutex->get();
}

// Waits until this thread owns `mutex`, answering meanwhile the messages other
// threads send it: a worker holding the mutex writes its line through the window,
// whose thread may be the one waiting here.
void TakeAnsweringSentMessages(HANDLE mutex) {
    while (MsgWaitForMultipleObjectsEx(1, &mutex, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE) ==
           WAIT_OBJECT_0 + 1) {
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

// Holds the stop-and-log mutex for its life.
class StopAndLogLock {
public:
    StopAndLogLock() { TakeAnsweringSentMessages(StopAndLogMutex()); }
    ~StopAndLogLock() { ReleaseMutex(StopAndLogMutex()); }
    StopAndLogLock(const StopAndLogLock&) = delete;
    StopAndLogLock& operator=(const StopAndLogLock&) = delete;
};

// How long the end of the program waits for the workers it has stopped.
constexpr DWORD kWorkerEndTimeoutMs = 1500;

base::UniqueKernelHandle DuplicateThreadHandle(HANDLE thread) {
    base::UniqueKernelHandle copy;
    DuplicateHandle(GetCurrentProcess(), thread, GetCurrentProcess(), copy.receive(), 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    return copy;
}

void ForgetEndedWorkers() {
    liveWorkers.erase(std::remove_if(liveWorkers.begin(), liveWorkers.end(),
                                     [](const LiveWorker& worker) {
                                         return WaitForSingleObject(worker.thread.get(), 0) ==
                                                WAIT_OBJECT_0;
                                     }),
                      liveWorkers.end());
}

SendInputs ReadSendInputs() {
    SendInputs inputs;
    inputs.tagId = SelectedItemDataText(组合框1);
    inputs.coupon = ControlText(组合框2);
    inputs.activityName = ControlText(编辑框_名称);
    inputs.sendNow = IsChecked(选择框1);
    inputs.sendTime = DateTimeOf(日期框1);
    return inputs;
}

}  // namespace

std::string BuildSendForm(const SendInputs& inputs) {
    return "tagid=" + inputs.tagId + "&coupon=" + web::UrlEncode(inputs.coupon, true, true) +
           "&name=" + web::UrlEncode(inputs.activityName, true, true) +
           "&mode=" + (inputs.sendNow ? "0" : "1") +
           "&sendtime=" + web::UrlEncode(web::时间_到文本(inputs.sendTime, 1, 0), true, true);
}

void OnStartSending() {
    if (forms::ComboItemCount(Ctl(组合框1)) <= 0) {
        AppendLog("请先获取会员标签");
        return;
    }
    auto job = std::make_unique<SendJob>();
    job->inputs = ReadSendInputs();
    if (job->inputs.activityName.empty()) {
        AppendLog("请输入营销活动名称！");
        return;
    }
    job->stopRequest = std::make_shared<web::RequestCancellation>();
    const auto stopRequest = job->stopRequest;
    ForgetEndedWorkers();
    if (!liveWorkers.empty()) {
        job->previousWorker = DuplicateThreadHandle(liveWorkers.back().thread.get());
    }
    DWORD threadId = 0;
    // The worker owns its job once the thread runs.
    const HANDLE thread = StartThread(SendCouponsThread, job.get(), &threadId);
    if (thread) {
        job.release();
        liveWorkers.push_back({DuplicateThreadHandle(thread), stopRequest});
    }
    sendWorkerThread.reset(thread);
}

void OnStopSending() {
    const StopAndLogLock ordered;
    StopLiveWorkers();
    AppendLog("用户手动退出！");
}

HANDLE StartThread(LPTHREAD_START_ROUTINE routine, LPVOID parameter, DWORD* threadId) {
    return CreateThread(nullptr, 0, routine, parameter, 0, threadId);
}

DWORD WINAPI SendCouponsThread(LPVOID job) {
    const std::unique_ptr<SendJob> owned(static_cast<SendJob*>(job));
    SendCouponsWorker(*owned);
    return 0;
}

void SendCouponsWorker(const SendJob& job) {
    // Sends never overlap: an earlier worker, stopped or not, ends first. Its
    // request is bounded by the request timeout.
    if (job.previousWorker) {
        WaitForSingleObject(job.previousWorker.get(), INFINITE);
    }
    if (job.stopRequest->IsCancelled()) {
        return;
    }
    web::HttpRequestOptions post = ServicePost(BuildSendForm(job.inputs));
    post.cancellation = job.stopRequest.get();
    const std::string reply = web::HttpRequest(CurrentSettings().SendUrl(), post);
    // Compared as it came: the bulk send does not trim its reply.
    const std::string message = SendReplyMessage(reply);
    // A stop comes either before this check, and the worker writes nothing, or
    // after the worker's line.
    const StopAndLogLock ordered;
    if (job.stopRequest->IsCancelled()) {
        return;
    }
    AppendLog(message);
}

void EndSendWorker() {
    StopLiveWorkers();
    // The newest ends last. A worker whose request waits inside WinINet stays
    // in it until the request's next step; the process end takes it.
    if (!liveWorkers.empty()) {
        WaitForSingleObject(liveWorkers.back().thread.get(), kWorkerEndTimeoutMs);
    }
    liveWorkers.clear();
}

}  // namespace vendaxo::app
