#pragma once

// The call that gives one push button of a skinned window the gradient look (kind 1),
// with its picture, layout, tip, colours, outline and nine-part face.

#include "skin/controls/basic/ControlRecords.h"
#include "skin/core/NinePartImage.h"

#include "base/Text.h"

#include <windows.h>

#include <string>

namespace vendaxo::skin {

// Rewrites the button's record in place (or adds one, linking and subclassing the
// button) and makes the button owner-drawn. `image`: drawn with the caption, left of it
// when `horizontalLayout` is nonzero, else above it. An empty tip text leaves the tip
// alone. A negative glow colour draws a plain caption. `ninePartImage` is copied in only
// when loaded. Answers 0, changing nothing, for a button outside every skinned window.
int SkinPushButton(HWND button, const base::Bytes& image = {}, int horizontalLayout = 0,
                   const std::string& tooltipText = {}, COLORREF textColour = 0,
                   COLORREF glowColour = kNoGlowColour, int framed = 0,
                   const NinePartImage* ninePartImage = nullptr);

// The button's text by GetWindowTextA; empty when it has none.
std::string GetButtonCaption(HWND button);

}  // namespace vendaxo::skin
