#pragma once

// What lies behind a control: the owner's frame picture (or a layered panel's
// picture) at the control's place, with the face of the container it sits in.

#include "skin/core/MemoryDcPool.h"

#include <windows.h>

#include <optional>

namespace vendaxo::skin {

struct PanelFaceShape {
    int inset = 0;
    int cornerSize = 0;
};

// A new pool DC as large as `rect` (in the control's window coordinates) holding the
// control's background there; empty, with the pool unchanged, for a window that has no
// owner entry and no layered source, or when the DC cannot be made. `shape` rounds the
// face of a panel that composes its own background.
[[nodiscard]] PooledMemoryDc ComposeControlBackground(
    HWND control, const RECT& rect, std::optional<PanelFaceShape> shape = std::nullopt);

// Paints the same kind of background into `target` at `rect`, given in the window's
// own window coordinates (for the borderless children that call it, its client ones).
void PaintBackgroundBehind(HWND window, HDC target, const RECT& rect);

}  // namespace vendaxo::skin
