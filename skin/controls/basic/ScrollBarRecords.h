#pragma once

// The record behind a control's simulated scroll bars: its EditItem for an edit box,
// else its ListControlItem.

#include "skin/core/SkinRecords.h"

#include <windows.h>

namespace vendaxo::skin {

struct ScrollBarSlots {
    HWND* verticalOverlay = nullptr;
    HWND* horizontalOverlay = nullptr;
    ScrollBarParts* verticalParts = nullptr;
    ScrollBarParts* horizontalParts = nullptr;
    bool isEdit = false;

    explicit operator bool() const { return verticalOverlay != nullptr; }
};

// Empty when the control's properties name no record of it.
ScrollBarSlots ScrollBarSlotsOf(HWND control);

}  // namespace vendaxo::skin
