#pragma once

// Text measuring and text with a soft glow behind it.

#include <windows.h>

#include <gdiplus.h>

#include <string>

namespace vendaxo::gdiplus {
class GraphicsWrapper;
class StringFormatWrapper;
}  // namespace vendaxo::gdiplus

namespace vendaxo::skin {

inline constexpr char kDefaultFontName[] = "宋体";

// The text's width in a GDI+ font on a screen-compatible DC: rounded down, plus 1.
int MeasureTextWidth(const std::string& text, const std::string& family, int size, int style);

struct GlowTextStyle {
    int blurFactor = 4;  // below 1 counts as 1
    std::string fontName = kDefaultFontName;
    int fontStyle = 0;
    float fontSize = 12;
    int alignment = 0;
    int lineAlignment = 0;
    bool wrap = true;
    bool trim = false;
    const gdiplus::StringFormatWrapper* format = nullptr;  // the caller's, used as it is
};

// Draws the text one pixel right of and below the layout's corner, on a halo made by
// shrinking and enlarging it in the glow colour, and a one-pixel outline at alpha 60.
// Leaves the target's text rendering hint at AntiAliasGridFit.
void DrawGlowText(gdiplus::GraphicsWrapper& target, const std::string& text,
                  const Gdiplus::RectF& layout, COLORREF textColour, COLORREF glowColour,
                  const GlowTextStyle& style = {});

}  // namespace vendaxo::skin
