/*
 * Paints skinned message boxes. The whole frame is drawn into a memory DC held by the box's entry,
 * using the owner's fill and picture when the owner is skinned, and then copied to the window. The
 * title gets a glow made by shrinking and stretching its shape. Close buttons are drawn into the
 * same picture; for a hover change, only a button's rect is redrawn and copied. The frame DC's
 * bitmap and the object it displaced are kept as window properties and put back when the DC is
 * freed. A hit test maps screen points to close, caption and client.
 */
#include "skin/frame/MessageBoxPainting.h"

#include "skin/frame/ChildSkins.h"
#include "skin/core/DibCanvas.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/SkinnedMessageBox.h"

#include "skin/core/ColourGeometry.h"
#include "skin/core/RoundRectPath.h"
#include "skin/core/SkinState.h"
#include "skin/core/WindowRects.h"

#include "gdiplus/Wrappers.h"

#include <windowsx.h>

#include <optional>

namespace vendaxo::skin {
namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kRed = 0x0000FF;
constexpr int kFrameCorner = 6;
constexpr float kCaptionBand = 30;
constexpr float kCaptionGradientEnd = 31;
constexpr char kTitleFont[] = "黑体";
constexpr float kTitleFontSize = 12;
constexpr int kTitleBlur = 4;
// Hit-test zones are measured from the window's top: the close zone is top+3 (exclusive) to
// top+20, and the caption reaches top+25.
constexpr int kCloseZoneRightMargin = 5;
constexpr int kCloseZoneTop = 3;
constexpr int kCloseZoneBottom = 20;
constexpr int kCaptionZoneBottom = 25;

struct BoxSize {
    int width;
    int height;
};

BoxSize SizeOf(HWND box) {
    const RECT rect = WindowRectOf(box);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// The owner's fill colour and picture when the owner is skinned, else the theme's.
struct BorrowedLook {
    COLORREF base;
    const base::Bytes* picture;
};

// Falls back to the theme's colour and picture. The owner's fill wins only when IsColourGiven
// accepts it, and its picture only when not empty. The picture pointer refers to the entry's or
// the theme's storage and is used at once.
BorrowedLook LookOfOwner() {
    const SkinRegistryEntry* owner = FrameEntryOf(messageBoxOwner);
    BorrowedLook look{themeBaseColour, &themeImage};
    if (owner && IsColourGiven(owner->fillColour)) {
        look.base = owner->fillColour;
    }
    if (owner && !owner->backgroundImage.empty()) {
        look.picture = &owner->backgroundImage;
    }
    return look;
}

// A picture that does not decode is skipped. A decoded one is drawn at its own size, so a smaller
// picture leaves the fill showing.
void DrawPictureAtOrigin(gdiplus::GraphicsWrapper& graphics, const base::Bytes& picture) {
    gdiplus::ImageWrapper image;
    if (image.LoadImageFromBytes(picture)) {
        graphics.DrawImage(image, 0, 0);
    }
}

void FillSolid(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
               Argb colour) {
    gdiplus::SolidBrushWrapper brush;
    brush.CreateSolidFill(colour);
    graphics.FillPath(brush, path);
}

// The gradient runs vertically from `from` to `to`. The rect filled starts at y and is height
// tall, across the full width.
void FillWhiteGradient(gdiplus::GraphicsWrapper& graphics, float from, float to, BYTE fromAlpha,
                       BYTE toAlpha, float y, float width, float height) {
    gdiplus::LinearGradientBrushWrapper brush;
    brush.CreateLineBrush(MakePointF(0, from), MakePointF(0, to), RgbToArgb(kWhite, fromAlpha),
                          RgbToArgb(kWhite, toAlpha));
    graphics.FillRectangle(brush, 0, y, width, height);
}

void Stroke(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
            Argb colour, float width = 1.0f) {
    gdiplus::PenWrapper pen;
    pen.CreatePen1(colour, width);
    graphics.DrawPath(pen, path);
}

void SetQualityModes(gdiplus::GraphicsWrapper& graphics) {
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetCompositingQuality(Gdiplus::CompositingQualityGammaCorrected);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeNone);
}

// The text's outline as a path, in the given family and layout.
struct TextShape {
    gdiplus::FontFamilyWrapper family;
    gdiplus::StringFormatWrapper format;
    gdiplus::GraphicsPathWrapper path;

