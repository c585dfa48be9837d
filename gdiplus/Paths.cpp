/*
 * Wraps a GDI+ graphics path. Nearly every method passes typedHandle() to one flat GDI+ call and
 * records the status with StoreStatus; getters go through Query, and the create calls and
 * ClonePath go through YieldInto, which stores a new handle in a wrapper. The Add calls build
 * figures, the Close calls finish them, and TransformPath, FlattenPath, WidenPath,
 * WindingModeOutline and WarpPath reshape the path in place. Array reads take their size from
 * GetPointCount and check its status in lastGdiplusStatus, unless the caller passes a count. Int
 * fill, warp and style arguments go to GDI+ without range checks.
 */
#include "gdiplus/BrushesAndPens.h"
#include "gdiplus/Graphics.h"
#include "gdiplus/Paths.h"
#include "gdiplus/RegionsAndMatrices.h"
#include "gdiplus/Text.h"
#include "gdiplus/detail/CallRules.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vendaxo::gdiplus {

using namespace Gdiplus::DllExports;
using detail::CountOf;
using detail::DataOrNull;
using detail::Query;
using detail::YieldInto;

namespace {

// The int is cast to Gdiplus::FillMode without a range check; every fill mode argument in this
// file passes through here.
Gdiplus::FillMode Fill(int fillMode) {
    return static_cast<Gdiplus::FillMode>(fillMode);
}

// A null pointer gives length 0, so the string calls hand GDI+ a null text with zero length
// instead of calling lstrlenW on null.
INT LengthOf(const wchar_t* text) {
    return text ? lstrlenW(text) : 0;
}

// Reads `count` elements (GDI+ is asked for the count when none is given) into `elements`.
template <typename Element, typename FillCall>
bool ReadPathArray(const GraphicsPathWrapper& path, std::vector<Element>& elements,
                   std::optional<int> count, FillCall&& fill) {
    int wanted = 0;
    // A given count wins, and negative counts are raised to 0: a count of -3 asks GDI+ for 0
    // elements.
    if (count) {
        wanted = std::max(*count, 0);
    } else {
        // Without a count, the path's own size is used. A failed count query or an empty path
        // returns false before elements is touched or GDI+ is asked for the array.
        wanted = path.GetPointCount();
        if (lastGdiplusStatus != Gdiplus::Ok || wanted == 0) {
            return false;
        }
    }
    // elements is resized to exactly wanted and value-initialised, so a read that GDI+ rejects
    // still leaves wanted zeroed elements behind.
    elements.assign(static_cast<std::size_t>(wanted), Element{});
    return StoreStatus(fill(DataOrNull(elements), wanted));
}

}  // namespace

// The clone lands in a fresh wrapper through ClonePath, whose bool Copy does not return.
GraphicsPathWrapper GraphicsPathWrapper::Copy() const {
    GraphicsPathWrapper copy;
    ClonePath(copy);
    return copy;
}

// YieldInto lets GDI+ write the new path handle into this wrapper.
bool GraphicsPathWrapper::CreatePath(int fillMode) {
    return YieldInto<Gdiplus::GpPath>(
        *this, [&](Gdiplus::GpPath** path) { return GdipCreatePath(Fill(fillMode), path); });
}

bool GraphicsPathWrapper::CreatePath2(const std::vector<PointF>& points, const Bytes& types,
                                      int fillMode) {
    // GDI+ is given CountOf(points) as the count for both arrays. The pair is therefore checked by
    // detail::RefuseShorter first, and nothing is created when it refuses.
    if (detail::RefuseShorter(points, types)) {
        return false;
    }
    return YieldInto<Gdiplus::GpPath>(*this, [&](Gdiplus::GpPath** path) {
        return GdipCreatePath2(DataOrNull(points), DataOrNull(types), CountOf(points),
                               Fill(fillMode), path);
    });
}

// Integer-point form of CreatePath2, with the same check.
bool GraphicsPathWrapper::CreatePath2I(const std::vector<Point>& points, const Bytes& types,
                                       int fillMode) {
    if (detail::RefuseShorter(points, types)) {
        return false;
    }
    return YieldInto<Gdiplus::GpPath>(*this, [&](Gdiplus::GpPath** path) {
        return GdipCreatePath2I(DataOrNull(points), DataOrNull(types), CountOf(points),
                                Fill(fillMode), path);
    });
}

