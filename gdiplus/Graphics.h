/*
 * Declares GraphicsWrapper, the drawing surface, and ForeignHandle, a bare holder for handles of
 * GDI+ objects that have no class of their own. GraphicsWrapper owns a GpGraphics through
 * WrapperOf, which names GdipDeleteGraphics as its deleter. Most of its methods take GDI+ enums as
 * plain ints and report success as a bool. Pens, brushes, fonts, paths, regions, images and
 * matrices are taken by reference, and only their handles reach GDI+, so they must be alive for
 * each call. Besides the Graphics handle, the wrapper owns an image-attributes object that
 * DrawImageWithOpacity creates on first use.
 */
#pragma once

// The drawing surface: a GDI+ Graphics on a window, a device context or a picture.

#include "gdiplus/WrapperBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vendaxo::gdiplus {

// Only declared here: every use in this header is by reference, so their full definitions are
// needed only where the methods are defined.
class BrushWrapper;
class FontWrapper;
class GraphicsPathWrapper;
class ImageWrapper;
class MatrixWrapper;
class PenWrapper;
class RegionWrapper;
class StringFormatWrapper;

// GDI+ objects the library has no class for (cached bitmaps, image attributes) are passed
// as a wrapper holding their handle; an empty wrapper passes none.
class ForeignHandle : public GdiplusWrapperBase {
public:
    // The default null handle makes ForeignHandle() the "no attributes" default argument of the
    // image-drawing methods below.
    explicit ForeignHandle(NativeHandle handle = nullptr) { SetNativeHandle(handle); }
};

