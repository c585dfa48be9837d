// The Graphics object: drawing, filling, text, images and clipping.
#include "gdiplus/BrushesAndPens.h"
#include "gdiplus/ColourMatrix.h"
#include "gdiplus/Graphics.h"
#include "gdiplus/Images.h"
#include "gdiplus/Paths.h"
#include "gdiplus/RegionsAndMatrices.h"
#include "gdiplus/Text.h"
#include "gdiplus/detail/CallRules.h"

#include <array>

namespace vendaxo::gdiplus {

using namespace Gdiplus::DllExports;
using detail::AttributesOf;
using detail::CountOf;
using detail::DataOrNull;
using detail::OrderOf;
using detail::Query;

namespace {

// The int is cast without any check, so 0 to 4 become replace, intersect, union, xor and exclude,
// and other values reach GDI+ unchanged.
Gdiplus::CombineMode Combine(int mode) {
    return static_cast<Gdiplus::CombineMode>(mode);
}

// 0 is alternate and 1 is winding; any other int is passed as it is.
Gdiplus::FillMode Fill(int mode) {
    return static_cast<Gdiplus::FillMode>(mode);
}

// 0 is UnitWorld, 2 UnitPixel and 3 UnitPoint; the header's default of 0 for containers relies on
// this numbering.
Gdiplus::Unit UnitOf(int unit) {
    return static_cast<Gdiplus::Unit>(unit);
}

// The units before the first zero unit.
INT LengthOf(const wchar_t* text) {
    // A null pointer counts as length 0 instead of reaching lstrlenW.
    return text ? lstrlenW(text) : 0;
}

}  // namespace

// Passes the GDI+ status to StoreStatus and returns its bool; most Draw and Fill methods here
// follow the same pattern.
bool GraphicsWrapper::DrawLine(const PenWrapper& pen, float x1, float y1, float x2, float y2) {
    return StoreStatus(GdipDrawLine(typedHandle(), pen.typedHandle(), x1, y1, x2, y2));
}

bool GraphicsWrapper::DrawLineI(const PenWrapper& pen, int x1, int y1, int x2, int y2) {
    return StoreStatus(GdipDrawLineI(typedHandle(), pen.typedHandle(), x1, y1, x2, y2));
}

// DataOrNull and CountOf pass the vector's points and their number; GDI+ rejects counts too small
// for the shape, such as DrawLines with one point.
bool GraphicsWrapper::DrawLines(const PenWrapper& pen, const std::vector<PointF>& points) {
    return StoreStatus(
        GdipDrawLines(typedHandle(), pen.typedHandle(), DataOrNull(points), CountOf(points)));
}

bool GraphicsWrapper::DrawLinesI(const PenWrapper& pen, const std::vector<Point>& points) {
    return StoreStatus(
        GdipDrawLinesI(typedHandle(), pen.typedHandle(), DataOrNull(points), CountOf(points)));
}

// Start 0 and sweep 90 draw the quarter of the ellipse's edge running from its right end down to
// its bottom, because angles go clockwise.
bool GraphicsWrapper::DrawArc(const PenWrapper& pen, float x, float y, float width, float height,
                              float startAngle, float sweepAngle) {
    return StoreStatus(
        GdipDrawArc(typedHandle(), pen.typedHandle(), x, y, width, height, startAngle, sweepAngle));
}

bool GraphicsWrapper::DrawArcI(const PenWrapper& pen, int x, int y, int width, int height,
                               float startAngle, float sweepAngle) {
    return StoreStatus(GdipDrawArcI(typedHandle(), pen.typedHandle(), x, y, width, height,
                                    startAngle, sweepAngle));
}

// The line runs from (x1, y1) to (x4, y4) and is pulled toward the two middle points without
// passing through them.
bool GraphicsWrapper::DrawBezier(const PenWrapper& pen, float x1, float y1, float x2, float y2,
                                 float x3, float y3, float x4, float y4) {
    return StoreStatus(
        GdipDrawBezier(typedHandle(), pen.typedHandle(), x1, y1, x2, y2, x3, y3, x4, y4));
}

bool GraphicsWrapper::DrawBezierI(const PenWrapper& pen, int x1, int y1, int x2, int y2, int x3,
                                  int y3, int x4, int y4) {
    return StoreStatus(
        GdipDrawBezierI(typedHandle(), pen.typedHandle(), x1, y1, x2, y2, x3, y3, x4, y4));
}

// Counts go 4, 7, 10 and so on, because each Bezier after the first starts at the end point of the
// one before.
bool GraphicsWrapper::DrawBeziers(const PenWrapper& pen, const std::vector<PointF>& points) {
    return StoreStatus(
        GdipDrawBeziers(typedHandle(), pen.typedHandle(), DataOrNull(points), CountOf(points)));
}

bool GraphicsWrapper::DrawBeziersI(const PenWrapper& pen, const std::vector<Point>& points) {
    return StoreStatus(
        GdipDrawBeziersI(typedHandle(), pen.typedHandle(), DataOrNull(points), CountOf(points)));
}

// The outline starts at corner x, y, so a width of 10 at x 5 reaches x 15.
bool GraphicsWrapper::DrawRectangle(const PenWrapper& pen, float x, float y, float width,
                                    float height) {
    return StoreStatus(GdipDrawRectangle(typedHandle(), pen.typedHandle(), x, y, width, height));
}

bool GraphicsWrapper::DrawRectangleI(const PenWrapper& pen, int x, int y, int width, int height) {
    return StoreStatus(GdipDrawRectangleI(typedHandle(), pen.typedHandle(), x, y, width, height));
}

// All rectangles are drawn in one call, with one stored status.
bool GraphicsWrapper::DrawRectangles(const PenWrapper& pen, const std::vector<RectF>& rectangles) {
    return StoreStatus(GdipDrawRectangles(typedHandle(), pen.typedHandle(), DataOrNull(rectangles),
                                          CountOf(rectangles)));
}

bool GraphicsWrapper::DrawRectanglesI(const PenWrapper& pen, const std::vector<Rect>& rectangles) {
    return StoreStatus(GdipDrawRectanglesI(typedHandle(), pen.typedHandle(), DataOrNull(rectangles),
                                           CountOf(rectangles)));
}

// The ellipse fits the bounding rectangle x, y, width, height; equal width and height give a
// circle.
bool GraphicsWrapper::DrawEllipse(const PenWrapper& pen, float x, float y, float width,
                                  float height) {
    return StoreStatus(GdipDrawEllipse(typedHandle(), pen.typedHandle(), x, y, width, height));
}

bool GraphicsWrapper::DrawEllipseI(const PenWrapper& pen, int x, int y, int width, int height) {
    return StoreStatus(GdipDrawEllipseI(typedHandle(), pen.typedHandle(), x, y, width, height));
}

// A pie is the arc that DrawArc would draw, plus two lines from its ends to the ellipse's centre.
bool GraphicsWrapper::DrawPie(const PenWrapper& pen, float x, float y, float width, float height,
                              float startAngle, float sweepAngle) {
    return StoreStatus(
        GdipDrawPie(typedHandle(), pen.typedHandle(), x, y, width, height, startAngle, sweepAngle));
}

bool GraphicsWrapper::DrawPieI(const PenWrapper& pen, int x, int y, int width, int height,
                               float startAngle, float sweepAngle) {
    return StoreStatus(GdipDrawPieI(typedHandle(), pen.typedHandle(), x, y, width, height,
                                    startAngle, sweepAngle));
}

// The last point is joined back to the first, so three points draw a triangle.
bool GraphicsWrapper::DrawPolygon(const PenWrapper& pen, const std::vector<PointF>& points) {
    return StoreStatus(
        GdipDrawPolygon(typedHandle(), pen.typedHandle(), DataOrNull(points), CountOf(points)));
}

bool GraphicsWrapper::DrawPolygonI(const PenWrapper& pen, const std::vector<Point>& points) {
    return StoreStatus(
        GdipDrawPolygonI(typedHandle(), pen.typedHandle(), DataOrNull(points), CountOf(points)));
}

// The path is drawn as it stands; its figures and whether they are closed come from the path
// itself.
bool GraphicsWrapper::DrawPath(const PenWrapper& pen, const GraphicsPathWrapper& path) {
    return StoreStatus(GdipDrawPath(typedHandle(), pen.typedHandle(), path.typedHandle()));
}

// The curve passes through every point, using the GDI+ default tension.
bool GraphicsWrapper::DrawCurve(const PenWrapper& pen, const std::vector<PointF>& points) {
    return StoreStatus(
        GdipDrawCurve(typedHandle(), pen.typedHandle(), DataOrNull(points), CountOf(points)));
}

bool GraphicsWrapper::DrawCurveI(const PenWrapper& pen, const std::vector<Point>& points) {
    return StoreStatus(
        GdipDrawCurveI(typedHandle(), pen.typedHandle(), DataOrNull(points), CountOf(points)));
}

// Tension 0 gives straight segments between the points, and larger values bend the curve more.
bool GraphicsWrapper::DrawCurve2(const PenWrapper& pen, const std::vector<PointF>& points,
                                 float tension) {
    return StoreStatus(GdipDrawCurve2(typedHandle(), pen.typedHandle(), DataOrNull(points),
                                      CountOf(points), tension));
}

bool GraphicsWrapper::DrawCurve2I(const PenWrapper& pen, const std::vector<Point>& points,
                                  float tension) {
    return StoreStatus(GdipDrawCurve2I(typedHandle(), pen.typedHandle(), DataOrNull(points),
                                       CountOf(points), tension));
}

// With 5 points, offset 1 and segmentCount 2, the curve runs from point 1 through point 2 to point
// 3.
bool GraphicsWrapper::DrawCurve3(const PenWrapper& pen, const std::vector<PointF>& points,
                                 int offset, int segmentCount, float tension) {
    return StoreStatus(GdipDrawCurve3(typedHandle(), pen.typedHandle(), DataOrNull(points),
                                      CountOf(points), offset, segmentCount, tension));
}

bool GraphicsWrapper::DrawCurve3I(const PenWrapper& pen, const std::vector<Point>& points,
                                  int offset, int segmentCount, float tension) {
    return StoreStatus(GdipDrawCurve3I(typedHandle(), pen.typedHandle(), DataOrNull(points),
                                       CountOf(points), offset, segmentCount, tension));
}

// The curve returns to the first point, so it encloses an area.
bool GraphicsWrapper::DrawClosedCurve(const PenWrapper& pen, const std::vector<PointF>& points) {
    return StoreStatus(
        GdipDrawClosedCurve(typedHandle(), pen.typedHandle(), DataOrNull(points), CountOf(points)));
}

bool GraphicsWrapper::DrawClosedCurveI(const PenWrapper& pen, const std::vector<Point>& points) {
    return StoreStatus(GdipDrawClosedCurveI(typedHandle(), pen.typedHandle(), DataOrNull(points),
                                            CountOf(points)));
}

bool GraphicsWrapper::DrawClosedCurve2(const PenWrapper& pen, const std::vector<PointF>& points,
                                       float tension) {
    return StoreStatus(GdipDrawClosedCurve2(typedHandle(), pen.typedHandle(), DataOrNull(points),
                                            CountOf(points), tension));
}

bool GraphicsWrapper::DrawClosedCurve2I(const PenWrapper& pen, const std::vector<Point>& points,
                                        float tension) {
    return StoreStatus(GdipDrawClosedCurve2I(typedHandle(), pen.typedHandle(), DataOrNull(points),
                                             CountOf(points), tension));
}

// The colour is a packed ARGB: 0xFF0000FF is opaque blue, and the default 0, with alpha 0, clears
// to transparent.
bool GraphicsWrapper::GraphicsClear(ARGB colour) {
    return StoreStatus(GdipGraphicsClear(typedHandle(), colour));
}

// Unlike DrawRectangle, this paints the interior with the brush and draws no outline.
bool GraphicsWrapper::FillRectangle(const BrushWrapper& brush, float x, float y, float width,
                                    float height) {
    return StoreStatus(GdipFillRectangle(typedHandle(), brush.typedHandle(), x, y, width, height));
}

// Forwards to FillRectangle, so the status is stored once, by that call.
bool GraphicsWrapper::FillRectangleRectF(const BrushWrapper& brush, const RectF& rectangle) {
    return FillRectangle(brush, rectangle.X, rectangle.Y, rectangle.Width, rectangle.Height);
}

bool GraphicsWrapper::FillRectangleI(const BrushWrapper& brush, int x, int y, int width,
                                     int height) {
    return StoreStatus(GdipFillRectangleI(typedHandle(), brush.typedHandle(), x, y, width, height));
}

bool GraphicsWrapper::FillRectangles(const BrushWrapper& brush,
                                     const std::vector<RectF>& rectangles) {
    return StoreStatus(GdipFillRectangles(typedHandle(), brush.typedHandle(),
                                          DataOrNull(rectangles), CountOf(rectangles)));
}

bool GraphicsWrapper::FillRectanglesI(const BrushWrapper& brush,
                                      const std::vector<Rect>& rectangles) {
    return StoreStatus(GdipFillRectanglesI(typedHandle(), brush.typedHandle(),
                                           DataOrNull(rectangles), CountOf(rectangles)));
}

// Fill(fillMode) decides how self-crossing parts are filled: a five-point star filled with mode 0
// has a hollow centre, and with mode 1 a filled one.
bool GraphicsWrapper::FillPolygon(const BrushWrapper& brush, const std::vector<PointF>& points,
                                  int fillMode) {
    return StoreStatus(GdipFillPolygon(typedHandle(), brush.typedHandle(), DataOrNull(points),
                                       CountOf(points), Fill(fillMode)));
}

bool GraphicsWrapper::FillPolygonI(const BrushWrapper& brush, const std::vector<Point>& points,
                                   int fillMode) {
    return StoreStatus(GdipFillPolygonI(typedHandle(), brush.typedHandle(), DataOrNull(points),
                                        CountOf(points), Fill(fillMode)));
}

bool GraphicsWrapper::FillEllipse(const BrushWrapper& brush, float x, float y, float width,
                                  float height) {
    return StoreStatus(GdipFillEllipse(typedHandle(), brush.typedHandle(), x, y, width, height));
}

bool GraphicsWrapper::FillEllipseI(const BrushWrapper& brush, int x, int y, int width, int height) {
    return StoreStatus(GdipFillEllipseI(typedHandle(), brush.typedHandle(), x, y, width, height));
}

bool GraphicsWrapper::FillPie(const BrushWrapper& brush, float x, float y, float width,
                              float height, float startAngle, float sweepAngle) {
    return StoreStatus(GdipFillPie(typedHandle(), brush.typedHandle(), x, y, width, height,
                                   startAngle, sweepAngle));
}

bool GraphicsWrapper::FillPieI(const BrushWrapper& brush, int x, int y, int width, int height,
                               float startAngle, float sweepAngle) {
    return StoreStatus(GdipFillPieI(typedHandle(), brush.typedHandle(), x, y, width, height,
                                    startAngle, sweepAngle));
}

// The brush fills each figure of the path, using the path's own fill mode.
bool GraphicsWrapper::FillPath(const BrushWrapper& brush, const GraphicsPathWrapper& path) {
    return StoreStatus(GdipFillPath(typedHandle(), brush.typedHandle(), path.typedHandle()));
}

bool GraphicsWrapper::FillClosedCurve(const BrushWrapper& brush,
                                      const std::vector<PointF>& points) {
    return StoreStatus(GdipFillClosedCurve(typedHandle(), brush.typedHandle(), DataOrNull(points),
                                           CountOf(points)));
}

// tension works as in DrawCurve2, and the fill mode as in FillPolygon.
bool GraphicsWrapper::FillClosedCurve2(const BrushWrapper& brush, const std::vector<PointF>& points,
                                       float tension, int fillMode) {
    return StoreStatus(GdipFillClosedCurve2(typedHandle(), brush.typedHandle(), DataOrNull(points),
                                            CountOf(points), tension, Fill(fillMode)));
}

bool GraphicsWrapper::FillClosedCurveI(const BrushWrapper& brush,
                                       const std::vector<Point>& points) {
    return StoreStatus(GdipFillClosedCurveI(typedHandle(), brush.typedHandle(), DataOrNull(points),
                                            CountOf(points)));
}

bool GraphicsWrapper::FillClosedCurve2I(const BrushWrapper& brush, const std::vector<Point>& points,
                                        float tension, int fillMode) {
    return StoreStatus(GdipFillClosedCurve2I(typedHandle(), brush.typedHandle(), DataOrNull(points),
                                             CountOf(points), tension, Fill(fillMode)));
}

// Fills the region's area, with no outline.
bool GraphicsWrapper::FillRegion(const BrushWrapper& brush, const RegionWrapper& region) {
    return StoreStatus(GdipFillRegion(typedHandle(), brush.typedHandle(), region.typedHandle()));
}

// base::TextToUtf16 makes a temporary that lives until the full expression ends, so the pointer
// stays valid for DrawStringW.
bool GraphicsWrapper::DrawString(const std::string& text, const FontWrapper& font,
                                 const BrushWrapper& brush, const RectF& layout,
                                 const StringFormatWrapper& format) {
    return DrawStringW(base::TextToUtf16(text).c_str(), font, brush, layout, format);
}

// The length comes from LengthOf, so the text must be zero-terminated, and a null text goes to
// GDI+ with length 0.
bool GraphicsWrapper::DrawStringW(const wchar_t* text, const FontWrapper& font,
                                  const BrushWrapper& brush, const RectF& layout,
                                  const StringFormatWrapper& format) {
    // GDI+ takes the format before the brush.
    return StoreStatus(GdipDrawString(typedHandle(), text, LengthOf(text), font.typedHandle(),
                                      &layout, format.typedHandle(), brush.typedHandle()));
}

bool GraphicsWrapper::MeasureString(const std::string& text, const FontWrapper& font,
                                    const RectF& layout, const StringFormatWrapper& format,
                                    RectF& boundingBox) {
    return MeasureStringW(base::TextToUtf16(text).c_str(), font, layout, format, boundingBox);
}

// Only the bounding box is asked for; the two trailing nulls skip the counts of characters fitted
// and lines filled.
bool GraphicsWrapper::MeasureStringW(const wchar_t* text, const FontWrapper& font,
                                     const RectF& layout, const StringFormatWrapper& format,
                                     RectF& boundingBox) {
    return StoreStatus(GdipMeasureString(typedHandle(), text, LengthOf(text), font.typedHandle(),
                                         &layout, format.typedHandle(), &boundingBox, nullptr,
                                         nullptr));
}

bool GraphicsWrapper::MeasureCharacterRanges(const std::string& text, const FontWrapper& font,
                                             const RectF& layout, const StringFormatWrapper& format,
                                             int regionCount, std::vector<RegionWrapper>& regions) {
    return MeasureCharacterRangesW(base::TextToUtf16(text).c_str(), font, layout, format,
                                   regionCount, regions);
}

bool GraphicsWrapper::MeasureCharacterRangesW(const wchar_t* text, const FontWrapper& font,
                                              const RectF& layout,
                                              const StringFormatWrapper& format, int regionCount,
                                              std::vector<RegionWrapper>& regions) {
    // Returns before any region is made, leaving `regions` as it was.
    if (regionCount <= 0) {
        StoreStatus(Gdiplus::InvalidParameter);
        return false;
    }
    // The new wrappers own their regions from the start, so every failure path frees them.
    std::vector<RegionWrapper> measured(static_cast<std::size_t>(regionCount));
    // Holds the raw GDI+ pointers in the same order as `measured`, because GDI+ takes a plain
    // array; the wrappers still own the regions.
    std::vector<Gdiplus::GpRegion*> handles;
    for (RegionWrapper& region : measured) {
        // If one CreateRegion fails, the method returns at once, with whatever status that call
        // left.
        if (!region.CreateRegion()) {
            return false;
        }
        handles.push_back(region.typedHandle());
    }
    // GDI+ writes the measured areas into the regions already made, one for each character range
    // set on the format, in order.
    if (!StoreStatus(GdipMeasureCharacterRanges(typedHandle(), text, LengthOf(text),
                                                font.typedHandle(), layout, format.typedHandle(),
                                                regionCount, handles.data()))) {
        return false;
    }
    // `regions` is replaced only after success. The move assignment destroys its old wrappers, so
    // with regionCount 3 it now holds exactly those 3.
    regions = std::move(measured);
    return true;
}

bool GraphicsWrapper::DrawDriverString(const std::string& text, const FontWrapper& font,
                                       const BrushWrapper& brush,
                                       const std::vector<PointF>& positions, int flags,
                                       const MatrixWrapper& matrix) {
    return DrawDriverStringW(base::TextToUtf16(text).c_str(), font, brush, positions, flags,
                             matrix);
}

bool GraphicsWrapper::DrawDriverStringW(const wchar_t* text, const FontWrapper& font,
                                        const BrushWrapper& brush,
                                        const std::vector<PointF>& positions, int flags,
                                        const MatrixWrapper& matrix) {
    // wchar_t and UINT16 are both 16-bit units here, so the text is reinterpreted in place, not
    // copied. GDI+ takes no count for `positions` and reads them by the text length and the flags.
    return StoreStatus(GdipDrawDriverString(typedHandle(), reinterpret_cast<const UINT16*>(text),
                                            LengthOf(text), font.typedHandle(), brush.typedHandle(),
                                            DataOrNull(positions), flags, matrix.typedHandle()));
}

// The int is cast to UINT, so -1 reaches GDI+ as 4294967295.
bool GraphicsWrapper::SetTextContrast(int contrast) {
    return StoreStatus(GdipSetTextContrast(typedHandle(), static_cast<UINT>(contrast)));
}

// The UINT from GDI+ is cast back to int.
int GraphicsWrapper::GetTextContrast() const {
    return static_cast<int>(
        Query<UINT>([&](UINT* contrast) { return GdipGetTextContrast(typedHandle(), contrast); }));
}

// The image keeps its own size, scaled only by its resolution compared with the surface's.
bool GraphicsWrapper::DrawImage(const ImageWrapper& image, float x, float y) {
    return StoreStatus(GdipDrawImage(typedHandle(), image.typedHandle(), x, y));
}

bool GraphicsWrapper::DrawImageI(const ImageWrapper& image, int x, int y) {
    return StoreStatus(GdipDrawImageI(typedHandle(), image.typedHandle(), x, y));
}

// The handle is cast to GpCachedBitmap* whatever the wrapper holds. The cast cuts 2.9 to 2 and
// -2.9 to -2.
bool GraphicsWrapper::DrawCachedBitmap(const GdiplusWrapperBase& cachedBitmap, float x, float y) {
    return StoreStatus(GdipDrawCachedBitmap(
        typedHandle(), static_cast<Gdiplus::GpCachedBitmap*>(cachedBitmap.GetNativeHandle()),
        static_cast<INT>(x), static_cast<INT>(y)));
}

// The source is the whole image, from 0, 0 to its width and height. A 200 by 100 image with width
// 50 and height 25 is drawn at a quarter of its size in each direction.
bool GraphicsWrapper::DrawImageRect(const ImageWrapper& image, float x, float y, float width,
                                    float height, int unit) {
    const auto sourceWidth = static_cast<float>(image.GetImageWidth());
    const auto sourceHeight = static_cast<float>(image.GetImageHeight());
    return DrawImageRectRect(image, x, y, width, height, 0.0f, 0.0f, sourceWidth, sourceHeight,
                             unit);
}

// The image size is cast to int for the integer form.
bool GraphicsWrapper::DrawImageRectI(const ImageWrapper& image, int x, int y, int width, int height,
                                     int unit) {
    const auto sourceWidth = static_cast<int>(image.GetImageWidth());
    const auto sourceHeight = static_cast<int>(image.GetImageHeight());
    return DrawImageRectRectI(image, x, y, width, height, 0, 0, sourceWidth, sourceHeight, unit);
}

bool GraphicsWrapper::DrawImagePoints(const ImageWrapper& image, float x1, float y1, float x2,
                                      float y2, float x3, float y3) {
    // GDI+ works out the fourth corner: (0,0), (100,0) and (0,50) give a lower-right of (100,50),
    // and moving the third point sideways shears the image.
    const std::array<PointF, 3> corners{PointF(x1, y1), PointF(x2, y2), PointF(x3, y3)};
    return StoreStatus(GdipDrawImagePoints(typedHandle(), image.typedHandle(), corners.data(), 3));
}

bool GraphicsWrapper::DrawImagePointsI(const ImageWrapper& image, int x1, int y1, int x2, int y2,
                                       int x3, int y3) {
    const std::array<Point, 3> corners{Point(x1, y1), Point(x2, y2), Point(x3, y3)};
    return StoreStatus(GdipDrawImagePointsI(typedHandle(), image.typedHandle(), corners.data(), 3));
}

// The source part is drawn at its own size with its upper-left corner at x, y; unit says how the
// source values are measured.
bool GraphicsWrapper::DrawImagePointRect(const ImageWrapper& image, float x, float y, float sourceX,
                                         float sourceY, float sourceWidth, float sourceHeight,
                                         int unit) {
    return StoreStatus(GdipDrawImagePointRect(typedHandle(), image.typedHandle(), x, y, sourceX,
                                              sourceY, sourceWidth, sourceHeight, UnitOf(unit)));
}

bool GraphicsWrapper::DrawImagePointRectI(const ImageWrapper& image, int x, int y, int sourceX,
                                          int sourceY, int sourceWidth, int sourceHeight,
                                          int unit) {
    return StoreStatus(GdipDrawImagePointRectI(typedHandle(), image.typedHandle(), x, y, sourceX,
                                               sourceY, sourceWidth, sourceHeight, UnitOf(unit)));
}

void GraphicsWrapper::DrawImageWithOpacity(const ImageWrapper& image, float x, float y, float width,
                                           float height, float sourceX, float sourceY,
                                           float sourceWidth, float sourceHeight, float opacity) {
    // Zero-initialised; used only when the shared matrix has not been created.
    Gdiplus::ColorMatrix ownMatrix{};
    // With the shared matrix, the writes below stay in it after the call. Entries off the diagonal
    // are never written here, so they keep whatever they held, which is 0.0 after
    // CreateColourMatrix.
    Gdiplus::ColorMatrix& matrix = colourMatrix ? *colourMatrix : ownMatrix;
    // Setting rows 0 to 2 to 1 keeps red, green and blue unchanged, and the entry at 4 keeps the
    // constant term of the five-element colour vector.
    for (int i : {0, 1, 2, 4}) {
        matrix.m[i][i] = 1.0f;
    }
    // With the other entries 0, alpha is multiplied by opacity: 0.5 turns an alpha of 200 into
    // 100, and 0 makes the picture fully transparent.
    matrix.m[3][3] = opacity;
    // The attributes are made on first use and kept with the Graphics object.
    if (!imageAttributes_) {
        Gdiplus::GpImageAttributes* attributes = nullptr;
        // Only a successful create is kept, so after a failure the next call tries again.
        if (GdipCreateImageAttributes(&attributes) == Gdiplus::Ok) {
            imageAttributes_.reset(attributes);
        }
    }
    // GDI+ is handed a copy taken after the diagonal has been set.
    Gdiplus::ColorMatrix applied = matrix;
    // The matrix applies to bitmap colours only, TRUE switches the adjustment on, and no grey
    // matrix is given.
    GdipSetImageAttributesColorMatrix(imageAttributes_.get(), Gdiplus::ColorAdjustTypeBitmap, TRUE,
                                      &applied, nullptr, Gdiplus::ColorMatrixFlagsDefault);
    // Always drawn in pixel units; the two trailing nulls are the abort callback and its data.
    GdipDrawImageRectRect(typedHandle(), image.typedHandle(), x, y, width, height, sourceX, sourceY,
                          sourceWidth, sourceHeight, Gdiplus::UnitPixel, imageAttributes_.get(),
                          nullptr, nullptr);
}

// The source rectangle is scaled into the destination, so a 100 by 100 source into a 50 by 50
// destination halves it. The attributes pass through AttributesOf, and the default ForeignHandle
// carries no handle.
bool GraphicsWrapper::DrawImageRectRect(const ImageWrapper& image, float x, float y, float width,
                                        float height, float sourceX, float sourceY,
                                        float sourceWidth, float sourceHeight, int unit,
                                        const GdiplusWrapperBase& attributes) {
    return StoreStatus(GdipDrawImageRectRect(
        typedHandle(), image.typedHandle(), x, y, width, height, sourceX, sourceY, sourceWidth,
        sourceHeight, UnitOf(unit), AttributesOf(attributes), nullptr, nullptr));
}

bool GraphicsWrapper::DrawImageRectRectI(const ImageWrapper& image, int x, int y, int width,
                                         int height, int sourceX, int sourceY, int sourceWidth,
                                         int sourceHeight, int unit,
                                         const GdiplusWrapperBase& attributes) {
    return StoreStatus(GdipDrawImageRectRectI(
        typedHandle(), image.typedHandle(), x, y, width, height, sourceX, sourceY, sourceWidth,
        sourceHeight, UnitOf(unit), AttributesOf(attributes), nullptr, nullptr));
}

// The source part is mapped onto the parallelogram of the three corners, as in DrawImagePoints.
bool GraphicsWrapper::DrawImagePointsRect(const ImageWrapper& image, float x1, float y1, float x2,
                                          float y2, float x3, float y3, float sourceX,
                                          float sourceY, float sourceWidth, float sourceHeight,
                                          int unit, const GdiplusWrapperBase& attributes) {
    const std::array<PointF, 3> corners{PointF(x1, y1), PointF(x2, y2), PointF(x3, y3)};
    return StoreStatus(GdipDrawImagePointsRect(
        typedHandle(), image.typedHandle(), corners.data(), 3, sourceX, sourceY, sourceWidth,
        sourceHeight, UnitOf(unit), AttributesOf(attributes), nullptr, nullptr));
}

bool GraphicsWrapper::DrawImagePointsRectI(const ImageWrapper& image, int x1, int y1, int x2,
                                           int y2, int x3, int y3, int sourceX, int sourceY,
                                           int sourceWidth, int sourceHeight, int unit,
                                           const GdiplusWrapperBase& attributes) {
    const std::array<Point, 3> corners{Point(x1, y1), Point(x2, y2), Point(x3, y3)};
    return StoreStatus(GdipDrawImagePointsRectI(
        typedHandle(), image.typedHandle(), corners.data(), 3, sourceX, sourceY, sourceWidth,
        sourceHeight, UnitOf(unit), AttributesOf(attributes), nullptr, nullptr));
}

// The other Graphics' clip is combined into this one's; mode 1, for example, keeps only the area
// where both clips overlap.
bool GraphicsWrapper::SetClipGraphics(const GraphicsWrapper& other, int combineMode) {
    return StoreStatus(
        GdipSetClipGraphics(typedHandle(), other.typedHandle(), Combine(combineMode)));
}

bool GraphicsWrapper::SetClipPath(const GraphicsPathWrapper& path, int combineMode) {
    return StoreStatus(GdipSetClipPath(typedHandle(), path.typedHandle(), Combine(combineMode)));
}

// With mode 0 the rectangle replaces the clip, and with mode 4 it is cut out of the current clip.
bool GraphicsWrapper::SetClipRect(float x, float y, float width, float height, int combineMode) {
    return StoreStatus(GdipSetClipRect(typedHandle(), x, y, width, height, Combine(combineMode)));
}

bool GraphicsWrapper::SetClipRectI(int x, int y, int width, int height, int combineMode) {
    return StoreStatus(GdipSetClipRectI(typedHandle(), x, y, width, height, Combine(combineMode)));
}

bool GraphicsWrapper::SetClipRegion(const RegionWrapper& region, int combineMode) {
    return StoreStatus(
        GdipSetClipRegion(typedHandle(), region.typedHandle(), Combine(combineMode)));
}

bool GraphicsWrapper::SetClipHrgn(HRGN region, int combineMode) {
    return StoreStatus(GdipSetClipHrgn(typedHandle(), region, Combine(combineMode)));
}

// The clip becomes unlimited again, whatever was combined into it before.
bool GraphicsWrapper::ResetClip() {
    return StoreStatus(GdipResetClip(typedHandle()));
}

// The clip moves by dx, dy and keeps its shape.
bool GraphicsWrapper::TranslateClip(float dx, float dy) {
    return StoreStatus(GdipTranslateClip(typedHandle(), dx, dy));
}

bool GraphicsWrapper::TranslateClipI(int dx, int dy) {
    return StoreStatus(GdipTranslateClipI(typedHandle(), dx, dy));
}

// The region's existing handle is passed, so it must already hold a GDI+ region, which receives
// the clip.
bool GraphicsWrapper::GetClip(RegionWrapper& region) const {
    return StoreStatus(GdipGetClip(typedHandle(), region.typedHandle()));
}

// The bounds come back in world coordinates through Query's RectF slot.
RectF GraphicsWrapper::GetClipBounds() const {
    return Query<RectF>([&](RectF* bounds) { return GdipGetClipBounds(typedHandle(), bounds); });
}

Rect GraphicsWrapper::GetClipBoundsI() const {
    return Query<Rect>([&](Rect* bounds) { return GdipGetClipBoundsI(typedHandle(), bounds); });
}

// The visible bounds are the clip cut to the area the window or device can show.
RectF GraphicsWrapper::GetVisibleClipBounds() const {
    return Query<RectF>(
        [&](RectF* bounds) { return GdipGetVisibleClipBounds(typedHandle(), bounds); });
}

Rect GraphicsWrapper::GetVisibleClipBoundsI() const {
    return Query<Rect>(
        [&](Rect* bounds) { return GdipGetVisibleClipBoundsI(typedHandle(), bounds); });
}

// The BOOL from GDI+ becomes bool through the return type, with nonzero meaning true.
bool GraphicsWrapper::IsClipEmpty() const {
    return Query<BOOL>([&](BOOL* empty) { return GdipIsClipEmpty(typedHandle(), empty); });
}

bool GraphicsWrapper::IsVisibleClipEmpty() const {
    return Query<BOOL>([&](BOOL* empty) { return GdipIsVisibleClipEmpty(typedHandle(), empty); });
}

// True when the point lies inside the visible clip.
bool GraphicsWrapper::IsVisiblePoint(float x, float y) const {
    return Query<BOOL>(
        [&](BOOL* visible) { return GdipIsVisiblePoint(typedHandle(), x, y, visible); });
}

bool GraphicsWrapper::IsVisiblePointI(int x, int y) const {
    return Query<BOOL>(
        [&](BOOL* visible) { return GdipIsVisiblePointI(typedHandle(), x, y, visible); });
}

bool GraphicsWrapper::IsVisibleRect(float x, float y, float width, float height) const {
    return Query<BOOL>([&](BOOL* visible) {
        return GdipIsVisibleRect(typedHandle(), x, y, width, height, visible);
    });
}

bool GraphicsWrapper::IsVisibleRectI(int x, int y, int width, int height) const {
    return Query<BOOL>([&](BOOL* visible) {
        return GdipIsVisibleRectI(typedHandle(), x, y, width, height, visible);
    });
}

// The GraphicsState from GDI+ is returned as a UINT, to be passed later to RestoreGraphics.
UINT GraphicsWrapper::SaveGraphics() {
    return Query<Gdiplus::GraphicsState>(
        [&](Gdiplus::GraphicsState* state) { return GdipSaveGraphics(typedHandle(), state); });
}

// Brings back the transform, clip and settings from that save; saves made after it can no longer
// be restored.
bool GraphicsWrapper::RestoreGraphics(UINT state) {
    return StoreStatus(GdipRestoreGraphics(typedHandle(), state));
}

// Inside the container, `source` is mapped onto `destination`: a source of 0,0,100,100 onto a
// destination of 0,0,200,200 doubles everything drawn until EndContainer.
UINT GraphicsWrapper::BeginContainer(const RectF& destination, const RectF& source, int unit) {
    return Query<Gdiplus::GraphicsContainer>([&](Gdiplus::GraphicsContainer* state) {
        return GdipBeginContainer(typedHandle(), &destination, &source, UnitOf(unit), state);
    });
}

UINT GraphicsWrapper::BeginContainerI(const Rect& destination, const Rect& source, int unit) {
    return Query<Gdiplus::GraphicsContainer>([&](Gdiplus::GraphicsContainer* state) {
        return GdipBeginContainerI(typedHandle(), &destination, &source, UnitOf(unit), state);
    });
}

// No mapping is set, so the container keeps the current transform.
UINT GraphicsWrapper::BeginContainer2() {
    return Query<Gdiplus::GraphicsContainer>([&](Gdiplus::GraphicsContainer* state) {
        return GdipBeginContainer2(typedHandle(), state);
    });
}

// state is the number a BeginContainer call returned; the settings from before that call come
// back.
bool GraphicsWrapper::EndContainer(UINT state) {
    return StoreStatus(GdipEndContainer(typedHandle(), state));
}

// The byte count is cast to UINT, and an empty Bytes passes size 0. The bytes go into a metafile
// as a comment record.
bool GraphicsWrapper::Comment(const Bytes& data) {
    return StoreStatus(
        GdipComment(typedHandle(), static_cast<UINT>(data.size()), DataOrNull(data)));
}

}  // namespace vendaxo::gdiplus
