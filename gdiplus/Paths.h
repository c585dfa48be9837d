#pragma once

// Graphics paths: figures of lines, arcs, curves, shapes and text outlines.

#include "gdiplus/WrapperBase.h"

#include <optional>
#include <string>
#include <vector>

namespace vendaxo::gdiplus {

// Forward declarations are enough because these types appear in this header only as reference
// parameters.
class FontFamilyWrapper;
class GraphicsWrapper;
class MatrixWrapper;
class PenWrapper;
class StringFormatWrapper;

// Holds what GetPathData reports about a path in one object; `points` and `types` run in parallel,
// index for index.
struct PathData {
    // Kept apart from the vectors' sizes, and 0 in a PathData built by default.
    INT count = 0;
    std::vector<PointF> points;
    Bytes types;  // one GDI+ path point type per point
};

// Default flatness for FlattenPath, WidenPath, WindingModeOutline and WarpPath. In GDI+ it bounds
// how far the line segments may stray from the true curve, so a smaller value yields more
// segments.
inline constexpr float kDefaultFlatness = 0.25f;

// Fill modes: 0 alternate, 1 winding. Warp modes: 0 perspective, 1 bilinear.
// An empty matrix, pen or graphics wrapper stands for none.
class GraphicsPathWrapper : public WrapperOf<Gdiplus::GpPath, Gdiplus::DllExports::GdipDeletePath> {
public:
    GraphicsPathWrapper Copy() const;
    // Releases through the base class, whose template arguments name GdipDeletePath as the path's
    // deleter.
    bool DeletePath() { return DeleteNative(); }
    bool CreatePath(int fillMode = 0);
    // `types` must be as long as `points`, else InvalidParameter.
    bool CreatePath2(const std::vector<PointF>& points, const Bytes& types, int fillMode = 0);
    bool CreatePath2I(const std::vector<Point>& points, const Bytes& types, int fillMode = 0);
    // The clone goes into `receiver`, which leaves this path unchanged and lets the method be
    // const.
    bool ClonePath(GraphicsPathWrapper& receiver) const;
    bool ResetPath();
    int GetPathFillMode() const;
    bool SetPathFillMode(int fillMode);
    bool GetPathData(PathData& data) const;
    // Without a count GDI+ is asked for it; a given count is used as it is.
    bool GetPathTypes(Bytes& types, std::optional<int> count = std::nullopt) const;
    // Takes the same optional count as GetPathTypes; reading points and types with one count keeps
    // the two in step.
    bool GetPathPoints(std::vector<PointF>& points, std::optional<int> count = std::nullopt) const;
    bool GetPathPointsI(std::vector<Point>& points, std::optional<int> count = std::nullopt) const;
    bool StartPathFigure();
    bool ClosePathFigure();
    bool ClosePathFigures();
    bool SetPathMarker();
    bool ClearPathMarkers();
    bool ReversePath();
    // Returns the point itself, with no success flag.
    PointF GetPathLastPoint() const;
    bool AddPathLine(float x1, float y1, float x2, float y2);
    bool AddPathLineI(int x1, int y1, int x2, int y2);
    bool AddPathLine2(const std::vector<PointF>& points);
    bool AddPathLine2I(const std::vector<Point>& points);
    bool AddPathArc(float x, float y, float width, float height, float startAngle,
                    float sweepAngle);
    bool AddPathArcI(int x, int y, int width, int height, float startAngle, float sweepAngle);
    bool AddPathBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                       float y4);
    bool AddPathBezierI(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    bool AddPathBeziers(const std::vector<PointF>& points);
    bool AddPathBeziersI(const std::vector<Point>& points);
    bool AddPathCurve(const std::vector<PointF>& points);
    bool AddPathCurve2(const std::vector<PointF>& points, float tension);
    bool AddPathCurve3(const std::vector<PointF>& points, int offset, int segmentCount,
                       float tension);
    bool AddPathCurveI(const std::vector<Point>& points);
    bool AddPathCurve2I(const std::vector<Point>& points, float tension);
    bool AddPathCurve3I(const std::vector<Point>& points, int offset, int segmentCount,
                        float tension);
    bool AddPathClosedCurve(const std::vector<PointF>& points);
    bool AddPathClosedCurve2(const std::vector<PointF>& points, float tension);
    bool AddPathClosedCurveI(const std::vector<Point>& points);
    bool AddPathClosedCurve2I(const std::vector<Point>& points, float tension);
    bool AddPathRectangle(float x, float y, float width, float height);
    // A closed rounded rectangle whose corner ellipse is `percent` (clamped to 1..100) per
    // cent of the width and of the height; the result is that of closing the figure.
    bool AddPathRoundRect(float x, float y, float width, float height, int percent);
    bool AddPathRectangles(const std::vector<RectF>& rectangles);
    bool AddPathRectangleI(int x, int y, int width, int height);
    bool AddPathRectanglesI(const std::vector<Rect>& rectangles);
    bool AddPathEllipse(float x, float y, float width, float height);
    bool AddPathEllipseI(int x, int y, int width, int height);
    bool AddPathPie(float x, float y, float width, float height, float startAngle,
                    float sweepAngle);
    bool AddPathPieI(int x, int y, int width, int height, float startAngle, float sweepAngle);
    bool AddPathPolygon(const std::vector<PointF>& points);
    bool AddPathPolygonI(const std::vector<Point>& points);
    // With `connect` false, the first figure of `other` stays a separate figure; with true, it is
    // joined to this path's last figure.
    bool AddPathPath(const GraphicsPathWrapper& other, bool connect = false);
    bool AddPathString(const std::string& text, const FontFamilyWrapper& family, int emSize,
                       const RectF& layout, int style, const StringFormatWrapper& format);
    // Takes the text as a wide-character pointer instead of a std::string; the layout is a float
    // RectF, as in AddPathString.
    bool AddPathStringW(const wchar_t* text, const FontFamilyWrapper& family, int emSize,
                        const RectF& layout, int style, const StringFormatWrapper& format);
    // Takes an integer Rect layout; `emSize` is an int in all four string forms.
    bool AddPathStringI(const std::string& text, const FontFamilyWrapper& family, int emSize,
                        const Rect& layout, int style, const StringFormatWrapper& format);
    bool AddPathStringIW(const wchar_t* text, const FontFamilyWrapper& family, int emSize,
                         const Rect& layout, int style, const StringFormatWrapper& format);
    bool TransformPath(const MatrixWrapper& matrix);
    // Replaces curves by line segments, first applying `matrix` unless that wrapper is empty.
    bool FlattenPath(const MatrixWrapper& matrix, float flatness = kDefaultFlatness);
    // Replaces the path by the outline `pen` would stroke; `matrix` and `flatness` are used as in
    // FlattenPath.
    bool WidenPath(const PenWrapper& pen, const MatrixWrapper& matrix,
                   float flatness = kDefaultFlatness);
    bool WindingModeOutline(const MatrixWrapper& matrix, float flatness = kDefaultFlatness);
    // `points` give the destination corners onto which `source` is mapped.
    bool WarpPath(const std::vector<PointF>& points, const RectF& source,
                  const MatrixWrapper& matrix, int warpMode = 0, float flatness = kDefaultFlatness);
    INT GetPointCount() const;
    // With a pen, the bounds take in the stroke's width; an empty pen gives the bounds of the path
    // alone.
    RectF GetPathWorldBounds(const MatrixWrapper& matrix, const PenWrapper& pen) const;
    Rect GetPathWorldBoundsI(const MatrixWrapper& matrix, const PenWrapper& pen) const;
    // GDI+'s answer; false also when the call fails (lastGdiplusStatus tells).
    bool IsVisiblePathPoint(float x, float y, const GraphicsWrapper& graphics) const;
    bool IsVisiblePathPointI(int x, int y, const GraphicsWrapper& graphics) const;
    // Tests against the stroke `pen` would draw, not against the filled interior.
    bool IsOutlineVisiblePathPoint(float x, float y, const PenWrapper& pen,
                                   const GraphicsWrapper& graphics) const;
    bool IsOutlineVisiblePathPointI(int x, int y, const PenWrapper& pen,
                                    const GraphicsWrapper& graphics) const;
};

}  // namespace vendaxo::gdiplus
