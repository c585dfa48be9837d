#pragma once
// Commands of the layer that are not about one control: message boxes, popup
// menus, the mouse, the clipboard, the shell, the run directory and the clock.
#include <windows.h>

#include <cstdint>
#include <string>

#include "forms/Template.h"

namespace vendaxo::forms {

// The caption of the plain message box.
inline constexpr char kDefaultMessageCaption[] = "信息";

// The plain message box: one OK button and the default caption.
void ShowPlainMessage(const std::string& text);

// Any message box; returns the button chosen (IDOK, IDYES, ...).
int ShowMessageBox(const std::string& text, const std::string& caption, UINT style);

// Opens a menu of the window's template as a popup at a screen position; the
// chosen item's handler runs through the window's messages.
bool OpenPopupMenu(ControlId menu, POINT screenPosition);

POINT MousePosition();

bool PutTextOnClipboard(const std::string& text);

// ShellExecute; true when the shell accepted the request.
bool ShellOpen(const std::string& file, const std::string& verb, const std::string& parameters,
               const std::string& directory, int showCommand);

// The folder of the program file, without a trailing backslash.
std::string RunDirectory();

// The current local date-time as an OLE date.
double Now();

}  // namespace vendaxo::forms
