#pragma once

// Message boxes that wear the skin: a thread CBT hook catches the activation of the
// "#32770" dialog that MessageBoxExA opens and turns it into a skinned window.

#include "base/UserObjects.h"

#include <windows.h>

#include <optional>
#include <string>

namespace vendaxo::skin {

// The owner of the latest skinned message box; the box borrows its colour and picture.
extern HWND messageBoxOwner;
// The CBT hook of the box being shown, until the box's first activation removes it.
extern base::UniqueHook messageBoxHook;

// The MessageBoxExA result minus 1 (Yes gives 5); -1 when no box could be shown. Without
// a caption the system's default title shows.
int ShowSkinnedMessageBox(HWND owner, const std::string& text, UINT type,
                          const std::optional<std::string>& caption = std::nullopt);
void InstallMessageBoxHook();
LRESULT CALLBACK MessageBoxCbtProc(int code, WPARAM wParam, LPARAM lParam);
// Widens the dialog, rounds it, builds its registry entry with one close button, puts its
// push buttons in a row at the bottom right, skins its children, makes it layered and fully
// transparent, subclasses it and gives it a shadow. Nothing for a skinned dialog.
void SkinMessageBoxDialog(HWND dialog);
// The close button's box: 36 x 22, 36 pixels from the right edge, 2 below the top.
void LayoutMessageBoxCaption(int registryIndex);

}  // namespace vendaxo::skin
