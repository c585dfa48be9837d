#pragma once
// The link from each window the layer built to its record, kept in process
// memory: the procedures look it up on every message, and a window property
// read would cost a trip to the window server each time.
#include <windows.h>

namespace vendaxo::forms {

struct ControlRecord;

// Links `hwnd` to `control` until UnlinkWindowRecord (called at WM_NCDESTROY).
void LinkWindowRecord(HWND hwnd, ControlRecord* control);
void UnlinkWindowRecord(HWND hwnd);

// The record of a window of the calling thread that the layer built, or null.
ControlRecord* RecordOfWindow(HWND hwnd);

}  // namespace vendaxo::forms
