#pragma once

// The paint messages of a control whose skin paints it whole with one painter.

#include <windows.h>

#include <optional>

namespace vendaxo::skin {

struct WholeControlPainter {
    void (*paint)(int registryIndex, int itemIndex);
    int owner;
    int index;
    // Whether the painter covers the frame too, so that WM_NCPAINT goes to it.
    bool paintsFrame;
};

// A move or a paint repaints the control, erasing is left to the painter, and so is the
// frame when it has one. The procedure's answer to such a message; nullopt for any other.
std::optional<LRESULT> AnswerPaintMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          const WholeControlPainter& painter);

}  // namespace vendaxo::skin