// The clone goes into receiver, not into this wrapper; this path is only read.
bool GraphicsPathWrapper::ClonePath(GraphicsPathWrapper& receiver) const {
    return YieldInto<Gdiplus::GpPath>(
        receiver, [&](Gdiplus::GpPath** clone) { return GdipClonePath(typedHandle(), clone); });
}

// Empties the path of all its points and figures.
bool GraphicsPathWrapper::ResetPath() {
    return StoreStatus(GdipResetPath(typedHandle()));
}

// The GDI+ fill mode comes back as a plain int, matching what SetPathFillMode takes.
int GraphicsPathWrapper::GetPathFillMode() const {
    return Query<Gdiplus::FillMode>(
        [&](Gdiplus::FillMode* mode) { return GdipGetPathFillMode(typedHandle(), mode); });
}

bool GraphicsPathWrapper::SetPathFillMode(int fillMode) {
    return StoreStatus(GdipSetPathFillMode(typedHandle(), Fill(fillMode)));
}

bool GraphicsPathWrapper::GetPathData(PathData& data) const {
    // The count sizes both buffers; a failed count query returns false and leaves data as it was.
    const INT count = GetPointCount();
    if (lastGdiplusStatus != Gdiplus::Ok) {
        return false;
    }
    // Points and types are resized before the empty check, so an empty path leaves data with empty
    // vectors and returns false, and data.count is not touched.
    data.points.assign(static_cast<std::size_t>(std::max(count, 0)), PointF());
    data.types.assign(data.points.size(), 0);
    if (count <= 0) {
        return false;
    }
    Gdiplus::PathData native;
    // native.Count tells GDI+ how many entries each buffer holds.
    native.Count = count;
    // These buffers come from Alloc and go back through Free, not new and delete[].
    native.Points = static_cast<PointF*>(Alloc(sizeof(PointF) * data.points.size()));
    native.Types = static_cast<BYTE*>(Alloc(data.types.size()));
    // GDI+ is called only when both allocations succeeded; a null buffer makes ok false and skips
    // the call.
    const bool ok = native.Points && native.Types &&
                    StoreStatus(GdipGetPathData(typedHandle(),
                                                reinterpret_cast<Gdiplus::GpPathData*>(&native)));
    // On failure, data keeps the zeroed vectors sized above and data.count stays unchanged; the
    // buffers below are freed in either case.
    if (ok) {
        data.count = native.Count;
        // Only as many entries as both GDI+'s count and the vectors allow are copied. With 5 slots
        // and a reported count of 5, all 5 are copied; a negative reported count copies none.
        const auto copied =
            std::min(static_cast<std::size_t>(std::max(native.Count, 0)), data.points.size());
        std::copy(native.Points, native.Points + copied, data.points.begin());
        std::copy(native.Types, native.Types + copied, data.types.begin());
    }
    // The buffers are GDI+'s; the block must not free them again with delete[].
    Free(std::exchange(native.Points, nullptr));
    Free(std::exchange(native.Types, nullptr));
    return ok;
}

bool GraphicsPathWrapper::GetPathTypes(Bytes& types, std::optional<int> count) const {
    // Types, float points and integer points all share ReadPathArray; only the GDI+ fill call
    // differs.
    return ReadPathArray(*this, types, count, [&](BYTE* values, INT wanted) {
        return GdipGetPathTypes(typedHandle(), values, wanted);
    });
}

bool GraphicsPathWrapper::GetPathPoints(std::vector<PointF>& points,
                                        std::optional<int> count) const {
    return ReadPathArray(*this, points, count, [&](PointF* values, INT wanted) {
        return GdipGetPathPoints(typedHandle(), values, wanted);
    });
}

bool GraphicsPathWrapper::GetPathPointsI(std::vector<Point>& points,
                                         std::optional<int> count) const {
    return ReadPathArray(*this, points, count, [&](Point* values, INT wanted) {
        return GdipGetPathPointsI(typedHandle(), values, wanted);
    });
}

// Starts a new figure without closing the current one, so the next Add call does not connect to
// the last point.
bool GraphicsPathWrapper::StartPathFigure() {
    return StoreStatus(GdipStartPathFigure(typedHandle()));
}

