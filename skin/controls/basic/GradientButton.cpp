/*
 * Paints gradient push buttons with GDI+. PaintGradientButton builds a canvas for the button's
 * record and hands it a looks string with a drawing callback, then copies the result into the
 * owner's cache and the target DC. DrawButton lays an optional nine-part face under DrawFace,
 * which picks its layers by state, and then DrawCaption places the picture and caption. Each layer
 * has two forms: one washes inside the nine-part picture's inset and draws one of its state
 * pictures, the other uses rounded rectangles and outlines.
 */
#include "skin/controls/basic/ButtonFaces.h"
#include "skin/controls/basic/ButtonStates.h"
#include "skin/controls/basic/ControlCanvas.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/PushButtonPainters.h"
#include "skin/core/PictureMemo.h"
#include "skin/core/SkinState.h"

#include <algorithm>
#include <cmath>

namespace vendaxo::skin {
namespace {

using paint::FillGradient;
using paint::RoundRect;
using paint::RoundRectF;
using paint::Stroke;

// Lets FitBeside treat a picture height within this margin of the limit as fitting.
constexpr float kSizeTolerance = 1e-7f;
// Passed as the corner argument of AddPathRoundRect for the disabled frame outline.
constexpr int kFramePercent = 8;

// The nine-part picture's gloss and washes sit inside its inset.
paint::GraphicsPathWrapper InsetPath(const FaceBox& b, const NinePartFace& nine) {
    // Example: inset 3 and corner 4 on a box at (0, 0) of 80 by 24 gives a path at (2, 2) of 75 by
    // 19 with corner 4.
    return RoundRect(b.x + nine.inset - 1, b.y + nine.inset - 1, b.w - nine.inset - 2,
                     b.h - nine.inset - 2, nine.cornerSize);
}

void SmoothEdges(paint::GraphicsWrapper& g) {
    // Only the nine-part forms set these modes here; the plain forms draw with whatever the canvas
    // already has.
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
}

// A thin dark outline with a white line inside it.
void DrawOutlines(paint::GraphicsWrapper& g, const FaceBox& b) {
    // The white line sits one pixel inside the dark one and is two pixels narrower on each axis;
    // both have corner 5.
    Stroke(g, RoundRectF(b.x, b.y, b.w - 2, b.h - 2, 5), Black(60));
    Stroke(g, RoundRectF(b.x + 1, b.y + 1, b.w - 4, b.h - 4, 5), White(120));
}

void DrawDisabledFace(paint::GraphicsWrapper& g, const FaceBox& b, const ButtonItem& item,
                      const NinePartFace* nine) {
    // Grey at alpha 50 fading to clear white from the top of the box down.
    const Argb grey = RgbToArgb(0x808080, 50);
    if (nine) {
        SmoothEdges(g);
        // This wash reaches three pixels further on each axis than InsetPath does, before the
        // disabled picture (state 4) covers it.
        FillGradient(g,
                     RoundRectF(b.x + nine->inset - 1, b.y + nine->inset - 1, b.w - nine->inset + 1,
                                b.h - nine->inset + 1, nine->cornerSize),
                     Vertical(b.x, b.y, b.y + b.h, grey, White(0)));
        nine->image->DrawState4(g);
        return;
    }
    // This gradient runs from y 1 to b.h rather than from b.y, so it is fixed to the canvas top.
    FillGradient(g, RoundRectF(b.x + 2, b.y + 2, b.w - 6, b.h - 6, 5),
                 Vertical(1, 1, b.h, grey, White(0)));
    // Only a framed, disabled button without a nine-part picture gets this darker outline.
    if (item.framed) {
        paint::GraphicsPathWrapper frame;
        frame.CreatePath();
        frame.AddPathRoundRect(b.x, b.y, b.w - 2, b.h - 2, kFramePercent);
        Stroke(g, frame, Black(150));
    }
}

void DrawHotLayer(paint::GraphicsWrapper& g, const FaceBox& b, const NinePartFace* nine) {
    if (nine) {
        SmoothEdges(g);
        FillGradient(g, InsetPath(b, *nine), Vertical(b.x, b.y, b.y + b.h, White(50), Black(10)));
        nine->image->DrawState2(g);
        return;
    }
    FillGradient(g, RoundRectF(b.x + 2, b.y + 1, b.w - 5, b.h - 4, 2),
                 Vertical(b.x + 1, b.y + 1, b.y + b.h - 4, White(50), White(40)));
    // A shine line three pixels above the bottom: clear at both ends, white in the middle.
    gdiplus::LinearGradientBrushWrapper shine;
    // With the blend at 0.5 and 1.0, the line is clear at both ends and fully white at its middle.
    // It is drawn two pixels wide at b.h - 3, which is measured from the canvas top and not from
    // b.y.
    shine.CreateLineBrush({b.x + 1, b.y + 1}, {b.w - 1, b.y + 1}, White(0), White(255));
    shine.SetLineLinearBlend(0.5f, 1.0f);
    gdiplus::PenWrapper pen;
    pen.CreatePen2(shine, 2);
    paint::GraphicsPathWrapper line;
    line.CreatePath();
    line.AddPathLine(b.x + 1, b.h - 3, b.w - 1, b.h - 3);
    g.DrawPath(pen, line);
}

void DrawFocusLayer(paint::GraphicsWrapper& g, const FaceBox& b, bool hot,
                    const NinePartFace* nine) {
    if (nine) {
        // The wash is clipped to the inset path, and the clip is dropped before the state picture
        // so that its edges are drawn whole. A hot button shows state 2; a button that only has
        // the focus shows state 3.
        const paint::GraphicsPathWrapper inner = InsetPath(b, *nine);
        g.SetClipPath(inner);
        FillGradient(g, inner, Vertical(b.x, b.y, b.y + b.h, White(160), White(50)));
        g.ResetClip();
        if (hot) {
            nine->image->DrawState2(g);
        } else {
            nine->image->DrawState3(g);
        }
        return;
    }
    FillGradient(g, RoundRectF(b.x + 2, b.y + 2, b.w - 5, b.h - 5, 2),
                 Vertical(2, 3, b.h, White(60), White(50)));
    DrawOutlines(g, b);
}

// A disabled state excludes every other layer. Example: hot and focused gives the hot layer, then
// the focus layer with hot true; focus alone gives only the focus layer; neither gives state 1 or
// the outlines when framed, and nothing when unframed.
void DrawFace(paint::GraphicsWrapper& g, const FaceBox& b, int state, const ButtonItem& item,
              const NinePartFace* nine) {
    if (HasState(state, kDisabledState)) {
        DrawDisabledFace(g, b, item, nine);
        return;
    }
    const bool hot = HasState(state, kHotState);
    if (hot) {
        DrawHotLayer(g, b, nine);
    }
    if (hot || HasState(state, kFocusState)) {
        DrawFocusLayer(g, b, hot, nine);
        return;
    }
    if (!item.framed) {
        return;
    }
    if (nine) {
        nine->image->DrawState1(g);
    } else {
        DrawOutlines(g, b);
    }
}

// The caption, plain or with its glow, on one line.
class CaptionWriter {
public:
    // Fixes the item and one colour for both colour arguments. The same box is passed for the
    // plain and the glow caption, with pixel font units and no wrapping of the glow.
    CaptionWriter(paint::GraphicsWrapper& g, const ButtonItem& item, COLORREF colour)
        : g_(g), item_(item), colour_(colour) {}

