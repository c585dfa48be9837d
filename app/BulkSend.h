#pragma once
#include <windows.h>

#include <atomic>
#include <memory>
#include <string>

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
// starting again never un-stops an older worker.
struct SendJob {
    SendInputs inputs;
    std::shared_ptr<std::atomic<bool>> stopRequest;
};

// The bulk-send request body of the service.
std::string BuildSendForm(const SendInputs& inputs);

void OnStartSending();
void OnStopSending();

// CreateThread with no security attributes, the default stack and flags 0.
HANDLE StartThread(LPTHREAD_START_ROUTINE routine, LPVOID parameter, DWORD* threadId);
DWORD WINAPI SendCouponsThread(LPVOID job);
void SendCouponsWorker(const SendJob& job);

// At program end: stops the newest worker and waits for it.
void EndSendWorker();

}  // namespace vendaxo::app
