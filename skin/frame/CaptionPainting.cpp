/*
 * Paints the caption of a skinned frame: the icon and title, and each caption button in its plain,
 * glowing and pressed looks. It also copies rectangles back from the caption and status snapshots.
 * Each public function finds its entry by registry index and does nothing when there is none.
 * Outside a render, a DibCanvas binds the graphics to frameDc over CaptionPaintArea, and the
 * touched rectangle is first restored from captionSnapshotDc so earlier glows or text don't pile
 * up. After drawing, the canvas is released and the rectangle is copied to the window. Inside a
 * render the functions only draw into the graphics they are given.
 */
#include "skin/frame/CaptionPainting.h"

#include "skin/frame/CaptionButtonMouse.h"
#include "skin/frame/CaptionButtons.h"
#include "skin/frame/ChildSkins.h"
#include "skin/core/DibCanvas.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/HaloText.h"

#include "skin/controls/basic/PaintKit.h"

#include "skin/core/ChildClipping.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/GlowText.h"
#include "skin/core/SkinState.h"

#include "base/GdiObjects.h"
#include "gdiplus/Wrappers.h"

#include <algorithm>
#include <optional>

namespace vendaxo::skin {
namespace {

constexpr int kTitleInset = 6;
constexpr int kTitleHeight = 42;
constexpr int kTitleButtonGap = 10;
constexpr int kIconSize = 17;
constexpr int kTextAfterIcon = 20;
// A negative offset: with no icon, the text starts three pixels left of the title box.
constexpr int kTextWithoutIcon = -3;
constexpr int kTextDown = 3;
constexpr int kGlowBlur = 4;
constexpr int kCloseCorner = 5;
constexpr int kTabCorner = 1;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kRed = 0x0000FF;
constexpr int kFirstSeparatorAlpha = 100;
constexpr int kSeparatorAlpha = 60;

struct TitleGeometry {
    int x;
    int y;
    int width;
};

// The title box starts past the sizing border and ends ten pixels before the button area, with
// both borders taken off. With a border of 4, a client width of 800 and buttonAreaWidth 120, this
// gives x = 10, y = 5 and width = 800 - 120 - 10 - 8 = 662.
TitleGeometry TitleOf(const SkinRegistryEntry& entry) {
    const int b = sizingBorderWidth;
    return {b + kTitleInset, b + 1,
            ClientRectOf(entry.window).right - entry.buttonAreaWidth - kTitleButtonGap - 2 * b};
}

// The button's box as its painters use it: one pixel left of its laid-out box.
struct ButtonGeometry {
    int x;
    int y;
    int width;
    int height;
};

// The y comes from the entry's buttonAreaY plus one rather than from rect.y, so every button
// shares one top row.
ButtonGeometry ButtonOf(const SkinRegistryEntry& entry, const CaptionButton& button) {
    return {static_cast<int>(button.rect.x - 1), entry.buttonAreaY + 1, button.width,
            button.height};
}

// A maximize button on a maximized window shows its restore glyph; every other case shows its own
// glyph.
const base::Bytes& GlyphOf(const SkinRegistryEntry& entry, const CaptionButton& button) {
    return button.kind == kMaximizeButton && entry.maximized ? button.restoreGlyph : button.glyph;
}

// Glyphs come from the decoded-picture cache: decoding a PNG costs far more than drawing it.
void DrawGlyph(gdiplus::GraphicsWrapper& graphics, const base::Bytes& glyph, float x, float y,
               float width, float height) {
    paint::Picture(glyph).Draw(graphics, x, y, width, height);
}

// Both gradient points share x, so the colour changes only from top to bottom.
void FillVertical(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                  float x, float top, float bottom, Argb from, Argb to) {
    gdiplus::LinearGradientBrushWrapper brush;
    brush.CreateLineBrush(MakePointF(x, top), MakePointF(x, bottom), from, to);
    graphics.FillPath(brush, path);
}

// The gradient span is given apart from the filled rectangle, so a shorter fill keeps the colours
// of a full-height one.
void FillVerticalRect(gdiplus::GraphicsWrapper& graphics, float x, float y, float width,
                      float height, float gradientTop, float gradientBottom, Argb from, Argb to) {
    gdiplus::LinearGradientBrushWrapper brush;
    brush.CreateLineBrush(MakePointF(x, gradientTop), MakePointF(x, gradientBottom), from, to);
    graphics.FillRectangle(brush, x, y, width, height);
}

// A one-pixel pen painting with a vertical gradient (the pen keeps its own copy of it).
gdiplus::PenWrapper VerticalGradientPen(float x, float gradientTop, float gradientBottom, Argb from,
                                        Argb to) {
    gdiplus::LinearGradientBrushWrapper brush;
    brush.CreateLineBrush(MakePointF(x, gradientTop), MakePointF(x, gradientBottom), from, to);
    gdiplus::PenWrapper pen;
    pen.CreatePen2(brush, 1.0f);
    return pen;
}

// Copies the box from frameDc to the same client coordinates on the window; callers release their
// DibCanvas just before this call.
void CopyToWindow(const SkinRegistryEntry& entry, const ButtonGeometry& box) {
    const base::WindowDc dc = base::WindowDc::OfClient(entry.window);
    BitBlt(dc.get(), box.x, box.y, box.width, box.height, entry.frameDc.get(), box.x, box.y,
           SRCCOPY);
}

// Always binds a canvas, restores the box and copies it to the window, whatever inRender the
// caller had, because DrawCaptionButton hands over before it checks inRender. The shape and place
// come from `button`, and the glyph from the button the latest hit test found.
void DrawPressed(SkinRegistryEntry& entry, int registryIndex, const CaptionButton& button,
                 gdiplus::GraphicsWrapper& graphics) {
    // The glyph of the button the press found; a press that found none draws nothing.
    const CaptionButton* hit = entry.captionButtons.At(lastCaptionButtonHit);
    if (!hit) {
        return;
    }
    const ButtonGeometry box = ButtonOf(entry, button);
    std::optional<DibCanvas> canvas(std::in_place, entry.frameDc.get(), graphics,
                                    CaptionPaintArea(entry));
    RestoreFromCaptionCache(registryIndex, {box.x, box.y, box.x + box.width, box.y + box.height});
    gdiplus::GraphicsPathWrapper shape;
    shape.CreatePath();
    const float x = static_cast<float>(box.x);
    const float y = static_cast<float>(box.y);
    const float h = static_cast<float>(box.height);
    // The close button's rounded outline is washed from solid red to faint white; any other button
    // gets a rectangle going from 80-alpha black to nearly clear white.
    if (button.kind == kCloseButton) {
        AddCloseButtonPath(shape, box.x, box.y, box.width, box.height, kCloseCorner);
        FillVertical(graphics, shape, x, y, y + h, RgbToArgb(kRed), RgbToArgb(kWhite, 30));
    } else {
        shape.AddPathRectangle(x, y, static_cast<float>(box.width), h);
        FillVertical(graphics, shape, x, y, y + h, RgbToArgb(kBlack, 80), RgbToArgb(kWhite, 5));
    }
    DrawGlyph(graphics, GlyphOf(entry, *hit), x, y, static_cast<float>(box.width - 1), h);
    canvas.reset();
    CopyToWindow(entry, box);
}

}  // namespace

// Starts from the larger of the caption height and the lowest row the title text and its glow can
// reach, then lowers it to each button's bottom, judged both by rect.y and by buttonAreaY. For
// example, with a border of 4 the title gives 5 + 3 + 42 + 4 = 54. A captionHeight of 30 and a
// 20-pixel button at rect.y 6 (27) or at buttonAreaY 5 (26) leave the bottom at 54.
RECT CaptionPaintArea(const SkinRegistryEntry& entry) {
    const TitleGeometry title = TitleOf(entry);
    int bottom = std::max(entry.captionHeight, title.y + kTextDown + kTitleHeight + kGlowBlur);
    entry.captionButtons.ForEach([&](const CaptionButton& button) {
        bottom = std::max(bottom, static_cast<int>(button.rect.y) + button.height + 1);
        bottom = std::max(bottom, entry.buttonAreaY + 1 + button.height);
    });
    return {0, 0, ClientRectOf(entry.window).right, bottom};
}

void DrawCaptionTitle(int registryIndex, gdiplus::GraphicsWrapper& graphics, bool inRender,
                      const std::optional<std::string>& text) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    const TitleGeometry title = TitleOf(*entry);
    std::optional<DibCanvas> canvas;
    // Only a lone call binds a canvas and clears the title box back to the snapshot; inside a
    // render the graphics is used as given.
    if (!inRender) {
        canvas.emplace(entry->frameDc.get(), graphics, CaptionPaintArea(*entry));
        RestoreFromCaptionCache(registryIndex,
                                {title.x, title.y, title.x + title.width, title.y + kTitleHeight});
    }
    if (!entry->noCaptionIcon) {
        DrawIconEx(entry->frameDc.get(), title.x, title.y, skinIcon, kIconSize, kIconSize, 0,
                   nullptr, DI_NORMAL);
        // The icon is drawn with GDI straight into frameDc; flushing the GDI batch finishes it
        // before GDI+ draws text over it.
        GdiFlush();
    }
    const std::string caption = text ? *text : ControlText(entry->window);
    // The text starts 20 pixels right of the 17-pixel icon, or 3 pixels left of the box when there
    // is no icon; its layout is 42 pixels tall and starts 3 pixels below the box top.
    const float left =
        static_cast<float>(title.x + (entry->noCaptionIcon ? kTextWithoutIcon : kTextAfterIcon));
    const Gdiplus::RectF layout = MakeRectF(left, static_cast<float>(title.y + kTextDown),
                                            static_cast<float>(title.width), kTitleHeight);
    const int style = entry->titleStyle != 0 ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular;
    const float size = static_cast<float>(entry->titleFontSize);
    // Three looks: with no halo colour given, plain solid text; with a halo colour and titleGlow,
    // glow text blurred by 4; otherwise a one-pixel halo.
    if (!IsColourGiven(entry->titleHaloColour)) {
        gdiplus::FontWrapper font;
        font.CreateFontFromFamilyName(entry->titleFont, size, style, Gdiplus::UnitWorld);
        gdiplus::SolidBrushWrapper brush;
        brush.CreateSolidFill(RgbToArgb(entry->titleColour));
        graphics.DrawString(caption, font, brush, layout, gdiplus::StringFormatWrapper());
    } else if (entry->titleGlow) {
        GlowTextStyle glow;
        glow.blurFactor = kGlowBlur;
        glow.fontName = entry->titleFont;
        glow.fontStyle = style;
        glow.fontSize = size;
        DrawGlowText(graphics, caption, layout, entry->titleColour, entry->titleHaloColour, glow);
    } else {
        DrawHaloText(graphics, caption, layout, entry->titleColour, entry->titleHaloColour, 1,
                     entry->titleFont, style, size);
    }
    if (inRender) {
        return;
    }
    canvas.reset();
    // The copied rows start one above the drawn area.
    const int b = sizingBorderWidth;
    const int x = b + kTitleInset;
    // The same rows go first into backgroundCacheDc, then to the window through the DC that
    // ClipChildrenFromWindowDc returns.
    BitBlt(entry->backgroundCacheDc.get(), x, b, title.width, kTitleHeight, entry->frameDc.get(), x,
           b, SRCCOPY);
    const base::WindowDc dc = ClipChildrenFromWindowDc(entry->window);
    BitBlt(dc.get(), x, b, title.width, kTitleHeight, entry->frameDc.get(), x, b, SRCCOPY);
}