// Closes the current figure by joining its last point to its first; ClosePathFigures below closes
// every figure in the path.
bool GraphicsPathWrapper::ClosePathFigure() {
    return StoreStatus(GdipClosePathFigure(typedHandle()));
}

bool GraphicsPathWrapper::ClosePathFigures() {
    return StoreStatus(GdipClosePathFigures(typedHandle()));
}

// Markers split the path into sections; ClearPathMarkers removes all of them.
bool GraphicsPathWrapper::SetPathMarker() {
    return StoreStatus(GdipSetPathMarker(typedHandle()));
}

bool GraphicsPathWrapper::ClearPathMarkers() {
    return StoreStatus(GdipClearPathMarkers(typedHandle()));
}

bool GraphicsPathWrapper::ReversePath() {
    return StoreStatus(GdipReversePath(typedHandle()));
}

// Last point of the path, read through Query.
PointF GraphicsPathWrapper::GetPathLastPoint() const {
    return Query<PointF>([&](PointF* point) { return GdipGetPathLastPoint(typedHandle(), point); });
}

bool GraphicsPathWrapper::AddPathLine(float x1, float y1, float x2, float y2) {
    return StoreStatus(GdipAddPathLine(typedHandle(), x1, y1, x2, y2));
}

bool GraphicsPathWrapper::AddPathLineI(int x1, int y1, int x2, int y2) {
    return StoreStatus(GdipAddPathLineI(typedHandle(), x1, y1, x2, y2));
}

// Adds a polyline of connected segments through the points in vector order.
bool GraphicsPathWrapper::AddPathLine2(const std::vector<PointF>& points) {
    return StoreStatus(GdipAddPathLine2(typedHandle(), DataOrNull(points), CountOf(points)));
}

bool GraphicsPathWrapper::AddPathLine2I(const std::vector<Point>& points) {
    return StoreStatus(GdipAddPathLine2I(typedHandle(), DataOrNull(points), CountOf(points)));
}

// The arc follows the ellipse bounded by x, y, width and height, starting at startAngle and
// running through sweepAngle degrees, clockwise from the x axis.
bool GraphicsPathWrapper::AddPathArc(float x, float y, float width, float height, float startAngle,
                                     float sweepAngle) {
    return StoreStatus(GdipAddPathArc(typedHandle(), x, y, width, height, startAngle, sweepAngle));
}

bool GraphicsPathWrapper::AddPathArcI(int x, int y, int width, int height, float startAngle,
                                      float sweepAngle) {
    return StoreStatus(GdipAddPathArcI(typedHandle(), x, y, width, height, startAngle, sweepAngle));
}

// The four points are the start, two control points and the end of one cubic Bezier.
bool GraphicsPathWrapper::AddPathBezier(float x1, float y1, float x2, float y2, float x3, float y3,
                                        float x4, float y4) {
    return StoreStatus(GdipAddPathBezier(typedHandle(), x1, y1, x2, y2, x3, y3, x4, y4));
}

bool GraphicsPathWrapper::AddPathBezierI(int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                                         int y4) {
    return StoreStatus(GdipAddPathBezierI(typedHandle(), x1, y1, x2, y2, x3, y3, x4, y4));
}

// The points form 3n+1 entries: the first segment uses four points, and each further segment uses
// three, starting from the previous end.
bool GraphicsPathWrapper::AddPathBeziers(const std::vector<PointF>& points) {
    return StoreStatus(GdipAddPathBeziers(typedHandle(), DataOrNull(points), CountOf(points)));
}

bool GraphicsPathWrapper::AddPathBeziersI(const std::vector<Point>& points) {
    return StoreStatus(GdipAddPathBeziersI(typedHandle(), DataOrNull(points), CountOf(points)));
}

// Cardinal spline through every point; the Curve2 forms add a tension.
bool GraphicsPathWrapper::AddPathCurve(const std::vector<PointF>& points) {
    return StoreStatus(GdipAddPathCurve(typedHandle(), DataOrNull(points), CountOf(points)));
}

bool GraphicsPathWrapper::AddPathCurve2(const std::vector<PointF>& points, float tension) {
    return StoreStatus(
        GdipAddPathCurve2(typedHandle(), DataOrNull(points), CountOf(points), tension));
}

