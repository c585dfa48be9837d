#include "skin/controls/basic/ButtonFaces.h"

#include "skin/core/SkinState.h"
#include "skin/core/WindowProps.h"

namespace vendaxo::skin {

COLORREF CaptionColourOf(HWND button) {
    return static_cast<COLORREF>(ReadProp(button, prop::kKjZtys));
}

COLORREF DisabledCaptionColourOf(HWND button) {
    return static_cast<COLORREF>(ReadProp(button, prop::kKjJzzts));
}

void FillHotRing(paint::GraphicsWrapper& g, const paint::GraphicsPathWrapper& ring) {
    gdiplus::PathGradientBrushWrapper brush;
    brush.CreatePathGradientFromPath(ring);
    brush.SetPathGradientCenterColor(White(254));
    brush.SetPathGradientSurroundColorsWithCount({White(0)});
    brush.SetPathGradientFocusScales(0.4f, 0.4f);
    g.FillPath(brush, ring);
    brush.SetPathGradientCenterColor(RgbToArgb(themeColour));
    brush.SetPathGradientSurroundColorsWithCount({White(0)});
    brush.SetPathGradientFocusScales(0.3f, 0.3f);
    g.FillPath(brush, ring);
}

void SetClipToRect(paint::GraphicsWrapper& g, const RECT& clip) {
    g.SetClipRect(static_cast<float>(clip.left), static_cast<float>(clip.top),
                  static_cast<float>(clip.right - clip.left),
                  static_cast<float>(clip.bottom - clip.top));
}

}  // namespace vendaxo::skin
