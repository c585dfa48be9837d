#pragma once

// The caption buttons of skinned windows: their kinds, glyphs, tips and sizes.

#include "skin/core/OneBasedList.h"
#include "skin/core/SkinRecords.h"

#include <memory>

namespace vendaxo::skin {

enum CaptionButtonKind {
    kCloseButton = 0,
    kMaximizeButton = 1,
    kMinimizeButton = 2,
    kMenuButton = 3,
    kHelpButton = 4,
    kCustomButton = 5,
};

inline constexpr char kMaximizeTip[] = "最大化";
inline constexpr char kRestoreTip[] = "还原";

// A caption button of a frame window with its glyphs and tip; its box is laid out later.
std::unique_ptr<CaptionButton> NewCaptionButton(CaptionButtonKind kind);
// The one caption button of a message box: a close button with the box's own glyph.
std::unique_ptr<CaptionButton> NewMessageBoxCloseButton();

// The buttons' widths, one pixel between neighbours and three to spare.
int CaptionButtonAreaWidth(const OneBasedList<CaptionButton>& buttons);

// A float box as integer left, top, right and bottom, each truncated.
RECT TruncatedRect(const FloatBox& box);

}  // namespace vendaxo::skin
