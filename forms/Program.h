#pragma once
// The program's life in the window layer: start-up, windows loaded from
// templates, the message loop and the end.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "forms/Template.h"

namespace vendaxo::forms {

// Common controls (list views, tabs, date fields, headers), OLE for the
// browser boxes and the layer's window classes. Call once on the UI thread.
bool StartUp();

// Runs once when the program ends normally, after its windows are destroyed.
void SetEndRoutine(std::function<void()> routine);

// Makes a template loadable by its window id.
void AddWindowTemplate(WindowTemplate window);

// Builds the window and every control, runs its created event and shows it.
// A missing template or a control that cannot be built is a run-time error.
HWND LoadWindow(std::uint32_t windowId);

// Runs until the last window is closed or the program is ended; then destroys
// what is left, runs the end routine and returns the exit code.
int RunMessageLoop();

// Lets the window events that are waiting run now.
void ProcessPendingEvents();

// Destroys every window, runs the end routine once and ends the process.
// UI thread only, like everything here but the lookups.
[[noreturn]] void EndProgram(int exitCode);

// Shows the error in a message box and ends the process with -1; the end
// routine does not run.
[[noreturn]] void FailWithRunTimeError(const std::string& message);

// Null when the window or control does not exist.
HWND WindowHandle(std::uint32_t windowId);
HWND ControlHandle(ControlId id);

}  // namespace vendaxo::forms
