#include "forms/WindowRecords.h"

#include <unordered_map>

namespace vendaxo::forms {
namespace {

// A window is created, receives its messages and is destroyed on the thread
// that owns it, so each thread's links live with that thread and need no lock.
std::unordered_map<HWND, ControlRecord*>& ThreadWindowRecords() {
    thread_local std::unordered_map<HWND, ControlRecord*> records;
    return records;
}

}  // namespace

void LinkWindowRecord(HWND hwnd, ControlRecord* control) {
    ThreadWindowRecords()[hwnd] = control;
}

void UnlinkWindowRecord(HWND hwnd) {
    ThreadWindowRecords().erase(hwnd);
}

ControlRecord* RecordOfWindow(HWND hwnd) {
    const auto& records = ThreadWindowRecords();
    const auto found = records.find(hwnd);
    return found == records.end() ? nullptr : found->second;
}

}  // namespace vendaxo::forms