    // The size is truncated to int, so 12.5 becomes 12.
    TextShape(const std::string& text, const std::string& fontName, int fontStyle, float fontSize,
              int alignment, int lineAlignment, const Gdiplus::RectF& layout) {
        family.CreateFontFamilyFromName(fontName, gdiplus::FontCollectionWrapper());
        format.CreateStringFormat(0, 0);
        format.SetStringFormatAlign(alignment);
        format.SetStringFormatLineAlign(lineAlignment);
        path.CreatePath();
        path.AddPathString(text, family, static_cast<int>(fontSize), layout, fontStyle, format);
    }
    // The family is deleted explicitly in the destructor. With copies deleted, that happens once
    // per shape.
    ~TextShape() { family.DeleteFontFamily(); }
    TextShape(const TextShape&) = delete;
    TextShape& operator=(const TextShape&) = delete;
};

// The frame's background again, under the close button's clip.
void PaintPlainCloseButton(gdiplus::GraphicsWrapper& graphics, BoxSize size) {
    const BorrowedLook look = LookOfOwner();
    const float w = static_cast<float>(size.width);
    const float h = static_cast<float>(size.height);
    // The layers follow the order of PaintMessageBoxFrame's fill: base, picture, base at 150,
    // white at 50, then the caption gradient. Under the clip, the button area matches the
    // unhovered frame.
    graphics.GraphicsClear(RgbToArgb(look.base));
    DrawPictureAtOrigin(graphics, *look.picture);
    gdiplus::SolidBrushWrapper base;
    base.CreateSolidFill(RgbToArgb(look.base, 150));
    graphics.FillRectangle(base, 0, 0, w, h);
    gdiplus::SolidBrushWrapper white;
    white.CreateSolidFill(RgbToArgb(kWhite, 50));
    graphics.FillRectangle(white, 0, 0, w, h);
    FillWhiteGradient(graphics, 0, kCaptionGradientEnd, 60, 150, 0, w, kCaptionGradientEnd);
}

// For a 40x20 box at (100,3), the outer rounded rect is at (106,5), 28x16 with radius 5. It is
// filled with a near-clear-white-to-red gradient and outlined dark. An inner rect one pixel
// further in, with radius 3, gets a light stroke.
void PaintHotCloseButton(gdiplus::GraphicsWrapper& graphics, const RECT& box) {
    const float bx = static_cast<float>(box.left);
    const float by = static_cast<float>(box.top);
    const float bw = static_cast<float>(box.right - box.left);
    const float bh = static_cast<float>(box.bottom - box.top);
    gdiplus::GraphicsPathWrapper path;
    path.CreatePath();
    AddRoundRectPathF(path, bx + 6, by + 2, bw - 12, bh - 4, 5);
    gdiplus::LinearGradientBrushWrapper glow;
    glow.CreateLineBrush(MakePointF(bx + 3, by + 2), MakePointF(bx + 3, by + bh - 2),
                         RgbToArgb(kWhite, 10), RgbToArgb(kRed, 200));
    graphics.FillPath(glow, path);
    Stroke(graphics, path, RgbToArgb(kBlack, 100));
    path.ResetPath();
    AddRoundRectPathF(path, bx + 7, by + 3, bw - 14, bh - 6, 3);
    Stroke(graphics, path, RgbToArgb(kWhite, 130));
}

// There are three bands. The caption covers 0..30. The body follows, with a gradient anchored at y
// 29 and h-band+6. The bottom band fades from alpha 220 to 100. For h 200 and band 50, the body
// covers 30..150 and the bottom band 150..200.
void DrawFrameBands(gdiplus::GraphicsWrapper& graphics, BoxSize size, int band) {
    const float w = static_cast<float>(size.width);
    const float h = static_cast<float>(size.height);
    const float a = static_cast<float>(band);
    FillWhiteGradient(graphics, 0, kCaptionGradientEnd, 60, 150, 0, w, kCaptionBand);
    gdiplus::LinearGradientBrushWrapper body;
    body.CreateLineBrush(MakePointF(0, 29), MakePointF(0, h - a + 6), RgbToArgb(kWhite, 150),
                         RgbToArgb(kWhite, 225));
    graphics.FillRectangle(body, 0, kCaptionBand, w, h - a - kCaptionBand);
    FillWhiteGradient(graphics, h - a, h, 220, 100, h - a, w, a);
}

// The white line is drawn first and a black one at alpha 60 over it on the same row, from x 2 to
// width-2.
void DrawSeparator(gdiplus::GraphicsWrapper& graphics, BoxSize size, int band) {
    const float y = static_cast<float>(size.height - band);
    const float right = static_cast<float>(size.width - 2);
    for (const Argb colour : {RgbToArgb(kWhite), RgbToArgb(kBlack, 60)}) {
        gdiplus::PenWrapper pen;
        pen.CreatePen1(colour, 1.0f);
        graphics.DrawLine(pen, 2, y, right, y);
    }
}

// A new transparent W x H picture in a DC of the box's own, recorded in the box's
// properties: the object the bitmap replaced and the bitmap.
void MakeFrameDc(SkinRegistryEntry& entry, HWND box, BoxSize size) {
    base::UniqueBitmap bitmap;
    {
        gdiplus::BitmapWrapper empty;
        empty.CreateEmptyBitmap(size.width, size.height, PixelFormat32bppARGB);
        bitmap.reset(empty.CreateHBITMAPFromBitmap(0));
    }
    base::UniqueDc dc(CreateCompatibleDC(nullptr));
    WriteHandleProp(box, prop::kCkYcjdx, SelectObject(dc.get(), bitmap.get()));
    WriteHandleProp(box, prop::kCkWtjbdx, bitmap.release());
    // Not a pool DC: the entry only holds it, FreeMessageBoxFrame frees it.
    entry.frameDc = PooledMemoryDc(dc.release());
}

}  // namespace