// offset picks the first point drawn and segmentCount sets how many segments follow, while the
// whole vector still shapes the curve.
bool GraphicsPathWrapper::AddPathCurve3(const std::vector<PointF>& points, int offset,
                                        int segmentCount, float tension) {
    return StoreStatus(GdipAddPathCurve3(typedHandle(), DataOrNull(points), CountOf(points), offset,
                                         segmentCount, tension));
}

bool GraphicsPathWrapper::AddPathCurveI(const std::vector<Point>& points) {
    return StoreStatus(GdipAddPathCurveI(typedHandle(), DataOrNull(points), CountOf(points)));
}

bool GraphicsPathWrapper::AddPathCurve2I(const std::vector<Point>& points, float tension) {
    return StoreStatus(
        GdipAddPathCurve2I(typedHandle(), DataOrNull(points), CountOf(points), tension));
}

bool GraphicsPathWrapper::AddPathCurve3I(const std::vector<Point>& points, int offset,
                                         int segmentCount, float tension) {
    return StoreStatus(GdipAddPathCurve3I(typedHandle(), DataOrNull(points), CountOf(points),
                                          offset, segmentCount, tension));
}

// Closed cardinal spline that joins the last point back to the first.
bool GraphicsPathWrapper::AddPathClosedCurve(const std::vector<PointF>& points) {
    return StoreStatus(GdipAddPathClosedCurve(typedHandle(), DataOrNull(points), CountOf(points)));
}

bool GraphicsPathWrapper::AddPathClosedCurve2(const std::vector<PointF>& points, float tension) {
    return StoreStatus(
        GdipAddPathClosedCurve2(typedHandle(), DataOrNull(points), CountOf(points), tension));
}

bool GraphicsPathWrapper::AddPathClosedCurveI(const std::vector<Point>& points) {
    return StoreStatus(GdipAddPathClosedCurveI(typedHandle(), DataOrNull(points), CountOf(points)));
}

bool GraphicsPathWrapper::AddPathClosedCurve2I(const std::vector<Point>& points, float tension) {
    return StoreStatus(
        GdipAddPathClosedCurve2I(typedHandle(), DataOrNull(points), CountOf(points), tension));
}

bool GraphicsPathWrapper::AddPathRectangle(float x, float y, float width, float height) {
    return StoreStatus(GdipAddPathRectangle(typedHandle(), x, y, width, height));
}

bool GraphicsPathWrapper::AddPathRoundRect(float x, float y, float width, float height,
                                           int percent) {
    // percent is the share of the width and height that each corner's arc box takes, so percent
    // 100 makes all four arcs span the whole box. Width 50, height 30 and percent 20 give 10 by 6
    // corners; width 7 and percent 15 give 1.05, which is truncated to 1.
    percent = std::clamp(percent, 1, 100);
    const float right = x + width;
    const float bottom = y + height;
    const auto cornerWidth = static_cast<float>(static_cast<int>(width * double(percent) / 100));
    const auto cornerHeight = static_cast<float>(static_cast<int>(height * double(percent) / 100));
    // Clockwise from the top-right corner; a corner GDI+ refuses leaves the others.
    GdipAddPathArc(typedHandle(), right - cornerWidth, y, cornerWidth, cornerHeight, 270, 90);
    GdipAddPathArc(typedHandle(), right - cornerWidth, bottom - cornerHeight, cornerWidth,
                   cornerHeight, 0, 90);
    GdipAddPathArc(typedHandle(), x, bottom - cornerHeight, cornerWidth, cornerHeight, 90, 90);
    GdipAddPathArc(typedHandle(), x, y, cornerWidth, cornerHeight, 180, 90);
    // Only the status of the closing call is stored and returned.
    return StoreStatus(GdipClosePathFigure(typedHandle()));
}

// Each rectangle is added as its own closed figure.
bool GraphicsPathWrapper::AddPathRectangles(const std::vector<RectF>& rectangles) {
    return StoreStatus(
        GdipAddPathRectangles(typedHandle(), DataOrNull(rectangles), CountOf(rectangles)));
}

