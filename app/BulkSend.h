#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "base/KernelHandles.h"
#include "web/RequestCancellation.h"

namespace vendaxo::app {

// What a worker sends: the window's inputs, read on the UI thread at the start.
struct SendInputs {
    std::string tagId;  // decimal item data of the selected tag; empty when none
    std::string coupon;
    std::string activityName;
    bool sendNow = true;
    double sendTime = 0;  // the scheduled time of 日期框1
};

// One worker's job. Each worker has its own stop request, so stopping and
// starting again never un-stops an older worker; stopping also closes the
// worker's pending request.
struct SendJob {
    SendInputs inputs;
    std::shared_ptr<web::RequestCancellation> stopRequest;
    // The worker started before this one, if it may still run: it ends before
    // this one sends, so that two sends never overlap.
    base::UniqueKernelHandle previousWorker;
};

// The bulk-send request body of the service.
std::string BuildSendForm(const SendInputs& inputs);

void OnStartSending();
void OnStopSending();

// CreateThread with no security attributes, the default stack and flags 0.
HANDLE StartThread(LPTHREAD_START_ROUTINE routine, LPVOID parameter, DWORD* threadId);
DWORD WINAPI SendCouponsThread(LPVOID job);
void SendCouponsWorker(const SendJob& job);

// At program end: stops every worker and waits for them, at most 1.5 s.
void EndSendWorker();

}  // namespace vendaxo::app