// The displaced object is selected back before the bitmap is freed, so the bitmap is no longer in
// the DC when it goes. The DC itself is deleted when `dc` leaves scope.
void FreeMessageBoxFrame(HWND box) {
    SkinRegistryEntry* entry = FrameEntryOf(box);
    if (!entry || !entry->frameDc) {
        return;
    }
    const base::UniqueDc dc(entry->frameDc.release());
    SelectObject(dc.get(), ReadHandleProp<HGDIOBJ>(box, prop::kCkYcjdx));
    FreePropertyObject(box, prop::kCkWtjbdx);
    WriteProp(box, prop::kCkYcjdx, 0);
}

// Each call frees the previous picture and makes a new one at the window's current size, so a
// resize is picked up on the next paint.
void PaintMessageBoxFrame(HWND box) {
    const int index = FrameIndexOf(box);
    SkinRegistryEntry* entry = FrameEntryAt(index, box);
    if (!entry) {
        return;
    }
    const BoxSize size = SizeOf(box);
    const float w = static_cast<float>(size.width);
    const float h = static_cast<float>(size.height);
    FreeMessageBoxFrame(box);
    MakeFrameDc(*entry, box, size);
    {
        gdiplus::GraphicsWrapper graphics;
        // The drawing sits in its own scope, so the canvas and graphics end before the picture is
        // copied out.
        const DibCanvas canvas(entry->frameDc.get(), graphics);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        gdiplus::GraphicsPathWrapper outline;
        outline.CreatePath();
        // The outline stops at w-1 and h-1, so its one-pixel stroke stays inside the bitmap.
        AddRoundRectPath(outline, 0, 0, w - 1, h - 1, kFrameCorner);

        const BorrowedLook look = LookOfOwner();
        FillSolid(graphics, outline, RgbToArgb(look.base));
        DrawPictureAtOrigin(graphics, *look.picture);
        FillSolid(graphics, outline, RgbToArgb(look.base, 150));
        FillSolid(graphics, outline, RgbToArgb(kWhite, 50));

        // The bands and separator are clipped to the rounded outline. The clip is reset before the
        // outline strokes, so their antialiased edges are not cut.
        graphics.SetClipPath(outline);
        DrawFrameBands(graphics, size, entry->messageBoxButtonY);
        // Default smoothing and pixel offset keep the separator lines one pixel sharp.
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeDefault);
        graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeDefault);
        DrawSeparator(graphics, size, entry->messageBoxButtonY);

        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        graphics.ResetClip();
        // The black stroke at alpha 150 goes over the white one on the same path, which tints the
        // border.
        Stroke(graphics, outline, RgbToArgb(kWhite, 200));
        Stroke(graphics, outline, RgbToArgb(kBlack, 150));

        DrawMessageBoxTitle(graphics, ControlText(box), MakeRectF(8, -3, w, kCaptionBand), kBlack,
                            kWhite, kTitleBlur, kTitleFont, 0, kTitleFontSize,
                            Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentCenter);
        // Buttons count from 1. In full-paint mode, only each glyph is drawn onto this picture and
        // nothing is copied out separately.
        for (int i = 1; i <= entry->captionButtons.Count(); ++i) {
            PaintMessageBoxCloseButton(index, i, graphics, true, false);
        }
    }
    const base::WindowDc dc = GetWindowDcWithoutChildren(box);
    BitBlt(dc.get(), 0, 0, size.width, size.height, entry->frameDc.get(), 0, 0, SRCCOPY);
}

