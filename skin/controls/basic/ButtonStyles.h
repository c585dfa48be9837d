#pragma once

// Which BUTTON controls the registrations take, by the type bits of their style.

#include <windows.h>

namespace vendaxo::skin {

// BS_PUSHBUTTON, BS_DEFPUSHBUTTON and BS_USERBUTTON (and window 0, whose style reads 0).
bool IsPushButtonStyle(HWND window);
// BS_AUTORADIOBUTTON only.
bool IsAutoRadioButton(HWND window);
// BS_CHECKBOX, BS_AUTOCHECKBOX, BS_PUSHBOX and BS_OWNERDRAW.
bool IsCheckBox(HWND window);
bool IsOwnerDrawButtonStyle(LONG style);
// Sets the BS_OWNERDRAW bits: from now on the button asks its parent to draw it. True when
// the button was the dialog's default push button.
bool MakeOwnerDrawn(HWND button);
// `requested` (a BM_SETSTYLE style) with its type bits replaced by BS_OWNERDRAW.
WPARAM KeepOwnerDrawType(WPARAM requested);

}  // namespace vendaxo::skin
