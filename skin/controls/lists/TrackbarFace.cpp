/*
 * Draws a trackbar's face with GDI+ from a TrackbarFaceState, working in channel terms: positions
 * along and across the track are turned into window coordinates by Axes, which swaps x and y for
 * vertical bars. DrawTrackbarFace paints in a fixed order, each layer over the last: frame,
 * channel, selection band, fill up to the thumb, then the thumb disc. The channel, band and fill
 * are skipped when their box has no area; the disc is always drawn.
 */
#include "skin/controls/lists/TrackbarFace.h"

#include "skin/controls/lists/PaintTools.h"
#include "skin/core/SkinState.h"

namespace vendaxo::skin {
namespace {

// The band and the fill are 2 thick and sit one pixel inside the 4-pixel channel.
constexpr int kChannelThickness = 4;
constexpr int kBandThickness = 2;

// Lays boxes given along and across the trackbar onto window axes.
class Axes {
public:
    explicit Axes(bool vertical) : vertical_(vertical) {}

    // along and across are coordinates, alongSize and acrossSize extents; a vertical bar puts
    // along on y.
    Gdiplus::RectF Box(double along, double across, double alongSize, double acrossSize) const {
        const auto f = [](double value) { return static_cast<float>(value); };
        return vertical_ ? MakeRectF(f(across), f(along), f(acrossSize), f(alongSize))
                         : MakeRectF(f(along), f(across), f(alongSize), f(acrossSize));
    }
    Gdiplus::PointF Point(double along, double across) const {
        const auto f = [](double value) { return static_cast<float>(value); };
        return vertical_ ? MakePointF(f(across), f(along)) : MakePointF(f(along), f(across));
    }

private:
    bool vertical_;
};

bool HasArea(const Gdiplus::RectF& box) {
    return box.Width > 0 && box.Height > 0;
}

gdiplus::GraphicsPathWrapper BoxRectanglePath(const Gdiplus::RectF& box) {
    return paint::Rectangle(box.X, box.Y, box.Width, box.Height);
}

int Trunc(double value) {
    return static_cast<int>(value);
}

void DrawFrame(gdiplus::GraphicsWrapper& graphics, const TrackbarFaceState& state) {
    const float w = static_cast<float>(state.width);
    const float h = static_cast<float>(state.height);
    // The outline stops a pixel short of the right and bottom edges; the shaded body is inset by
    // one more pixel.
    paint::Stroke(graphics, paint::RoundRectF(0, 0, w - 1, h - 1, 5), RgbToArgb(0, 30));
    // The shading always runs across the trackbar.
    const Gdiplus::PointF end = state.vertical ? MakePointF(w - 1, 0) : MakePointF(0, h - 1);
    paint::FillGradient(graphics, paint::RoundRectF(1, 1, w - 2, h - 2, 3),
                        {MakePointF(0, 0), end, RgbToArgb(0xFFFFFF, 160), RgbToArgb(0, 30)});
}

}  // namespace

void DrawTrackbarFace(gdiplus::GraphicsWrapper& graphics, const TrackbarFaceState& state,
                      const TrackbarFaceColours& colours) {
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
    const Axes axes(state.vertical != 0);
    const RECT& c = state.channel;
    const double length = c.right - c.left;
    const double thickness = c.bottom - c.top;
    // Centres the 4-pixel channel in the channel rectangle's across extent; top 10 and thickness
    // 20 give 18, so the channel starts at 18 and the band at 19.
    const double middle = c.top + (thickness - kChannelThickness) / 2;
    const int channelTop = Trunc(middle);
    const int bandTop = Trunc(middle + 1);
    const COLORREF accent = colours.accent.value_or(themeColour);

    if (state.framed) {
        DrawFrame(graphics, state);
    }

    const Gdiplus::RectF channel = axes.Box(c.left, channelTop, length, kChannelThickness);
    if (HasArea(channel)) {
        const gdiplus::GraphicsPathWrapper path =
            paint::RoundRectF(channel.X, channel.Y, channel.Width, channel.Height, 1);
        paint::FillSolid(graphics, path, RgbToArgb(0xFFFFFF, 200));
        paint::FillGradient(
            graphics, path,
            {axes.Point(c.left, channelTop), axes.Point(c.left, channelTop + kChannelThickness),
             RgbToArgb(colours.shade, 80), RgbToArgb(colours.shade, 60)});
        paint::Stroke(graphics, path, RgbToArgb(0, 80));
    }

    // The band is scaled by the maximum alone; without a positive maximum it has no place.
    if (state.selectionEnabled && state.maximum > 0) {
        // Maps the selection onto the channel length; the band starts 2 past start and is 3
        // shorter than span. Left 10, length 100, maximum 10, selection 2..6: start 29, span 40,
        // band 31 for 37.
        const int start =
            Trunc(c.left + static_cast<double>(state.selectionStart) * length / state.maximum - 1);
        const int span = Trunc(static_cast<double>(state.selectionEnd - state.selectionStart) *
                               length / state.maximum);
        const Gdiplus::RectF band = axes.Box(start + 2, bandTop, span - 3, kBandThickness);
        if (HasArea(band)) {
            const gdiplus::GraphicsPathWrapper path = BoxRectanglePath(band);
            paint::Stroke(graphics, path, RgbToArgb(0xFFFFFF, 150));
            paint::FillSolid(graphics, path, RgbToArgb(0xFFFFFF, 200));
        }
    }

    const int thumbStart = state.vertical ? state.thumb.top : state.thumb.left;
    const int thumbEnd = state.vertical ? state.thumb.bottom : state.thumb.right;
    const int thumbLength = thumbEnd - thumbStart;
    // Runs from the channel's start to near the thumb's middle; channel left 10 and thumb 40..50
    // give 40 - 10 - 1 + 2 = 31, so the fill starts at 11 and is 30 long.
    int filled = Trunc(thumbStart - c.left - 1 + (thumbLength - 6) / 2.0);
    // At the maximum, the fill is extended by 10 pixels toward the channel's end.
    if (state.position == state.maximum) {
        filled += 10;
    }
    const Gdiplus::RectF fill = axes.Box(c.left + 1, bandTop, filled - 1, kBandThickness);
    if (HasArea(fill)) {
        const gdiplus::GraphicsPathWrapper path = BoxRectanglePath(fill);
        paint::Stroke(graphics, path, RgbToArgb(accent, 200));
        paint::FillSolid(graphics, path, RgbToArgb(accent, 200));
    }

    const int disc = state.hot ? 12 : 10;
    // Centres the disc on the channel, offset by 2; middle 18 and disc 10 give 15, one pixel lower
    // on a horizontal bar with ticks on both sides.
    int across = Trunc(middle - disc / 2.0 + 2);
    if (!state.vertical && state.tickPlacement == kTicksBoth) {
        ++across;
    }
    // Centred on the thumb, then clamped to the channel's ends; the start check comes last, so it
    // wins when both apply.
    int along = Trunc(thumbStart + (thumbLength - disc) / 2.0);
    if (thumbEnd >= c.right) {
        along = c.right - disc + 1;
    }
    if (thumbStart <= c.left) {
        along = c.left;
    }
    const Gdiplus::RectF thumb = axes.Box(along, across, disc, disc);
    const gdiplus::GraphicsPathWrapper path =
        paint::Ellipse(thumb.X, thumb.Y, thumb.Width, thumb.Height);
    // A white base under a gradient from white to the rim colour.
    paint::FillSolid(graphics, path, RgbToArgb(0xFFFFFF));
    FillPathGradient(graphics, path, RgbToArgb(0xFFFFFF), RgbToArgb(colours.edge, 100));
    paint::Stroke(graphics, path, RgbToArgb(0, 80));
}

}  // namespace vendaxo::skin
