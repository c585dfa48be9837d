#pragma once
// What the parts of the layer share inside it: the loaded forms, the handler
// call and the answers of the test seams.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "forms/Template.h"

namespace vendaxo::forms {

class Form;
struct ControlRecord;

// Runs a template's handler; an exception leaving it is a run-time error.
void InvokeHandler(const EventHandler& handler);

Form* FindForm(std::uint32_t windowId);
ControlRecord* FindControl(ControlId id);
// A form's window is gone; the loop ends when no form window is left.
void NoteWindowDestroyed();

// Seams: each returns whether a test took the place of the real action.
bool BrowserControlsEnabled();
bool AnswerMessageBoxForTest(const std::string& text, const std::string& caption, UINT style,
                             int& answer);
bool RecordShellOpenForTest(const std::string& file, const std::string& verb,
                            const std::string& parameters, const std::string& directory,
                            int showCommand);
void RecordNavigationForTest(ControlId box, const std::string& address);
std::optional<double> TestClock();

}  // namespace vendaxo::forms
