#pragma once

#include <windows.h>

#include <optional>

namespace vendaxo::skin {

// The procedure of skinned up-down controls: the skin paints the control and tracks
// the mouse; everything else still reaches the control's own procedure.
LRESULT CALLBACK UpDownProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// 0 when the point (packed like a mouse message's lParam) lies in the first half (upper,
// or left when horizontal), 1 in the second.
int HitTestUpDown(int registryIndex, int listIndex, LPARAM point);
// Paints a record's control; what is not given comes from the record.
void PaintUpDown(int registryIndex, int listIndex, std::optional<int> hot = std::nullopt,
                 std::optional<int> pressed = std::nullopt,
                 std::optional<LPARAM> point = std::nullopt);

}  // namespace vendaxo::skin