// Move-only: declaring the move constructor and move assignment removes the implicit copy
// operations, and the unique_ptr member could not be copied in any case.
class GraphicsWrapper
    : public WrapperOf<Gdiplus::GpGraphics, Gdiplus::DllExports::GdipDeleteGraphics> {
public:
    GraphicsWrapper();
    ~GraphicsWrapper();
    GraphicsWrapper(GraphicsWrapper&&) noexcept;
    GraphicsWrapper& operator=(GraphicsWrapper&&) noexcept;

    // Returns null until DrawImageWithOpacity has made the attributes. The wrapper keeps
    // ownership, so the object goes with this wrapper and the caller must not delete it.
    Gdiplus::GpImageAttributes* imageAttributes() const { return imageAttributes_.get(); }

    // Creation, settings and transforms.
    bool DeleteGraphics() { return DeleteNative(); }
    // Stores no status.
    void Flush(int intention = 0);
    bool CreateFromHWND(HWND window, bool useIcm = false);
    // With a device handle given (whatever its value) GdipCreateFromHDC2 is used.
    bool CreateFromHDC(HDC dc, std::optional<HANDLE> device = std::nullopt);
    bool GetImageGraphicsContext(const ImageWrapper& image);
    HDC GetDC();
    bool ReleaseDC(HDC dc);
    // The settings methods take and return ints that stand for the GDI+ enum values.
    int GetCompositingMode() const;
    bool SetCompositingMode(int mode);
    bool GetRenderingOrigin(int& x, int& y) const;
    bool SetRenderingOrigin(int x, int y);
    int GetCompositingQuality() const;
    bool SetCompositingQuality(int quality);
    bool SetSmoothingMode(int mode);
    int GetSmoothingMode() const;
    bool SetTextRenderingHint(int hint);
    int GetTextRenderingHint() const;
    bool SetInterpolationMode(int mode);
    int GetInterpolationMode() const;
    bool SetPixelOffsetMode(int mode);
    int GetPixelOffsetMode() const;
    bool SetWorldTransform(const MatrixWrapper& matrix);
    bool GetWorldTransform(MatrixWrapper& matrix) const;
    bool ResetWorldTransform();
    bool MultiplyWorldTransform(const MatrixWrapper& matrix, int order = 0);
    bool TranslateWorldTransform(float dx, float dy, int order = 0);
    bool ScaleWorldTransform(float sx, float sy, int order = 0);
    bool ScaleWorldTransformAt(float sx, float sy, const PointF& centre, int order = 0);
    bool RotateWorldTransform(float angle, int order = 0);
    bool RotateWorldTransformAt(float angle, const PointF& centre, int order = 0);
    bool SetPageUnit(int unit);
    int GetPageUnit() const;
    bool SetPageScale(float scale);
    float GetPageScale() const;
    float GetDpiX() const;
    float GetDpiY() const;
    // `points` is taken by non-const reference; its coordinates are converted from the source
    // space to the destination space in place.
    bool TransformPoints(int destinationSpace, int sourceSpace, std::vector<PointF>& points);
    bool TransformPointsI(int destinationSpace, int sourceSpace, std::vector<Point>& points);
    ARGB GetNearestColor(ARGB colour) const;

    // Lines, curves and shapes.
    bool DrawLine(const PenWrapper& pen, float x1, float y1, float x2, float y2);
    bool DrawLineI(const PenWrapper& pen, int x1, int y1, int x2, int y2);
    // Point and rectangle lists go to GDI+ as the vector's data and size together; GDI+ decides
    // whether the count suits the shape.
    bool DrawLines(const PenWrapper& pen, const std::vector<PointF>& points);
    bool DrawLinesI(const PenWrapper& pen, const std::vector<Point>& points);
    bool DrawArc(const PenWrapper& pen, float x, float y, float width, float height,
                 float startAngle, float sweepAngle);
    bool DrawArcI(const PenWrapper& pen, int x, int y, int width, int height, float startAngle,
                  float sweepAngle);
    // The four points are the start, the first control point, the second control point and the
    // end.
    bool DrawBezier(const PenWrapper& pen, float x1, float y1, float x2, float y2, float x3,
                    float y3, float x4, float y4);
    bool DrawBezierI(const PenWrapper& pen, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                     int y4);
    // Each Bezier after the first takes three more points, so valid counts are 4, 7, 10 and so on.
    bool DrawBeziers(const PenWrapper& pen, const std::vector<PointF>& points);
    bool DrawBeziersI(const PenWrapper& pen, const std::vector<Point>& points);
    // x and y give the upper-left corner of the rectangle.
    bool DrawRectangle(const PenWrapper& pen, float x, float y, float width, float height);
    bool DrawRectangleI(const PenWrapper& pen, int x, int y, int width, int height);
    bool DrawRectangles(const PenWrapper& pen, const std::vector<RectF>& rectangles);
    bool DrawRectanglesI(const PenWrapper& pen, const std::vector<Rect>& rectangles);
    bool DrawEllipse(const PenWrapper& pen, float x, float y, float width, float height);
    bool DrawEllipseI(const PenWrapper& pen, int x, int y, int width, int height);
    // Angles are in degrees, measured clockwise from the x axis because y grows downward.
    bool DrawPie(const PenWrapper& pen, float x, float y, float width, float height,
                 float startAngle, float sweepAngle);
    bool DrawPieI(const PenWrapper& pen, int x, int y, int width, int height, float startAngle,
                  float sweepAngle);
    // The last point is joined back to the first.
    bool DrawPolygon(const PenWrapper& pen, const std::vector<PointF>& points);
    bool DrawPolygonI(const PenWrapper& pen, const std::vector<Point>& points);
    bool DrawPath(const PenWrapper& pen, const GraphicsPathWrapper& path);
    // The curve passes through every point. In the 2 forms, tension sets how far the curve bends,
    // and 0 gives straight segments.
    bool DrawCurve(const PenWrapper& pen, const std::vector<PointF>& points);
    bool DrawCurveI(const PenWrapper& pen, const std::vector<Point>& points);
    bool DrawCurve2(const PenWrapper& pen, const std::vector<PointF>& points, float tension);
    bool DrawCurve2I(const PenWrapper& pen, const std::vector<Point>& points, float tension);
    // offset picks the first point to draw from and segmentCount how many segments to draw.
    bool DrawCurve3(const PenWrapper& pen, const std::vector<PointF>& points, int offset,
                    int segmentCount, float tension);
    bool DrawCurve3I(const PenWrapper& pen, const std::vector<Point>& points, int offset,
                     int segmentCount, float tension);
    // Closed curves join the last point back to the first with a curved segment.
    bool DrawClosedCurve(const PenWrapper& pen, const std::vector<PointF>& points);
    bool DrawClosedCurveI(const PenWrapper& pen, const std::vector<Point>& points);
    bool DrawClosedCurve2(const PenWrapper& pen, const std::vector<PointF>& points, float tension);
    bool DrawClosedCurve2I(const PenWrapper& pen, const std::vector<Point>& points, float tension);

    // Filling.
    bool GraphicsClear(ARGB colour = 0);
    bool FillRectangle(const BrushWrapper& brush, float x, float y, float width, float height);
    // Takes the rectangle as one RectF and forwards it to FillRectangle.
    bool FillRectangleRectF(const BrushWrapper& brush, const RectF& rectangle);
    bool FillRectangleI(const BrushWrapper& brush, int x, int y, int width, int height);
    bool FillRectangles(const BrushWrapper& brush, const std::vector<RectF>& rectangles);
    bool FillRectanglesI(const BrushWrapper& brush, const std::vector<Rect>& rectangles);
    // fillMode 0 is FillModeAlternate (even-odd rule) and 1 is FillModeWinding (nonzero rule); the
    // int is cast straight through.
    bool FillPolygon(const BrushWrapper& brush, const std::vector<PointF>& points,
                     int fillMode = 0);
    bool FillPolygonI(const BrushWrapper& brush, const std::vector<Point>& points,
                      int fillMode = 0);
    bool FillEllipse(const BrushWrapper& brush, float x, float y, float width, float height);
    bool FillEllipseI(const BrushWrapper& brush, int x, int y, int width, int height);
    bool FillPie(const BrushWrapper& brush, float x, float y, float width, float height,
                 float startAngle, float sweepAngle);
    bool FillPieI(const BrushWrapper& brush, int x, int y, int width, int height, float startAngle,
                  float sweepAngle);
    bool FillPath(const BrushWrapper& brush, const GraphicsPathWrapper& path);
    // The forms without a fill mode leave it to the GDI+ default.
    bool FillClosedCurve(const BrushWrapper& brush, const std::vector<PointF>& points);
    bool FillClosedCurve2(const BrushWrapper& brush, const std::vector<PointF>& points,
                          float tension, int fillMode = 0);
    bool FillClosedCurveI(const BrushWrapper& brush, const std::vector<Point>& points);
    bool FillClosedCurve2I(const BrushWrapper& brush, const std::vector<Point>& points,
                           float tension, int fillMode = 0);
    bool FillRegion(const BrushWrapper& brush, const RegionWrapper& region);

    // Text. The plain forms take ANSI text, the W forms UTF-16.
    bool DrawString(const std::string& text, const FontWrapper& font, const BrushWrapper& brush,
                    const RectF& layout, const StringFormatWrapper& format);
    // The text must end with a zero unit, since its length is counted up to that unit; a null text
    // gives length 0.
    bool DrawStringW(const wchar_t* text, const FontWrapper& font, const BrushWrapper& brush,
                     const RectF& layout, const StringFormatWrapper& format);
    // On success, boundingBox holds the space the text takes within `layout`.
    bool MeasureString(const std::string& text, const FontWrapper& font, const RectF& layout,
                       const StringFormatWrapper& format, RectF& boundingBox);
    bool MeasureStringW(const wchar_t* text, const FontWrapper& font, const RectF& layout,
                        const StringFormatWrapper& format, RectF& boundingBox);
    // On success `regions` holds exactly `regionCount` new wrappers owning the measured
    // regions; on any failure it is left as it was.
    bool MeasureCharacterRanges(const std::string& text, const FontWrapper& font,
                                const RectF& layout, const StringFormatWrapper& format,
                                int regionCount, std::vector<RegionWrapper>& regions);
    // regionCount must be above 0; zero or less stores InvalidParameter and returns false.
    bool MeasureCharacterRangesW(const wchar_t* text, const FontWrapper& font, const RectF& layout,
                                 const StringFormatWrapper& format, int regionCount,
                                 std::vector<RegionWrapper>& regions);
    // Each character is drawn at its own entry in `positions`, and `matrix` is applied to the
    // glyphs.
    bool DrawDriverString(const std::string& text, const FontWrapper& font,
                          const BrushWrapper& brush, const std::vector<PointF>& positions,
                          int flags, const MatrixWrapper& matrix);
    bool DrawDriverStringW(const wchar_t* text, const FontWrapper& font, const BrushWrapper& brush,
                           const std::vector<PointF>& positions, int flags,
                           const MatrixWrapper& matrix);
    // The contrast reaches GDI+ as a UINT, so a negative value wraps to a very large one.
    bool SetTextContrast(int contrast);
    int GetTextContrast() const;

    // Images.
    bool DrawImage(const ImageWrapper& image, float x, float y);
    // The image is drawn at its own size, with its upper-left corner at x, y.
    bool DrawImageI(const ImageWrapper& image, int x, int y);
    // x and y are cut toward zero.
    bool DrawCachedBitmap(const GdiplusWrapperBase& cachedBitmap, float x, float y);
    // The whole picture into the destination rectangle.
    bool DrawImageRect(const ImageWrapper& image, float x, float y, float width, float height,
                       int unit = Gdiplus::UnitPixel);
    // The integer form uses the image size cut to int.
    bool DrawImageRectI(const ImageWrapper& image, int x, int y, int width, int height,
                        int unit = Gdiplus::UnitPixel);
    // The picture's upper-left, upper-right and lower-left corners go to the three points.
    bool DrawImagePoints(const ImageWrapper& image, float x1, float y1, float x2, float y2,
                         float x3, float y3);
    bool DrawImagePointsI(const ImageWrapper& image, int x1, int y1, int x2, int y2, int x3,
                          int y3);
    // Draws the sourceX, sourceY, sourceWidth, sourceHeight part of the image at its own size,
    // with its upper-left corner at x, y. unit says how the source values are measured.
    bool DrawImagePointRect(const ImageWrapper& image, float x, float y, float sourceX,
                            float sourceY, float sourceWidth, float sourceHeight,
                            int unit = Gdiplus::UnitPixel);
    bool DrawImagePointRectI(const ImageWrapper& image, int x, int y, int sourceX, int sourceY,
                             int sourceWidth, int sourceHeight, int unit = Gdiplus::UnitPixel);
    // Applies `colourMatrix` with the alpha scaled by `opacity` (a matrix of its own
    // when there is none); stores no status.
    void DrawImageWithOpacity(const ImageWrapper& image, float x, float y, float width,
                              float height, float sourceX, float sourceY, float sourceWidth,
                              float sourceHeight, float opacity = 0.0f);
    // The source rectangle is scaled to fit the destination rectangle: a 100 by 50 source into a
    // 200 by 100 destination doubles it. attributes, when given, adjust the colours as the image
    // is drawn.
    bool DrawImageRectRect(const ImageWrapper& image, float x, float y, float width, float height,
                           float sourceX, float sourceY, float sourceWidth, float sourceHeight,
                           int unit = Gdiplus::UnitPixel,
                           const GdiplusWrapperBase& attributes = ForeignHandle());
    bool DrawImageRectRectI(const ImageWrapper& image, int x, int y, int width, int height,
                            int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                            int unit = Gdiplus::UnitPixel,
                            const GdiplusWrapperBase& attributes = ForeignHandle());
    // The source part is mapped onto the parallelogram set by the three points.
    bool DrawImagePointsRect(const ImageWrapper& image, float x1, float y1, float x2, float y2,
                             float x3, float y3, float sourceX, float sourceY, float sourceWidth,
                             float sourceHeight, int unit = Gdiplus::UnitPixel,
                             const GdiplusWrapperBase& attributes = ForeignHandle());
    bool DrawImagePointsRectI(const ImageWrapper& image, int x1, int y1, int x2, int y2, int x3,
                              int y3, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                              int unit = Gdiplus::UnitPixel,
                              const GdiplusWrapperBase& attributes = ForeignHandle());

    // Clipping. Combine modes: 0 replace, 1 intersect, 2 union, 3 xor, 4 exclude.
    bool SetClipGraphics(const GraphicsWrapper& other, int combineMode = 0);
    // Each SetClip form combines its shape with the current clip using combineMode.
    bool SetClipPath(const GraphicsPathWrapper& path, int combineMode = 0);
    bool SetClipRect(float x, float y, float width, float height, int combineMode = 0);
    bool SetClipRectI(int x, int y, int width, int height, int combineMode = 0);
    bool SetClipRegion(const RegionWrapper& region, int combineMode = 0);
    bool SetClipHrgn(HRGN region, int combineMode = 0);
    bool ResetClip();
    // The clip moves by dx, dy without changing shape.
    bool TranslateClip(float dx, float dy);
    bool TranslateClipI(int dx, int dy);
    // `region` must already hold a GDI+ region, because its handle is passed in to receive a copy
    // of the clip.
    bool GetClip(RegionWrapper& region) const;
    // The visible forms also cut the clip to the area the device can show.
    RectF GetClipBounds() const;
    Rect GetClipBoundsI() const;
    RectF GetVisibleClipBounds() const;
    Rect GetVisibleClipBoundsI() const;
    // True when the clip contains no area at all.
    bool IsClipEmpty() const;
    bool IsVisibleClipEmpty() const;
    // The IsVisible forms test against the visible clip.
    bool IsVisiblePoint(float x, float y) const;
    bool IsVisiblePointI(int x, int y) const;
    bool IsVisibleRect(float x, float y, float width, float height) const;
    bool IsVisibleRectI(int x, int y, int width, int height) const;

    // Saved states, containers and comments.
    UINT SaveGraphics();
    // state is a value returned by SaveGraphics; the settings that were in force at that save come
    // back.
    bool RestoreGraphics(UINT state);
    // Maps `source` onto `destination` for drawing inside the container and returns the number to
    // pass to EndContainer. The default unit 0 is UnitWorld.
    UINT BeginContainer(const RectF& destination, const RectF& source, int unit = 0);
    UINT BeginContainerI(const Rect& destination, const Rect& source, int unit = 0);
    // Starts a container with no mapping, keeping the current transform.
    UINT BeginContainer2();
    bool EndContainer(UINT state);
    // Adds the bytes as a comment record, which matters when drawing into a metafile.
    bool Comment(const Bytes& data);

private:
    // Frees the image attributes; its body is defined out of line.
    struct AttributesDeleter {
        void operator()(Gdiplus::GpImageAttributes* attributes) const;
    };
    // Null until the first successful create in DrawImageWithOpacity. After that it is reused by
    // later calls until the wrapper is destroyed.
    std::unique_ptr<Gdiplus::GpImageAttributes, AttributesDeleter> imageAttributes_;
};

}  // namespace vendaxo::gdiplus