void DrawCaptionButton(int registryIndex, int button, gdiplus::GraphicsWrapper& graphics,
                       bool inRender, bool pressed, int glowAlpha) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    const CaptionButton* record = entry ? entry->captionButtons.At(button) : nullptr;
    if (!record) {
        return;
    }
    if (pressed) {
        DrawPressed(*entry, registryIndex, *record, graphics);
        return;
    }
    std::optional<DibCanvas> canvas;
    if (!inRender) {
        canvas.emplace(entry->frameDc.get(), graphics, CaptionPaintArea(*entry));
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    }
    const ButtonGeometry box = ButtonOf(*entry, *record);
    const float x = static_cast<float>(box.x);
    const float y = static_cast<float>(box.y);
    const float w = static_cast<float>(box.width);
    const float h = static_cast<float>(box.height);
    // The order matters: the glow restores the button's rectangle from the snapshot first, and
    // then the sheen, glyph and separators go on top. With glowAlpha 0 every glow fill is fully
    // clear, so this step only restores the background.
    DrawCaptionButtonGlow(graphics, registryIndex, button, glowAlpha);
    // The sheen starts one pixel left of the box and stops one pixel short of its bottom, while
    // its gradient runs the box's full height from 50-alpha white to clear.
    FillVerticalRect(graphics, x - 1, y, w + 1, h - 1, y, y + h, RgbToArgb(kWhite, 50),
                     RgbToArgb(kBlack, 0));
    DrawGlyph(graphics, GlyphOf(*entry, *record), x, y, w, h);
    DrawCaptionButtonSeparators(registryIndex, button, graphics);
    if (!inRender) {
        canvas.reset();
        CopyToWindow(*entry, box);
    }
}

