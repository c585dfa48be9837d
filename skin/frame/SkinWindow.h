#pragma once

// Putting the skin on a top-level window: its registry entry, caption buttons, picture,
// layout and the skins of its child controls, and the frame procedure. The window's next
// WM_PAINT renders the whole frame.

#include "skin/core/NinePartImage.h"
#include "skin/core/SkinRecords.h"

#include "base/Text.h"

#include <windows.h>

#include <optional>
#include <vector>

namespace vendaxo::skin {

struct SkinWindowOptions {
    int captionHeight = 0;  // at least 25 is used
    bool frameShown = true;
    bool sizable = true;
    bool hasHelpButton = false;
    bool hasMenuButton = false;
    bool drawTitle = true;
    bool captionBand = false;
    int statusBarHeight = 0;  // above 0: a status bar of this height
    std::optional<std::vector<StatusPanel>> statusPanels;
    base::Bytes backgroundImage;
    std::optional<int> imageMode;      // not given: the theme's mode at the call
    COLORREF fillColour = 0xFFFFFFFF;  // -1: none
    int fillAlpha = 255;
    bool noCloseButton = false;
    bool noCaptionIcon = false;
    const NinePartImage* buttonImage = nullptr;  // used when it holds a picture
    bool draggable = true;
};

// Nothing for a window that is skinned already.
void SkinWindow(HWND window, const SkinWindowOptions& options = {});

}  // namespace vendaxo::skin
