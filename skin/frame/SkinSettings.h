#pragma once

// The settings an application changes once the skin is on: the theme of every skinned
// window, and one window's close animation, status-bar text style and panel skin.

#include "base/Text.h"

#include <windows.h>

#include <optional>
#include <string>

namespace vendaxo::skin {

// A theme colour of -1: the accent colour follows the base colour.
inline constexpr COLORREF kFollowBaseColour = 0xFFFFFFFF;

struct SkinTheme {
    std::string pictureFile;  // wins over the bytes
    base::Bytes pictureBytes;
    std::optional<COLORREF> baseColour;
    // Not given: the start-up accent colour again.
    std::optional<COLORREF> themeColour;
    int pictureMode = 4;
};

// Sets the accent colour, and with a picture or a base colour the window background
// colour and the theme picture; every visible skinned window is rendered again.
void SetSkinTheme(const SkinTheme& theme = {});
// Deletes the WM_CTLCOLOR brushes of the window's list controls and edits (and of the
// dropped combo lists), so that they are made again against the new frame.
void ResetControlBrushes(HWND window, bool includeDroppedLists = true);
// 1, or 0 for a window that is not a skinned frame.
int SetCloseAnimation(HWND window, int animation);

struct StatusTextStyle {
    bool inverse = true;  // the inverse of the theme's base colour
    bool halo = false;    // glowing text in the colours below
    COLORREF textColour = 0;
    COLORREF haloColour = 0xFFFFFF;
    std::optional<std::string> fontFace;  // not given: unchanged
    std::optional<int> fontSize;          // not given: unchanged
};
// 1, or 0 for a window that is not a skinned frame. Shows at the next render.
int SetStatusBarTextStyle(HWND window, const StatusTextStyle& style = {});

// Makes the panel a container of its skinned window, painted with the fill colour at that
// alpha, unless it is one already.
void SkinPanel(HWND window, int containerMode = 1, COLORREF fillColour = 0, int fillAlpha = 255,
               int framed = 0);

}  // namespace vendaxo::skin