// The outline runs from the bottom left up, across the top, round the top right corner with a
// 90-degree arc starting at 270 inside an r-by-r box, and down the right side.
void AddCloseButtonPath(gdiplus::GraphicsPathWrapper& path, int x, int y, int width, int height,
                        int corner) {
    const float left = static_cast<float>(x);
    const float top = static_cast<float>(y);
    const float right = static_cast<float>(x + width);
    const float bottom = static_cast<float>(y + height);
    const float r = static_cast<float>(corner);
    path.AddPathLine(left, bottom, left, top);
    path.AddPathLine(left, top, right - r, top);
    path.AddPathArc(right - r, top, r, r, 270, 90);
    path.AddPathLine(right, top + r, right, bottom);
}

void DrawCaptionButtonGlow(gdiplus::GraphicsWrapper& graphics, int registryIndex, int button,
                           int alpha) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    const CaptionButton* record = entry ? entry->captionButtons.At(button) : nullptr;
    if (!record) {
        return;
    }
    const int x = static_cast<int>(record->rect.x - 1);
    const int y = static_cast<int>(record->rect.y);
    const int w = record->width;
    const int h = record->height;
    const float top = static_cast<float>(y);
    const float gradientBottom = static_cast<float>(y + h + 1);
    const float gradientX = static_cast<float>(x);
    // Only the low byte of alpha counts: 300 becomes 44.
    const BYTE a = static_cast<BYTE>(alpha & 0xFF);
    RestoreFromCaptionCache(registryIndex, {x - 1, y, x + w + 1, y + h + 1});

    gdiplus::GraphicsPathWrapper tab;
    tab.CreatePath();
    AddTopTabPath(tab, x, y, w, h, kTabCorner);
    // Three layers, each fading to clear white one pixel below the box. First, a dark tab at a
    // fifth of the alpha. Second, a wash at the full alpha, red for the close button and
    // themeColour otherwise. Third, a white outline at four fifths of the alpha. With alpha 200
    // these are 40, 200 and 160, and a 25-pixel button gets a 20-pixel outline.
    FillVertical(graphics, tab, gradientX, top, gradientBottom, RgbToArgb(kBlack, a / 5),
                 RgbToArgb(kWhite, 0));

    const bool close = record->kind == kCloseButton;
    gdiplus::GraphicsPathWrapper wash;
    wash.CreatePath();
    if (close) {
        AddCloseButtonPath(wash, x, y, w, h, kCloseCorner);
    } else {
        AddTopTabPath(wash, x, y, w, h, kTabCorner);
    }
    FillVertical(graphics, wash, gradientX, top, gradientBottom,
                 RgbToArgb(close ? kRed : themeColour, a), RgbToArgb(kWhite, 0));

    gdiplus::GraphicsPathWrapper highlight;
    highlight.CreatePath();
    const int highlightHeight = static_cast<int>(h * 0.8);
    if (close) {
        AddCloseButtonPath(highlight, x, y, w - 1, highlightHeight, kCloseCorner);
    } else {
        AddTopTabPath(highlight, x, y, w - 1, highlightHeight, kTabCorner);
    }
    graphics.DrawPath(
        VerticalGradientPen(gradientX, top, gradientBottom,
                            RgbToArgb(kWhite, static_cast<BYTE>(a * 4 / 5)), RgbToArgb(kWhite, 0)),
        highlight);
}