bool GraphicsPathWrapper::AddPathRectangleI(int x, int y, int width, int height) {
    return StoreStatus(GdipAddPathRectangleI(typedHandle(), x, y, width, height));
}

bool GraphicsPathWrapper::AddPathRectanglesI(const std::vector<Rect>& rectangles) {
    return StoreStatus(
        GdipAddPathRectanglesI(typedHandle(), DataOrNull(rectangles), CountOf(rectangles)));
}

// Adds the ellipse bounded by the rectangle as a closed figure.
bool GraphicsPathWrapper::AddPathEllipse(float x, float y, float width, float height) {
    return StoreStatus(GdipAddPathEllipse(typedHandle(), x, y, width, height));
}

bool GraphicsPathWrapper::AddPathEllipseI(int x, int y, int width, int height) {
    return StoreStatus(GdipAddPathEllipseI(typedHandle(), x, y, width, height));
}

// Adds the arc plus the two lines to the ellipse centre, closed into one figure.
bool GraphicsPathWrapper::AddPathPie(float x, float y, float width, float height, float startAngle,
                                     float sweepAngle) {
    return StoreStatus(GdipAddPathPie(typedHandle(), x, y, width, height, startAngle, sweepAngle));
}

bool GraphicsPathWrapper::AddPathPieI(int x, int y, int width, int height, float startAngle,
                                      float sweepAngle) {
    return StoreStatus(GdipAddPathPieI(typedHandle(), x, y, width, height, startAngle, sweepAngle));
}

// The polygon is closed back to its first point.
bool GraphicsPathWrapper::AddPathPolygon(const std::vector<PointF>& points) {
    return StoreStatus(GdipAddPathPolygon(typedHandle(), DataOrNull(points), CountOf(points)));
}

bool GraphicsPathWrapper::AddPathPolygonI(const std::vector<Point>& points) {
    return StoreStatus(GdipAddPathPolygonI(typedHandle(), DataOrNull(points), CountOf(points)));
}

// connect joins the first figure of other to the last figure of this path; other is only read.
bool GraphicsPathWrapper::AddPathPath(const GraphicsPathWrapper& other, bool connect) {
    return StoreStatus(GdipAddPathPath(typedHandle(), other.typedHandle(), connect));
}

bool GraphicsPathWrapper::AddPathString(const std::string& text, const FontFamilyWrapper& family,
                                        int emSize, const RectF& layout, int style,
                                        const StringFormatWrapper& format) {
    // The temporary from base::TextToUtf16 lives until the end of this full expression, so its
    // c_str() stays valid for the whole AddPathStringW call.
    return AddPathStringW(base::TextToUtf16(text).c_str(), family, emSize, layout, style, format);
}

bool GraphicsPathWrapper::AddPathStringW(const wchar_t* text, const FontFamilyWrapper& family,
                                         int emSize, const RectF& layout, int style,
                                         const StringFormatWrapper& format) {
    // emSize is converted to float, and style goes to GDI+ as the raw int.
    return StoreStatus(GdipAddPathString(typedHandle(), text, LengthOf(text), family.typedHandle(),
                                         style, static_cast<float>(emSize), &layout,
                                         format.typedHandle()));
}

bool GraphicsPathWrapper::AddPathStringI(const std::string& text, const FontFamilyWrapper& family,
                                         int emSize, const Rect& layout, int style,
                                         const StringFormatWrapper& format) {
    // Integer-layout form; the same temporary lifetime holds for the converted text.
    return AddPathStringIW(base::TextToUtf16(text).c_str(), family, emSize, layout, style, format);
}

bool GraphicsPathWrapper::AddPathStringIW(const wchar_t* text, const FontFamilyWrapper& family,
                                          int emSize, const Rect& layout, int style,
                                          const StringFormatWrapper& format) {
    return StoreStatus(GdipAddPathStringI(typedHandle(), text, LengthOf(text), family.typedHandle(),
                                          style, static_cast<float>(emSize), &layout,
                                          format.typedHandle()));
}

bool GraphicsPathWrapper::TransformPath(const MatrixWrapper& matrix) {
    // Applies matrix to every point of the path in place.
    return StoreStatus(GdipTransformPath(typedHandle(), matrix.typedHandle()));
}