    void Write(const Gdiplus::RectF& box, int alignment, int lineAlignment,
               std::optional<int> trimming = std::nullopt) {
        CaptionLook look;
        look.alignment = alignment;
        look.lineAlignment = lineAlignment;
        look.plainFontUnit = Gdiplus::UnitPixel;
        look.glowWraps = false;
        look.trimming = trimming;
        DrawButtonCaption(g_, item_, colour_, colour_, box, box, look);
    }

private:
    paint::GraphicsWrapper& g_;
    const ButtonItem& item_;
    COLORREF colour_;
};

// The drawn size of a picture beside the caption: it keeps its own size unless it is
// taller than the button less 8 pixels, when it shrinks to that height with its shape.
paint::PictureSize FitBeside(paint::PictureSize own, float buttonHeight) {
    // Example: a 32 by 48 picture in a button 30 high becomes 22 high and trunc(22 * 32 / 48) = 14
    // wide. A square picture takes the new height as its width, and a button less than 8 high
    // clamps the height to 0.
    if (own.height <= 0 || own.height - (buttonHeight - 8) <= kSizeTolerance) {
        return own;
    }
    const float height = std::max(0.0f, std::trunc(buttonHeight - 8));
    const float width =
        own.width == own.height ? height : std::trunc(height * (own.width / own.height));
    return {width, height};
}

void DrawPictureBesideCaption(paint::GraphicsWrapper& g, HWND window, const FaceBox& b,
                              const ButtonItem& item, CaptionWriter& caption) {
    const paint::Picture picture(item.image);
    const paint::PictureSize drawn = FitBeside(picture.size(), b.h);
    // Without a caption the picture is centred. With one, it sits at x 3, centred on y one pixel
    // higher.
    if (item.caption.empty()) {
        picture.Draw(g, (b.w - drawn.width) / 2, (b.h - drawn.height) / 2, drawn.width,
                     drawn.height);
    } else {
        picture.Draw(g, 3, (b.h - drawn.height) / 2 - 1, drawn.width, drawn.height);
    }
    RECT client{};
    GetClientRect(window, &client);
    // A glow caption starts one pixel higher. The caption box starts 2 pixels after the picture's
    // right edge (3 + width), and stops 2 pixels short of the client's right edge.
    const float top = IsGlowColour(item.glowColour) ? 1.0f : 2.0f;
    caption.Write(MakeRectF(drawn.width + 5, top, client.right - drawn.width - 7,
                            static_cast<float>(client.bottom) - 2),
                  paint::kNearAlignment, paint::kCentreAlignment);
}

void DrawPictureAboveCaption(paint::GraphicsWrapper& g, const FaceBox& b, const ButtonItem& item,
                             CaptionWriter& caption) {
    const paint::Picture picture(item.image);
    // Example: a box 60 high with font size 12 gives side trunc((60 - 12 - 2) * 0.8) = 36, a top
    // of 3 and a caption box from y 41, centred across and cut with an ellipsis.
    const float side = std::max(0.0f, std::trunc((b.h - item.fontSize - 2) * 0.8f));
    const float top = b.h * 0.05f;
    picture.Draw(g, (b.w - side) / 2, top, side, side);
    caption.Write(MakeRectF(0, side + top + 2, b.w, b.h - side), paint::kCentreAlignment,
                  paint::kNearAlignment, paint::kEllipsisCharacterTrimming);
}

void DrawCaption(paint::GraphicsWrapper& g, HWND window, const FaceBox& b, const ButtonItem& item) {
    CaptionWriter caption(g, item, CaptionColourOf(window));
    // Without the horizontal layout the picture always goes above the caption; the horizontal
    // layout centres a caption on the whole box when there is no image, and puts the picture
    // beside it otherwise.
    if (!item.horizontalLayout) {
        DrawPictureAboveCaption(g, b, item, caption);
    } else if (item.image.empty()) {
        caption.Write(MakeRectF(0, 0, b.w, b.h), paint::kCentreAlignment, paint::kCentreAlignment);
    } else {
        DrawPictureBesideCaption(g, window, b, item, caption);
    }
}

// Everything of the button that its picture is drawn from, besides its background.
std::string LooksOf(const ButtonItem& item, int state, const RECT& rect, COLORREF captionColour) {
    // The global themeColour is included with the item's fields, so a theme change gives a
    // different string. A nine-part picture is identified by its load number, or by -1 when there
    // is none.
    return Looks()
        .Add(state)
        .Add(rect.left)
        .Add(rect.top)
        .Add(rect.right)
        .Add(rect.bottom)
        .Add(captionColour)
        .Add(themeColour)
        .Add(item.horizontalLayout)
        .Add(item.framed)
        .Add(item.glowColour)
        .Add(item.fontName)
        .Add(item.fontSize)
        .Add(item.fontStyle)
        .Add(item.caption)
        .Add(item.image)
        .Add(item.hasNinePartImage ? static_cast<long long>(item.ninePartImage.LoadNumber()) : -1)
        .text();
}

void DrawButton(paint::GraphicsWrapper& g, HWND window, int state, const RECT& rect,
                ButtonItem& item) {
    const FaceBox b = FaceBoxOf(rect);
    std::optional<NinePartFace> nine;
    if (item.hasNinePartImage) {
        // A framed nine-part button gets a base wash inside the inset before the state layers go
        // over it.
        nine = PrepareNinePartFace(item.ninePartImage, b);
        if (item.framed) {
            FillGradient(g, InsetPath(b, *nine),
                         Vertical(b.x, b.y, b.y + b.h, White(100), Black(10)));
        }
    }
    DrawFace(g, b, state, item, nine ? &*nine : nullptr);
    DrawCaption(g, window, b, item);
}

}  // namespace

// Does nothing without a button record or a usable canvas; the owner's cache is filled before the
// caller's DC.
void PaintGradientButton(HWND window, HDC dc, int state, const RECT& rect) {
    ButtonItem* item = ButtonItemOf(window);
    if (!item) {
        return;
    }
    ControlCanvas canvas(window, rect);
    if (!canvas) {
        return;
    }
    const std::string looks = LooksOf(*item, state, rect, CaptionColourOf(window));
    // Every input that DrawButton reads is in `looks`, kept with the item's keptPicture, and that
    // is what allows a kept picture to stand for a fresh drawing.
    canvas.DrawOrRecall(item->keptPicture, looks, [&](paint::GraphicsWrapper& g) {
        DrawButton(g, window, state, rect, *item);
    });
    canvas.CopyToCache();
    canvas.CopyTo(dc);
}

}  // namespace vendaxo::skin
