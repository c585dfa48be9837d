#pragma once

// The frame procedure's answers to owner-draw, menu, notification and list-box colour
// messages, which it hands on to the control and menu skins.

#include <windows.h>

#include <optional>

namespace vendaxo::skin {

// 1 when the item was a skinned control's or menu's and was painted; nothing otherwise.
std::optional<LRESULT> OnFrameDrawItem(int registryIndex, LPARAM item);
void OnFrameMeasureItem(HWND window, WPARAM control, LPARAM measure);
void OnFrameInitMenuPopup(WPARAM menu);
// A skinned menu's command id: the menu's number before a four-digit item number.
void OnFrameMenuCommand(WPARAM command);
void OnFrameNotify(LPARAM header);
// The list box's pattern brush when the skin colours it; nothing otherwise.
std::optional<LRESULT> OnFrameListBoxColour(HDC dc, HWND listBox);

struct MenuCommand {
    int menu;
    int item;
};
MenuCommand DecodeMenuCommand(WPARAM command);

}  // namespace vendaxo::skin