// For a layout of 800x30 and blurFactor 4, the shape is drawn at y 2, shrunk to 200x7 and
// stretched back to 800x30, which blurs it into the glow. The sharp face is then drawn one pixel
// higher, at y 1. Width and height are truncated from the layout.
void DrawMessageBoxTitle(gdiplus::GraphicsWrapper& target, const std::string& text,
                         const Gdiplus::RectF& layout, COLORREF textColour, COLORREF glowColour,
                         int blurFactor, const std::string& fontName, int fontStyle, float fontSize,
                         int alignment, int lineAlignment) {
    const int width = static_cast<int>(layout.Width);
    const int height = static_cast<int>(layout.Height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float half = blurFactor / 2.0f;
    gdiplus::BitmapWrapper title;
    title.CreateEmptyBitmap(width, height, PixelFormat32bppARGB);
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.GetImageGraphicsContext(title);
        SetQualityModes(graphics);
        {
            const TextShape glow(text, fontName, fontStyle, fontSize, alignment, lineAlignment,
                                 MakeRectF(0, half, w, h));
            Stroke(graphics, glow.path, RgbToArgb(glowColour));
            FillSolid(graphics, glow.path, RgbToArgb(glowColour));
        }
        {
            const int smallWidth = width / blurFactor;
            const int smallHeight = height / blurFactor;
            gdiplus::BitmapWrapper small;
            small.CreateEmptyBitmap(smallWidth, smallHeight, PixelFormat32bppARGB);
            {
                gdiplus::GraphicsWrapper shrink;
                shrink.GetImageGraphicsContext(small);
                SetQualityModes(shrink);
                shrink.DrawImageRect(title, 0, 0, static_cast<float>(smallWidth),
                                     static_cast<float>(smallHeight));
            }
            // Clearing before the stretched copy replaces the sharp glow shape with the blurred
            // one instead of layering them.
            graphics.GraphicsClear(0);
            graphics.DrawImageRect(small, 0, 0, w, h);
        }
        const TextShape face(text, fontName, fontStyle, fontSize, alignment, lineAlignment,
                             MakeRectF(0, half - 1, w, h));
        // The face gets a 2-pixel glow-coloured stroke at alpha 200, then a text-coloured stroke
        // at 254, then the fill.
        Stroke(graphics, face.path, RgbToArgb(glowColour, 200), 2.0f);
        Stroke(graphics, face.path, RgbToArgb(textColour, 254));
        FillSolid(graphics, face.path, RgbToArgb(textColour));
    }
    // The title bitmap is drawn unscaled at the layout's origin.
    target.DrawImage(title, layout.X, layout.Y);
}

