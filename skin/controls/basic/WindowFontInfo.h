#pragma once

// What the skin reads of a control to draw it: its font as GDI+ sees it, and its text.

#include <windows.h>

#include <string>

namespace vendaxo::skin {

inline constexpr int kDefaultFontSize = 12;

struct WindowFontInfo {
    std::string name;
    int size = 12;  // pixels
    int style = 0;  // GDI+ style bits: 1 bold, 2 italic, 4 underline, 8 strikeout
};

// The font the window answers WM_GETFONT with; "宋体" 12 regular without one. An
// empty family name reads "宋体", a size of 0 reads 12.
WindowFontInfo GetWindowFontInfo(HWND window);

// The window's text as GetWindowTextA gives it.
std::string ReadWindowText(HWND window);

// The window's text, asked for with WM_GETTEXT when GetWindowTextA gives none.
std::string ReadControlText(HWND window);

}  // namespace vendaxo::skin
