#pragma once

// Pieces the push-button painters share.

#include "skin/controls/basic/PaintKit.h"
#include "skin/controls/basic/ToggleButtonPainters.h"
#include "skin/core/NinePartImage.h"
#include "skin/core/SkinRecords.h"

#include <windows.h>

namespace vendaxo::skin {

// A button's rectangle as floats.
struct FaceBox {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

inline FaceBox FaceBoxOf(const RECT& rect) {
    return {static_cast<float>(rect.left), static_cast<float>(rect.top),
            static_cast<float>(rect.right - rect.left), static_cast<float>(rect.bottom - rect.top)};
}

inline Argb White(BYTE alpha) {
    return RgbToArgb(0xFFFFFF, alpha);
}
inline Argb Black(BYTE alpha) {
    return RgbToArgb(0x000000, alpha);
}

// A vertical gradient over the button from `top` to `bottom`.
inline paint::Gradient Vertical(float x, float top, float bottom, Argb from, Argb to) {
    return {{x, top}, {x, bottom}, from, to};
}

// A nine-part face picture with its corner and inset, laid over the button's box.
struct NinePartFace {
    const NinePartImage* image = nullptr;
    float corner = 0;
    float inset = 0;
    int cornerSize = 0;
};

inline NinePartFace PrepareNinePartFace(NinePartImage& image, const FaceBox& box) {
    image.SetRect(static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                  static_cast<int>(box.h));
    return {&image, static_cast<float>(image.GetOption1()), static_cast<float>(image.GetOption2()),
            image.GetOption1()};
}

// The caption's colours: the Kj_Ztys property, and Kj_Jzzts for a disabled button.
COLORREF CaptionColourOf(HWND button);
COLORREF DisabledCaptionColourOf(HWND button);

// How a button's caption sits in its box.
struct CaptionLook {
    int alignment = paint::kCentreAlignment;
    int lineAlignment = paint::kCentreAlignment;
    int plainFontUnit = Gdiplus::UnitWorld;
    bool glowWraps = true;
    std::optional<int> hotkeyPrefix;
    std::optional<int> trimming;
};

// A button record's caption: as glow text in `glowBox` when the record has a glow colour,
// in `textColour`; else plain in `plainBox`, in `plainColour`.
void DrawButtonCaption(paint::GraphicsWrapper& g, const ButtonItem& item, COLORREF textColour,
                       COLORREF plainColour, const Gdiplus::RectF& plainBox,
                       const Gdiplus::RectF& glowBox, const CaptionLook& look = {});

// The caption of a radio button or check box: one line, left, centred in height.
void DrawToggleCaption(paint::GraphicsWrapper& g, const ToggleFace& face, COLORREF colour,
                       const Gdiplus::RectF& box);

// The hot ring around the 12-pixel circle or box of a radio button or check box:
// white, then the theme colour, both fading out toward the ring's outer edge. The
// clip must already be the ring.
void FillHotRing(paint::GraphicsWrapper& g, const paint::GraphicsPathWrapper& ring);

// Replaces the clip by a rectangle given as left, top, right, bottom.
void SetClipToRect(paint::GraphicsWrapper& g, const RECT& clip);

}  // namespace vendaxo::skin
