#pragma once

#include <windows.h>

#include <optional>

namespace vendaxo::skin {

// The procedure of skinned list boxes, drop lists, list views, tree views, IP-address
// fields and date-time pickers. The control keeps painting its client area; the skin
// paints the frame, keeps the painted scroll bars in step and records focus, hover,
// the mouse and content changes.
LRESULT CALLBACK ListControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The frame of a record's control: a one-pixel outline (the theme colour while hot or
// focused, grey otherwise) on a white ring; nothing visible for a drop list or a control
// without a border. hot and focused come from the record when not given.
void PaintListFrame(int registryIndex, int listIndex, std::optional<int> hot = std::nullopt,
                    std::optional<int> focused = std::nullopt);
// Marks the first tree-view image set of the window as destroyed.
void MarkTreeImagesDestroyed(HWND window);
// Takes WS_BORDER off the style and the edge and modal-frame bits off the extended style.
void StripBorderStyles(HWND window);

}  // namespace vendaxo::skin
