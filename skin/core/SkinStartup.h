#pragma once

// Skin start-up: GDI+, the skin's icon, the theme defaults, the skin's window classes
// and the toggle strip, before any window exists.

#include <windows.h>

namespace vendaxo::skin {

inline constexpr char kShadowWindowClass[] = "yinyWindow";
inline constexpr char kPlainSkinWindowClass[] = "hbfcWindow";
inline constexpr COLORREF kStartupThemeColour = 0xDDCA22;
inline constexpr int kStartupBackgroundAlpha = 0xA0;

// Runs once on the UI thread after CreateSkinGlobals; always returns 0.
int StartSkinModule();
ULONG_PTR StartGdiplus(UINT32 version = 1);
// With a token given GDI+ is shut down with it; without, the token is taken from
// gdiplusToken, which is cleared. A token of 0 shuts nothing down.
void StopGdiplus(ULONG_PTR token, bool tokenGiven);
bool RegisterSkinWindowClass(const char* className, WNDPROC procedure);
LRESULT CALLBACK DefaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vendaxo::skin