void DrawCaptionButtonSeparators(int registryIndex, int button,
                                 gdiplus::GraphicsWrapper& graphics) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry || !entry->captionButtons.At(button)) {
        return;
    }
    const float top = static_cast<float>(entry->buttonAreaY);
    const float areaHeight = static_cast<float>(entry->buttonAreaHeight);
    // Each line sits two pixels left of a button's truncated rect.x and runs from one pixel below
    // the area top to four above its bottom.
    const auto separator = [&](int at, int alpha) {
        const float sx =
            static_cast<float>(static_cast<int>(entry->captionButtons.At(at)->rect.x - 2));
        graphics.DrawLine(
            VerticalGradientPen(sx, top, top + areaHeight - 3,
                                RgbToArgb(kBlack, static_cast<BYTE>(alpha)), RgbToArgb(kBlack, 0)),
            sx, top + 1, sx, top + areaHeight - 4);
    };
    // Indexes are one-based: button 1 gets the stronger 100-alpha line and the rest get 60. The
    // neighbour's line is drawn only when a neighbour exists, so the last button draws only its
    // own line.
    separator(button, button == 1 ? kFirstSeparatorAlpha : kSeparatorAlpha);
    if (button < entry->captionButtons.Count()) {
        separator(button + 1, kSeparatorAlpha);
    }
}

void RestoreFromCaptionCache(int registryIndex, const RECT& rect) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    // captionSnapshotDc shares frameDc's coordinates, so the rectangle is copied in place. The
    // flush finishes the GDI copy before any GDI+ drawing over it.
    BitBlt(entry->frameDc.get(), rect.left, rect.top, rect.right - rect.left,
           rect.bottom - rect.top, entry->captionSnapshotDc.get(), rect.left, rect.top, SRCCOPY);
    GdiFlush();
}

void RestoreFromStatusCache(int registryIndex, const RECT& rect) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    // statusSnapshotDc holds only the status strip, so the source is offset by the strip's origin:
    // with the strip at (0, 570), client row 580 is snapshot row 10.
    BitBlt(entry->frameDc.get(), rect.left, rect.top, rect.right - rect.left,
           rect.bottom - rect.top, entry->statusSnapshotDc.get(),
           rect.left - entry->statusStripRect.x, rect.top - entry->statusStripRect.y, SRCCOPY);
    GdiFlush();
}

}  // namespace vendaxo::skin
