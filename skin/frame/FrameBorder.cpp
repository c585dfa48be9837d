#include "skin/frame/FrameBorder.h"

#include "skin/frame/FrameEntry.h"

#include "skin/core/ColourGeometry.h"
#include "skin/core/EdgeBands.h"
#include "skin/core/RoundRectPath.h"
#include "skin/core/SkinState.h"

#include "gdiplus/Wrappers.h"

#include <algorithm>
#include <vector>

namespace vendaxo::skin {
namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr int kOuterCorner = 7;
constexpr int kInnerCorner = 6;
constexpr BYTE kOuterLineAlpha = 155;
constexpr BYTE kInnerLineAlpha = 140;

// Everything of the border that is not straight lies within this many pixels of a corner.
constexpr LONG kCornerReach = kOuterCorner + 3;
// An outline of this side holds four whole corners with straight runs between them.
constexpr LONG kCornerOutlineSide = 2 * kCornerReach + 2;

// One line of the border: a rounded outline `inset` pixels inside the client edges.
struct BorderLine {
    int inset;
    int corner;
    Argb colour;
};

// Along one axis of the client area: the stretches that hold the border's corners, each
// with the shift that moves the small outline's corner onto it, and the straight run
// between them (empty when the corners cover the axis).
struct AxisSplit {
    struct CornerStretch {
        LONG from;
        LONG to;
        LONG shift;
    };
    std::vector<CornerStretch> corners;
    LONG runFrom = 0;
    LONG runTo = 0;
    LONG outlineExtent = 0;  // of the outline that the corners are stroked from

    bool HasRun() const { return runTo > runFrom; }
};

AxisSplit SplitAxis(LONG extent) {
    if (extent <= kCornerOutlineSide) {
        return {{{0, extent, 0}}, 0, 0, extent};
    }
    return {{{0, kCornerReach, 0}, {extent - kCornerReach, extent, extent - kCornerOutlineSide}},
            kCornerReach,
            extent - kCornerReach,
            kCornerOutlineSide};
}

// Each corner is stroked from the same corner of a small outline moved there. GDI+
// flattens the arcs of a path that lie far from the origin so badly that it overflows its
// stack (a window of 4500 x 4500 did), so the window's own outline is never handed to it.
void StrokeCorners(HDC frame, const AxisSplit& across, const AxisSplit& down,
                   const std::vector<BorderLine>& lines) {
    std::vector<gdiplus::GraphicsPathWrapper> outlines;
    std::vector<gdiplus::PenWrapper> pens;
    for (const BorderLine& line : lines) {
        const float inset = static_cast<float>(line.inset);
        const float width = static_cast<float>(across.outlineExtent) - 1 - 2 * inset;
        const float height = static_cast<float>(down.outlineExtent) - 1 - 2 * inset;
        outlines.emplace_back().CreatePath();
        AddRoundRectPathF(outlines.back(), inset, inset, width, height, line.corner);
        pens.emplace_back().CreatePen1(line.colour, 1.0f);
    }
    for (const AxisSplit::CornerStretch& x : across.corners) {
        for (const AxisSplit::CornerStretch& y : down.corners) {
            DrawInArea(frame, {x.from, y.from, x.to, y.to},
                       [&](gdiplus::GraphicsWrapper& graphics) {
                           graphics.TranslateWorldTransform(static_cast<float>(x.shift),
                                                            static_cast<float>(y.shift));
                           for (size_t line = 0; line < lines.size(); ++line) {
                               graphics.DrawPath(pens[line], outlines[line]);
                           }
                       });
        }
    }
}

// The straight runs between the corners, one pixel wide, filled rather than stroked.
void FillStraightRuns(HDC frame, const RECT& client, const AxisSplit& across, const AxisSplit& down,
                      const std::vector<BorderLine>& lines) {
    for (const BorderLine& line : lines) {
        std::vector<RECT> runs;
        if (across.HasRun()) {
            for (const LONG row : {LONG{line.inset}, client.bottom - 1 - line.inset}) {
                runs.push_back({across.runFrom, row, across.runTo, row + 1});
            }
        }
        if (down.HasRun()) {
            for (const LONG column : {LONG{line.inset}, client.right - 1 - line.inset}) {
                runs.push_back({column, down.runFrom, column + 1, down.runTo});
            }
        }
        gdiplus::SolidBrushWrapper brush;
        brush.CreateSolidFill(line.colour);
        for (size_t index = 0; index < runs.size(); ++index) {
            const RECT& run = runs[index];
            // A line drawn once where the outline is too thin to hold two apart.
            const bool drawnBefore =
                std::any_of(runs.begin(), runs.begin() + index,
                            [&](const RECT& other) { return EqualRect(&other, &run) != 0; });
            const bool inside = run.top >= 0 && run.bottom <= client.bottom && run.left >= 0 &&
                                run.right <= client.right;
            if (drawnBefore || !inside) {
                continue;
            }
            DrawInArea(frame, run, [&](gdiplus::GraphicsWrapper& graphics) {
                graphics.FillRectangleI(brush, run.left, run.top, run.right - run.left,
                                        run.bottom - run.top);
            });
        }
    }
}

}  // namespace

void DrawFrameBorder(int registryIndex, gdiplus::GraphicsWrapper& graphics) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    std::vector<BorderLine> lines{{0, kOuterCorner, RgbToArgb(kBlack, kOuterLineAlpha)}};
    if (!entry->shadowWindow) {
        lines.push_back({1, kInnerCorner, RgbToArgb(kWhite, kInnerLineAlpha)});
    }
    const RECT client = ClientRectOf(entry->window);
    const AxisSplit across = SplitAxis(client.right);
    const AxisSplit down = SplitAxis(client.bottom);
    graphics.Flush();
    const HDC frame = entry->frameDc.get();
    StrokeCorners(frame, across, down, lines);
    FillStraightRuns(frame, client, across, down, lines);
}

}  // namespace vendaxo::skin