bool GraphicsPathWrapper::FlattenPath(const MatrixWrapper& matrix, float flatness) {
    // Replaces curves with line segments after applying matrix; flatness bounds how far the
    // segments may stray from the curves.
    return StoreStatus(GdipFlattenPath(typedHandle(), matrix.typedHandle(), flatness));
}

bool GraphicsPathWrapper::WidenPath(const PenWrapper& pen, const MatrixWrapper& matrix,
                                    float flatness) {
    // Replaces the path with the outline that a stroke by pen would cover, after applying matrix
    // and flattening.
    return StoreStatus(
        GdipWidenPath(typedHandle(), pen.typedHandle(), matrix.typedHandle(), flatness));
}

bool GraphicsPathWrapper::WindingModeOutline(const MatrixWrapper& matrix, float flatness) {
    // Replaces the path with its outline under the winding fill rule.
    return StoreStatus(GdipWindingModeOutline(typedHandle(), matrix.typedHandle(), flatness));
}

bool GraphicsPathWrapper::WarpPath(const std::vector<PointF>& points, const RectF& source,
                                   const MatrixWrapper& matrix, int warpMode, float flatness) {
    // GDI+ takes the matrix before the destination points here, unlike this wrapper's argument
    // order. It also wants the source rectangle as four separate floats, and warpMode is cast
    // without checks.
    return StoreStatus(GdipWarpPath(
        typedHandle(), matrix.typedHandle(), DataOrNull(points), CountOf(points), source.X,
        source.Y, source.Width, source.Height, static_cast<Gdiplus::WarpMode>(warpMode), flatness));
}

INT GraphicsPathWrapper::GetPointCount() const {
    // ReadPathArray and GetPathData read lastGdiplusStatus right after this call to tell a failed
    // query from a real count.
    return Query<INT>([&](INT* count) { return GdipGetPointCount(typedHandle(), count); });
}

RectF GraphicsPathWrapper::GetPathWorldBounds(const MatrixWrapper& matrix,
                                              const PenWrapper& pen) const {
    // Bounds of the path after applying matrix, including the width that pen adds.
    return Query<RectF>([&](RectF* bounds) {
        return GdipGetPathWorldBounds(typedHandle(), bounds, matrix.typedHandle(),
                                      pen.typedHandle());
    });
}

Rect GraphicsPathWrapper::GetPathWorldBoundsI(const MatrixWrapper& matrix,
                                              const PenWrapper& pen) const {
    return Query<Rect>([&](Rect* bounds) {
        return GdipGetPathWorldBoundsI(typedHandle(), bounds, matrix.typedHandle(),
                                       pen.typedHandle());
    });
}

bool GraphicsPathWrapper::IsVisiblePathPoint(float x, float y,
                                             const GraphicsWrapper& graphics) const {
    // Tests the point against the fill area in the space of graphics; the BOOL from Query is
    // converted to bool.
    return Query<BOOL>([&](BOOL* visible) {
        return GdipIsVisiblePathPoint(typedHandle(), x, y, graphics.typedHandle(), visible);
    });
}

bool GraphicsPathWrapper::IsVisiblePathPointI(int x, int y, const GraphicsWrapper& graphics) const {
    return Query<BOOL>([&](BOOL* visible) {
        return GdipIsVisiblePathPointI(typedHandle(), x, y, graphics.typedHandle(), visible);
    });
}

bool GraphicsPathWrapper::IsOutlineVisiblePathPoint(float x, float y, const PenWrapper& pen,
                                                    const GraphicsWrapper& graphics) const {
    // Tests the point against the stroke that pen would draw rather than the filled interior.
    return Query<BOOL>([&](BOOL* visible) {
        return GdipIsOutlineVisiblePathPoint(typedHandle(), x, y, pen.typedHandle(),
                                             graphics.typedHandle(), visible);
    });
}

bool GraphicsPathWrapper::IsOutlineVisiblePathPointI(int x, int y, const PenWrapper& pen,
                                                     const GraphicsWrapper& graphics) const {
    return Query<BOOL>([&](BOOL* visible) {
        return GdipIsOutlineVisiblePathPointI(typedHandle(), x, y, pen.typedHandle(),
                                              graphics.typedHandle(), visible);
    });
}

}  // namespace vendaxo::gdiplus