// A missing entry or button record does nothing. Outside a full paint, the button is redrawn into
// the frame picture under a clip 2 pixels lower and 2 narrower than its rect: a rect of (100,3)
// 40x20 clips to x 100, y 5, 38x20. Only that rect is then copied to the window.
void PaintMessageBoxCloseButton(int registryIndex, int button, gdiplus::GraphicsWrapper& graphics,
                                bool inFullPaint, bool hot) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    const CaptionButton* record = entry ? entry->captionButtons.At(button) : nullptr;
    if (!record) {
        return;
    }
    const HWND box = entry->window;
    const BoxSize size = SizeOf(box);
    const RECT area = {static_cast<LONG>(record->rect.x), static_cast<LONG>(record->rect.y),
                       static_cast<LONG>(record->rect.x) + static_cast<LONG>(record->rect.width),
                       static_cast<LONG>(record->rect.y) + static_cast<LONG>(record->rect.height)};
    std::optional<DibCanvas> canvas;
    if (!inFullPaint) {
        canvas.emplace(entry->frameDc.get(), graphics);
        graphics.SetClipRect(static_cast<float>(area.left), static_cast<float>(area.top + 2),
                             static_cast<float>(area.right - area.left - 2),
                             static_cast<float>(area.bottom - area.top));
        if (hot) {
            PaintHotCloseButton(graphics, area);
        } else {
            PaintPlainCloseButton(graphics, size);
        }
    }
    gdiplus::ImageWrapper glyph;
    if (glyph.LoadImageFromBytes(record->glyph)) {
        // The glyph sits at the rect's left, 3 pixels below its top, and is drawn in both modes.
        graphics.DrawImage(glyph, static_cast<float>(area.left), static_cast<float>(area.top + 3));
    }
    if (inFullPaint) {
        return;
    }
    // The canvas ends before the copy, as the scope does in PaintMessageBoxFrame.
    canvas.reset();
    const base::WindowDc dc = GetWindowDcWithoutChildren(box);
    BitBlt(dc.get(), area.left, area.top, area.right - area.left, area.bottom - area.top,
           entry->frameDc.get(), area.left, area.top, SRCCOPY);
}

// The DC covers the whole window, frame included. Each visible direct child's rect, relative to
// the window, is cut from the clip.
base::WindowDc GetWindowDcWithoutChildren(HWND window) {
    base::WindowDc dc = base::WindowDc::OfWholeWindow(window);
    for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child;
         child = FindWindowExA(window, child, nullptr, nullptr)) {
        if (IsWindowVisible(child)) {
            const RECT place = GetRectRelativeTo(window, child);
            ExcludeClipRect(dc.get(), place.left, place.top, place.right, place.bottom);
        }
    }
    return dc;
}

// The point is in screen coordinates. For a window at left 100, top 50, right 400 with buttonAreaX
// 250, x from 351 to 394 and y from 54 to 70 give HTCLOSE. Any y up to 75 gives HTCAPTION. Without
// an entry, the close zone starts at the left edge.
LRESULT MessageBoxHitTest(HWND box, LPARAM screenPoint) {
    const SkinRegistryEntry* entry = FrameEntryOf(box);
    const int x = GET_X_LPARAM(screenPoint);
    const int y = GET_Y_LPARAM(screenPoint);
    const RECT place = WindowRectOf(box);
    const int areaX = entry ? entry->buttonAreaX : 0;
    if (place.left + areaX < x && x < place.right - kCloseZoneRightMargin &&
        place.top + kCloseZoneTop < y && y <= place.top + kCloseZoneBottom) {
        return HTCLOSE;
    }
    if (y <= place.top + kCaptionZoneBottom) {
        return HTCAPTION;
    }
    return HTCLIENT;
}

}  // namespace vendaxo::skin
