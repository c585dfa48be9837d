/*
 * Works out where a progress bar's fill lies and draws the bar with GDI+: a doubly outlined,
 * shaded rounded track, then the fill clipped to its own rounded path. FillGeometryOf serves both
 * the drawing and ProgressFillBox, so a caller measuring the fill gets the same box that is
 * painted.
 */
#include "skin/controls/lists/ProgressBarFace.h"

#include "skin/controls/lists/PaintTools.h"

namespace vendaxo::skin {
namespace {

struct FillGeometry {
    Gdiplus::RectF box;
    Gdiplus::PointF from;
    Gdiplus::PointF to;
};

FillGeometry FillGeometryOf(const ProgressBarFaceState& state) {
    const int range = state.high - state.low;
    // A zero range would divide by zero; the empty geometry has a zero box, which the drawing
    // skips. A position below low gives a negative length and is skipped the same way.
    if (range == 0) {
        return {};
    }
    const float w = static_cast<float>(state.width);
    const float h = static_cast<float>(state.height);
    const double along = state.vertical ? state.height : state.width;
    // Pixels per unit times units above low, e.g. a 200-pixel-wide bar, range 0..100, position 37:
    // 200 / 100 * 37 = 74, then truncated to whole pixels.
    const double filled = along / range * (state.position - state.low);
    const float length = static_cast<float>(static_cast<int>(filled));
    if (!state.vertical) {
        return {MakeRectF(0, 1, length - 2, h - 2), MakePointF(0, 0), MakePointF(0, h - 1)};
    }
    // A vertical fill grows from the bottom: its top edge sits `filled` pixels above the bar's
    // bottom, and its gradient runs across the bar instead of down it.
    const float top = static_cast<float>(static_cast<int>(state.height - filled));
    return {MakeRectF(0, top + 1, w - 2, length - 2), MakePointF(0, top), MakePointF(w - 1, top)};
}

}  // namespace

Gdiplus::RectF ProgressFillBox(const ProgressBarFaceState& state) {
    return FillGeometryOf(state).box;
}

void DrawProgressBarFace(gdiplus::GraphicsWrapper& graphics, const ProgressBarFaceState& state) {
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
    const float w = static_cast<float>(state.width);
    const float h = static_cast<float>(state.height);

    const gdiplus::GraphicsPathWrapper outline = paint::RoundRectF(0, 0, w - 1, h - 1, 5);
    paint::Stroke(graphics, outline, RgbToArgb(0xFFFFFF, 160));
    paint::Stroke(graphics, outline, RgbToArgb(state.frameColour, 120));
    const Gdiplus::PointF shadeEnd = state.vertical ? MakePointF(w - 1, 0) : MakePointF(0, h - 1);
    paint::FillGradient(graphics, paint::RoundRectF(1, 1, w - 3, h - 3, 3),
                        {MakePointF(0, 0), shadeEnd, RgbToArgb(0xFFFFFF, 160), RgbToArgb(0, 30)});

    const FillGeometry fill = FillGeometryOf(state);
    if (fill.box.Width <= 0 || fill.box.Height <= 0) {
        return;
    }
    const gdiplus::GraphicsPathWrapper path =
        paint::RoundRectF(fill.box.X, fill.box.Y, fill.box.Width, fill.box.Height, 3);
    // The clip keeps the antialiased gradient inside the rounded fill; ResetClip leaves the
    // graphics unclipped again for the caller.
    graphics.SetClipPath(path);
    paint::FillGradient(
        graphics, path,
        {fill.from, fill.to, RgbToArgb(0xFFFFFF, 100), RgbToArgb(state.fillColour, 220)});
    graphics.ResetClip();
}

}  // namespace vendaxo::skin
