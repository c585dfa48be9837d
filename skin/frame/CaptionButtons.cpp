/*
 * Creates caption buttons with fixed sizes, glyph pictures from embedded PNG data, and tooltip
 * texts, and measures the strip they fill. Each factory returns a newly owned button. The maximise
 * button also carries a restore glyph, and the message box close button reuses the close size with
 * its own glyph.
 */
#include "skin/frame/CaptionButtons.h"

#include "resources/pictures/CaptionCloseGlyph.h"
#include "resources/pictures/CaptionHelpGlyph.h"
#include "resources/pictures/CaptionMaximizeGlyph.h"
#include "resources/pictures/CaptionMenuGlyph.h"
#include "resources/pictures/CaptionMinimizeGlyph.h"
#include "resources/pictures/CaptionRestoreGlyph.h"
#include "resources/pictures/MessageBoxCloseGlyph.h"

#include "base/Text.h"

namespace vendaxo::skin {
namespace {

// The close button is wider than the others; every button is 18 high.
constexpr int kButtonWidth = 26;
constexpr int kCloseButtonWidth = 38;
constexpr int kButtonHeight = 18;
// Extra pixels added to the button area width.
constexpr int kAreaSpare = 3;

std::unique_ptr<CaptionButton> NewButton(CaptionButtonKind kind, int width, base::Bytes glyph,
                                         const char* tipText) {
    auto button = std::make_unique<CaptionButton>();
    button->width = width;
    button->height = kButtonHeight;
    button->glyph = std::move(glyph);
    button->kind = kind;
    button->tipText = tipText;
    return button;
}

}  // namespace

std::unique_ptr<CaptionButton> NewCaptionButton(CaptionButtonKind kind) {
    using namespace vendaxo::pictures;
    using base::BytesOfConstant;
    switch (kind) {
        case kHelpButton:
            return NewButton(kind, kButtonWidth,
                             BytesOfConstant(captionHelpGlyphPng, captionHelpGlyphPngSize), "帮助");
        case kMenuButton:
            return NewButton(kind, kButtonWidth,
                             BytesOfConstant(captionMenuGlyphPng, captionMenuGlyphPngSize),
                             "主菜单");
        case kMinimizeButton:
            return NewButton(kind, kButtonWidth,
                             BytesOfConstant(captionMinimizeGlyphPng, captionMinimizeGlyphPngSize),
                             "最小化");
        case kMaximizeButton: {
            auto button =
                NewButton(kind, kButtonWidth,
                          BytesOfConstant(captionMaximizeGlyphPng, captionMaximizeGlyphPngSize),
                          kMaximizeTip);
            button->restoreGlyph =
                BytesOfConstant(captionRestoreGlyphPng, captionRestoreGlyphPngSize);
            return button;
        }
        case kCloseButton:
            return NewButton(kind, kCloseButtonWidth,
                             BytesOfConstant(captionCloseGlyphPng, captionCloseGlyphPngSize),
                             "关闭");
        // Custom buttons, and any kind not listed, get the standard width with no glyph and an
        // empty tip.
        case kCustomButton:
            break;
    }
    return NewButton(kind, kButtonWidth, {}, "");
}

// Same kind and size as the caption close button, with a glyph of its own.
std::unique_ptr<CaptionButton> NewMessageBoxCloseButton() {
    return NewButton(kCloseButton, kCloseButtonWidth,
                     base::BytesOfConstant(pictures::messageBoxCloseGlyphPng,
                                           pictures::messageBoxCloseGlyphPngSize),
                     "关闭");
}

int CaptionButtonAreaWidth(const OneBasedList<CaptionButton>& buttons) {
    int widths = 0;
    buttons.ForEach([&](const CaptionButton& button) { widths += button.width; });
    // Adds one pixel between each pair of neighbours plus the spare. Help, minimise, maximise and
    // close give 26*3 + 38 + 3 + 3 = 122.
    return widths + (buttons.Count() - 1) + kAreaSpare;
}

// Each edge is truncated on its own, so the width can grow by one: x 10.7 and width 5.6 give left
// 10 and right 16, which is 6 wide.
RECT TruncatedRect(const FloatBox& box) {
    return {static_cast<LONG>(box.x), static_cast<LONG>(box.y),
            static_cast<LONG>(box.x + box.width), static_cast<LONG>(box.y + box.height)};
}

}  // namespace vendaxo::skin
