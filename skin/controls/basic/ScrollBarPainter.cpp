/*
 * Paints a control's scroll bars onto their overlay windows. PaintBar reads the native bar through
 * GetScrollBarInfo, builds the layout for its orientation and stores the part rectangles in the
 * control's slots. It then draws the background, thumb and both arrow buttons on a canvas of the
 * overlay before finishing it on the window. hotPart picks the part drawn hot; a disabled bar gets
 * no thumb and no hot arrow.
 */
#include "skin/controls/basic/BasicPictures.h"
#include "skin/controls/basic/ButtonFaces.h"
#include "skin/controls/basic/ControlCanvas.h"
#include "skin/controls/basic/ScrollBarRecords.h"
#include "skin/controls/basic/ScrollOverlays.h"
#include "skin/core/SkinState.h"

#include <cmath>

namespace vendaxo::skin {
namespace {

using paint::FillGradient;
using paint::FillSolid;
using paint::RoundRectF;
using paint::Stroke;

// The bar as GetScrollBarInfo tells it. The arrow size across the bar is taken from
// the bar's own width: dxyLineButton does not hold it everywhere.
struct BarState {
    float across = 0;
    float thumbStart = 0;
    float thumbEnd = 0;
    bool disabled = false;
};

BarState ReadBar(HWND control, LONG objectId, bool vertical) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    GetScrollBarInfo(control, objectId, &info);
    const RECT& bar = info.rcScrollBar;
    BarState state;
    // Across is the bar's width for a vertical bar and its height for a horizontal one.
    state.across = static_cast<float>(vertical ? bar.right - bar.left : bar.bottom - bar.top);
    // The thumb ends are offsets within the bar, as GetScrollBarInfo gives them.
    state.thumbStart = static_cast<float>(info.xyThumbTop);
    state.thumbEnd = static_cast<float>(info.xyThumbBottom);
    // Only the bar's own state entry, index 0, is read.
    state.disabled = info.rgstate[0] == STATE_SYSTEM_UNAVAILABLE;
    return state;
}

struct Box {
    float x;
    float y;
    float width;
    float height;
};

// Where one orientation puts the parts of its bar in an overlay of W x H.
struct BarLayout {
    ScrollBarParts parts;
    Box thumb;
    Gdiplus::PointF thumbGradientStart;
    Gdiplus::PointF thumbGradientEnd;
    Box firstArrow;
    Box secondArrow;
    Gdiplus::PointF firstGradientEnd;
    Gdiplus::PointF secondGradientEnd;
    base::Bytes firstPicture;
    base::Bytes secondPicture;
    // Where each arrow picture goes, from its size.
    Gdiplus::PointF (*firstPicturePlace)(float w, float h, float lb, paint::PictureSize size);
    Gdiplus::PointF (*secondPicturePlace)(float w, float h, float lb, paint::PictureSize size);
};

// Both drop the fraction toward zero. Whole gives an int for the part rectangles; Cut keeps a
// float for picture places.
int Whole(float value) {
    return static_cast<int>(value);
}

float Cut(float value) {
    return std::trunc(value);
}

BarLayout VerticalLayout(float w, float h, const BarState& bar) {
    const float lb = bar.across;
    const float length = bar.thumbEnd - bar.thumbStart;
    BarLayout layout;
    layout.parts.firstArrow = {1, 1, Whole(w) - 2, 17};
    layout.parts.secondArrow = {1, Whole(h) - 17, Whole(w) - 2, Whole(h) - 1};
    // Parts hold end coordinates: the thumb's part runs from thumbStart to thumbEnd, where the Box
    // below gives length - 1 as its height.
    layout.parts.thumb = {1, Whole(bar.thumbStart), Whole(lb) + 1, Whole(bar.thumbEnd)};
    // Example: w 17, lb 17 and a thumb from 20 to 60 give x 1, width 14, y 20, height 39.
    layout.thumb = {(w - lb) / 2 + 1, bar.thumbStart, lb - 3, length - 1};
    layout.thumbGradientStart = {1, bar.thumbStart};
    // The thumb's gradient runs across the bar, from x 1 to lb - 2.
    layout.thumbGradientEnd = {lb - 2, bar.thumbStart};
    layout.firstArrow = {1, 1, lb - 3, 15};
    layout.secondArrow = {1, h - 17, lb - 3, 15};
    layout.firstGradientEnd = {lb - 2, 1};
    layout.secondGradientEnd = {lb - 2, h - 17};
    layout.firstPicture = ScrollUpArrowPicture();
    layout.secondPicture = ScrollDownArrowPicture();
    layout.firstPicturePlace = [](float, float, float lb, paint::PictureSize size) {
        // Example: lb 17 and a 7 by 4 arrow give x trunc(5) = 5 and y trunc(5.5 + 2) = 7.
        return Gdiplus::PointF(Cut((lb - size.width) / 2), Cut((15 - size.height) / 2 + 2));
    };
    layout.secondPicturePlace = [](float, float h, float lb, paint::PictureSize size) {
        // With h 200 and the same picture, y is trunc(185 + 5.5) = 190.
        return Gdiplus::PointF(Cut((lb - size.width) / 2), Cut(h - 15 + (15 - size.height) / 2));
    };
    return layout;
}

BarLayout HorizontalLayout(float w, float h, const BarState& bar) {
    const float lb = bar.across;
    const float length = bar.thumbEnd - bar.thumbStart;
    BarLayout layout;
    layout.parts.firstArrow = {1, 1, 17, Whole(h) - 2};
    layout.parts.secondArrow = {Whole(w) - 17, 1, Whole(w) - 4, Whole(h) - 1};
    layout.parts.thumb = {Whole(bar.thumbStart), 1, Whole(bar.thumbEnd), Whole(lb) + 1};
    layout.thumb = {bar.thumbStart, (h - lb) / 2 + 1, length - 1, lb - 3};
    layout.thumbGradientStart = {bar.thumbStart, 1};
    layout.thumbGradientEnd = {bar.thumbStart, lb - 2};
    layout.firstArrow = {1, 1, 15, lb - 3};
    layout.secondArrow = {w - 17, 1, 15, lb - 3};
    layout.firstGradientEnd = {1, lb - 2};
    layout.secondGradientEnd = {w - 17, lb - 2};
    layout.firstPicture = ScrollLeftArrowPicture();
    layout.secondPicture = ScrollRightArrowPicture();
    layout.firstPicturePlace = [](float, float, float lb, paint::PictureSize size) {
        // Example: lb 17 and a 4 by 7 arrow give x trunc(5.5 + 1) = 6 and y 5.
        return Gdiplus::PointF(Cut((15 - size.width) / 2 + 1), Cut((lb - size.height) / 2));
    };
    layout.secondPicturePlace = [](float w, float, float lb, paint::PictureSize size) {
        return Gdiplus::PointF(Cut(w - 17 + (15 - size.width) / 2 + 1),
                               Cut((lb - size.height) / 2));
    };
    return layout;
}

paint::GraphicsPathWrapper Rounded(const Box& box, int corner) {
    return RoundRectF(box.x, box.y, box.width, box.height, corner);
}

void DrawThumb(paint::GraphicsWrapper& g, const BarLayout& layout, bool hot) {
    const paint::GraphicsPathWrapper thumb = Rounded(layout.thumb, 2);
    const Gdiplus::PointF from = layout.thumbGradientStart;
    const Gdiplus::PointF to = layout.thumbGradientEnd;
    // Hot: a white base under a theme gradient from alpha 20 to 80. Otherwise: a white-to-theme
    // layer and a clear-to-white layer. Both get a faint black outline.
    if (hot) {
        FillSolid(g, thumb, White(100));
        FillGradient(g, thumb, {from, to, RgbToArgb(themeColour, 20), RgbToArgb(themeColour, 80)});
    } else {
        FillGradient(g, thumb, {from, to, White(50), RgbToArgb(themeColour, 50)});
        FillGradient(g, thumb, {from, to, White(0), White(150)});
    }
    Stroke(g, thumb, Black(60));
}

// An arrow button, its hot look (gradient from its corner to `gradientEnd`) and its
// picture at `place`.
void DrawArrow(paint::GraphicsWrapper& g, const Box& shape, Gdiplus::PointF gradientEnd, bool hot,
               const paint::Picture& picture, Gdiplus::PointF place) {
    const paint::GraphicsPathWrapper button = Rounded(shape, 1);
    // The hot look adds a theme gradient from the button's corner and a darker outline, under the
    // faint outline that every button gets.
    if (hot) {
        FillSolid(g, button, White(180));
        FillGradient(g, button,
                     {{shape.x, shape.y},
                      gradientEnd,
                      RgbToArgb(themeColour, 20),
                      RgbToArgb(themeColour, 80)});
        Stroke(g, button, Black(80));
    }
    Stroke(g, button, Black(30));
    // The picture is drawn at its own size.
    picture.Draw(g, place.X, place.Y);
}

void PaintBar(HWND control, int hotPart, bool vertical) {
    const ScrollBarSlots slots = ScrollBarSlotsOf(control);
    // With no slots, or no overlay for this orientation, nothing is painted.
    if (!slots) {
        return;
    }
    const HWND overlay = vertical ? *slots.verticalOverlay : *slots.horizontalOverlay;
    if (!overlay) {
        return;
    }
    const BarState bar = ReadBar(control, vertical ? OBJID_VSCROLL : OBJID_HSCROLL, vertical);
    // Only a vertical bar is checked: if it is under 1 pixel across, or its thumb is under 1 pixel
    // long, nothing is painted.
    if (vertical && (bar.across < 1 || bar.thumbEnd - bar.thumbStart < 1)) {
        return;
    }
    RECT overlayRect{};
    // The overlay's size comes from its window rectangle; the canvas starts at its origin.
    GetWindowRect(overlay, &overlayRect);
    const float w = static_cast<float>(overlayRect.right - overlayRect.left);
    const float h = static_cast<float>(overlayRect.bottom - overlayRect.top);
    ControlCanvas canvas(overlay, {0, 0, Whole(w), Whole(h)});
    if (!canvas) {
        return;
    }
    paint::GraphicsWrapper& g = canvas.graphics();
    g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
    g.SetCompositingQuality(Gdiplus::CompositingQualityGammaCorrected);

    // The part rectangles are stored in the control's slots before any drawing.
    const BarLayout layout = vertical ? VerticalLayout(w, h, bar) : HorizontalLayout(w, h, bar);
    *(vertical ? slots.verticalParts : slots.horizontalParts) = layout.parts;

    // A white base at defaultBackgroundAlpha, then a white gradient from left to right, alpha 40
    // to 80, in both orientations.
    paint::FillRectSolid(g, 0, 0, w, h, White(static_cast<BYTE>(defaultBackgroundAlpha)));
    FillGradient(g, paint::Rectangle(0, 0, w, h), {{0, 0}, {w, 0}, White(40), White(80)});
    if (!bar.disabled) {
        DrawThumb(g, layout, hotPart == kThumbPart);
    }
    // Arrow pictures are drawn even on a disabled bar; only their hot look is dropped.
    const paint::Picture first(layout.firstPicture);
    DrawArrow(g, layout.firstArrow, layout.firstGradientEnd,
              hotPart == kFirstArrowPart && !bar.disabled, first,
              layout.firstPicturePlace(w, h, bar.across, first.size()));
    const paint::Picture second(layout.secondPicture);
    DrawArrow(g, layout.secondArrow, layout.secondGradientEnd,
              hotPart == kSecondArrowPart && !bar.disabled, second,
              layout.secondPicturePlace(w, h, bar.across, second.size()));
    canvas.FinishOnWindow();
}

}  // namespace

// hotPart is compared against kThumbPart, kFirstArrowPart and kSecondArrowPart.
void PaintVScrollBar(HWND control, int hotPart) {
    PaintBar(control, hotPart, true);
}

void PaintHScrollBar(HWND control, int hotPart) {
    PaintBar(control, hotPart, false);
}

}  // namespace vendaxo::skin
