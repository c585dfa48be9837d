#include "app/BulkSend.h"

#include <cstdint>

#include "app/ControlValues.h"
#include "app/Globals.h"
#include "app/Logs.h"
#include "app/MainWindow.h"
#include "app/ReplyCodes.h"
#include "app/Settings.h"
#include "forms/Controls.h"
#include "web/Charset.h"
#include "web/DateTimeText.h"
#include "web/HttpRequest.h"

namespace vendaxo::app {
namespace {

// The stop request of the worker in sendWorkerThread; UI thread only.
std::shared_ptr<std::atomic<bool>> currentStopRequest;

// How long the end of the program waits for a worker still in its request.
constexpr DWORD kWorkerEndTimeoutMs = 60000;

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
    job->stopRequest = std::make_shared<std::atomic<bool>>(false);
    const auto stopRequest = job->stopRequest;
    DWORD threadId = 0;
    // The worker owns its job once the thread runs.
    const HANDLE thread = StartThread(SendCouponsThread, job.get(), &threadId);
    if (thread) {
        job.release();
        currentStopRequest = stopRequest;
    } else {
        currentStopRequest.reset();
    }
    sendWorkerThread.reset(thread);
}

void OnStopSending() {
    if (currentStopRequest) {
        currentStopRequest->store(true);
    }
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
    if (job.stopRequest->load()) {
        return;
    }
    web::HttpRequestOptions post;
    post.method = 1;
    post.postText = BuildSendForm(job.inputs);
    const std::string reply = web::HttpRequest(CurrentSettings().SendUrl(), post);
    if (job.stopRequest->load()) {
        return;
    }
    // Compared as it came: the bulk send does not trim its reply.
    AppendLog(SendReplyMessage(reply));
}

void EndSendWorker() {
    if (currentStopRequest) {
        currentStopRequest->store(true);
    }
    if (sendWorkerThread) {
        WaitForSingleObject(sendWorkerThread.get(), kWorkerEndTimeoutMs);
    }
}

}  // namespace vendaxo::app
