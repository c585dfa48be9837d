/*
 * Paints one status-bar panel of a skinned frame. The panel's rectangle comes from
 * statusPanelRects and its content from statusPanels at the same 1-based index, and the bar height
 * comes from the entry. The glow, colours and font come from the entry's status fields, which
 * SetSkinWindow defaults and SetStatusBarTextStyle changes. A gradient sheen is drawn first, then
 * the icon at the left, then the text, which is placed after the icon's width.
 */
#include "skin/frame/StatusPanelPainting.h"

#include "skin/frame/CaptionPainting.h"
#include "skin/core/DibCanvas.h"
#include "skin/frame/FrameEntry.h"

#include "skin/controls/basic/PaintKit.h"

#include "skin/core/ColourGeometry.h"
#include "skin/core/GlowText.h"
#include "skin/core/SkinState.h"

#include "base/GdiObjects.h"
#include "gdiplus/Wrappers.h"

#include <optional>

namespace vendaxo::skin {
namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr double kLargeIconShare = 0.7;
constexpr int kIconLeft = 2;
constexpr int kTextAfterIcon = 5;
constexpr int kTextInset = 3;
constexpr int kTextDown = 2;
constexpr int kGlowBlur = 4;

struct IconSize {
    int width = 0;
    int height = 0;
};

// Draws the panel's icon; an icon as high as the bar becomes a square of 70 % of it.
IconSize DrawPanelIcon(gdiplus::GraphicsWrapper& graphics, const base::Bytes& icon, int barHeight,
                       const BoxRect& panel) {
    // With no icon the size is 0 x 0, and the caller then uses the fixed text inset instead.
    if (icon.empty()) {
        return {};
    }
    // Decoded once through the painters' cache, not at every render.
    const paint::Picture picture(icon);
    const paint::PictureSize own = picture.size();
    IconSize size{static_cast<int>(own.width), static_cast<int>(own.height)};
    // A bar 24 high turns such an icon into a 16 x 16 square (24 * 0.7 = 16.8, truncated).
    if (size.height >= barHeight) {
        size.width = size.height = static_cast<int>(barHeight * kLargeIconShare);
    }
    // The icon sits 2 pixels in from the panel's left and is centred vertically: a 16-high icon in
    // a bar 24 high is drawn 4 below the panel top.
    picture.Draw(graphics, static_cast<float>(panel.x + kIconLeft),
                 static_cast<float>(panel.y) + (barHeight - size.height) / 2.0f,
                 static_cast<float>(size.width), static_cast<float>(size.height));
    return size;
}

COLORREF PlainTextColour(const SkinRegistryEntry& entry, const StatusPanel& panel) {
    // The inverse is the complement of the theme base colour within 24 bits: base 0x202020 gives
    // 0xDFDFDF.
    return entry.statusInverseText ? ~themeBaseColour & 0xFFFFFF : panel.textColour;
}

void DrawPanelText(gdiplus::GraphicsWrapper& graphics, const SkinRegistryEntry& entry,
                   const StatusPanel& panel, const Gdiplus::RectF& layout) {
    const float size = static_cast<float>(entry.statusFontSize);
    // With the halo on, the entry's text and halo colours are used, and the panel's colour and the
    // inverse setting are ignored.
    if (entry.statusHalo) {
        GlowTextStyle glow;
        glow.blurFactor = kGlowBlur;
        glow.fontName = entry.statusFont;
        glow.fontSize = size;
        glow.lineAlignment = Gdiplus::StringAlignmentCenter;
        DrawGlowText(graphics, panel.text, layout, entry.statusTextColour, entry.statusHaloColour,
                     glow);
        return;
    }
    gdiplus::SolidBrushWrapper brush;
    brush.CreateSolidFill(RgbToArgb(PlainTextColour(entry, panel)));
    gdiplus::FontWrapper font;
    // UnitPixel makes statusFontSize a height in pixels, not in points.
    font.CreateFontFromFamilyName(entry.statusFont, size, Gdiplus::FontStyleRegular,
                                  Gdiplus::UnitPixel);
    gdiplus::StringFormatWrapper format;
    format.CreateStringFormat(0);
    format.SetStringFormatAlign(Gdiplus::StringAlignmentNear);
    format.SetStringFormatLineAlign(Gdiplus::StringAlignmentCenter);
    graphics.DrawString(panel.text, font, brush, layout, format);
}

}  // namespace

RECT StatusStripArea(const SkinRegistryEntry& entry) {
    const BoxRect& strip = entry.statusStripRect;
    // BoxRect holds x, y, width and height, while the RECT's right and bottom are exclusive: x 0
    // with width 100 gives right 100.
    return {strip.x, strip.y, strip.x + strip.width, strip.y + strip.height};
}

void DrawStatusPanel(int registryIndex, gdiplus::GraphicsWrapper& graphics, bool inRender,
                     int panel) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    const BoxRect* rect = entry ? entry->statusPanelRects.At(panel) : nullptr;
    const StatusPanel* record = entry ? entry->statusPanels.At(panel) : nullptr;
    // A null from either lookup, such as a missing entry, draws nothing.
    if (!rect || !record) {
        return;
    }
    const int h = entry->statusBarHeight;
    std::optional<DibCanvas> canvas;
    if (!inRender) {
        canvas.emplace(entry->frameDc.get(), graphics, StatusStripArea(*entry));
        // Restoring the panel first stops the translucent sheen and glow from building up over
        // what the previous paint left.
        RestoreFromStatusCache(registryIndex,
                               {rect->x, rect->y, rect->x + rect->width, rect->y + h});
    }
    const float x = static_cast<float>(rect->x);
    const float y = static_cast<float>(rect->y);
    const float w = static_cast<float>(rect->width);
    {
        gdiplus::LinearGradientBrushWrapper sheen;
        // White from alpha 60 at the top to alpha 10 at the bottom. The fill starts at y + 1, so
        // the top pixel row is left as it is.
        sheen.CreateLineBrush(MakePointF(x, y), MakePointF(x, y + h), RgbToArgb(kWhite, 60),
                              RgbToArgb(kWhite, 10));
        graphics.FillRectangle(sheen, x, y + 1, w, static_cast<float>(h - 1));
    }
    const IconSize icon = DrawPanelIcon(graphics, record->icon, h, *rect);
    // Without an icon the text starts 3 pixels in; otherwise it starts at the icon width plus 5,
    // counted from the panel's left although the icon itself starts at x + 2. A 16-wide icon puts
    // the text at 21.
    const float textLeft = record->icon.empty() ? kTextInset : icon.width + kTextAfterIcon;
    DrawPanelText(graphics, *entry, *record,
                  MakeRectF(x + textLeft, y + kTextDown, w - textLeft, static_cast<float>(h)));
    if (inRender) {
        return;
    }
    // The canvas is ended before frameDc is copied from.
    canvas.reset();
    const HDC frame = entry->frameDc.get();
    // Copied into the background cache too, so later restores from that cache keep this panel.
    BitBlt(entry->backgroundCacheDc.get(), rect->x, rect->y, rect->width, h, frame, rect->x,
           rect->y, SRCCOPY);
    const base::WindowDc dc = base::WindowDc::OfClient(entry->window);
    BitBlt(dc.get(), rect->x, rect->y, rect->width, h, frame, rect->x, rect->y, SRCCOPY);
}

}  // namespace vendaxo::skin
