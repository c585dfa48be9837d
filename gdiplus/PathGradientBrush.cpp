/*
 * Wraps a GDI+ path gradient brush. Most methods pass the handle from kindHandle() to one flat
 * GDI+ call and record the status with StoreStatus, or read a value through Query. The create
 * calls go through YieldInto, which gives GDI+ the slot that receives the new brush handle in this
 * wrapper. The blend and transform methods forward to the PathGradientBlends and
 * PathGradientTransform aliases, which bind the shared BlendCalls and TransformCalls templates to
 * the path gradient entry points. Getters and setters act on whatever handle a create call or Copy
 * stored.
 */
#include "gdiplus/BrushesAndPens.h"
#include "gdiplus/Paths.h"
#include "gdiplus/RegionsAndMatrices.h"
#include "gdiplus/detail/BlendCalls.h"
#include "gdiplus/detail/CallRules.h"
#include "gdiplus/detail/TransformCalls.h"

namespace vendaxo::gdiplus {

using namespace Gdiplus::DllExports;
using detail::AttributesOf;
using detail::CountOf;
using detail::DataOrNull;
using detail::OrderOf;
using detail::Query;
using detail::YieldInto;

using PathGradientTransform =
    detail::TransformCalls<Gdiplus::GpPathGradient, GdipGetPathGradientTransform,
                           GdipSetPathGradientTransform, GdipResetPathGradientTransform,
                           GdipMultiplyPathGradientTransform, GdipTranslatePathGradientTransform,
                           GdipScalePathGradientTransform, GdipRotatePathGradientTransform>;
using PathGradientBlends =
    detail::BlendCalls<Gdiplus::GpPathGradient, GdipSetPathGradientBlend, GdipGetPathGradientBlend,
                       GdipGetPathGradientBlendCount, GdipSetPathGradientPresetBlend,
                       GdipGetPathGradientPresetBlend, GdipGetPathGradientPresetBlendCount,
                       GdipSetPathGradientSigmaBlend, GdipSetPathGradientLinearBlend>;

// A fresh wrapper receives the clone from CloneBrush and is returned by value.
PathGradientBrushWrapper PathGradientBrushWrapper::Copy() const {
    PathGradientBrushWrapper copy;
    CloneBrush(copy);
    return copy;
}

// The points outline the gradient. wrapMode is cast straight to Gdiplus::WrapMode with no range
// check, so the int must hold a WrapMode value.
bool PathGradientBrushWrapper::CreatePathGradient(const std::vector<PointF>& points, int wrapMode) {
    return YieldInto<Gdiplus::GpPathGradient>(*this, [&](Gdiplus::GpPathGradient** brush) {
        return GdipCreatePathGradient(DataOrNull(points), CountOf(points),
                                      static_cast<Gdiplus::WrapMode>(wrapMode), brush);
    });
}

// Integer-point form of CreatePathGradient; the same unchecked wrapMode cast applies.
bool PathGradientBrushWrapper::CreatePathGradientI(const std::vector<Point>& points, int wrapMode) {
    return YieldInto<Gdiplus::GpPathGradient>(*this, [&](Gdiplus::GpPathGradient** brush) {
        return GdipCreatePathGradientI(DataOrNull(points), CountOf(points),
                                       static_cast<Gdiplus::WrapMode>(wrapMode), brush);
    });
}

// The gradient takes its outline from the path's handle; the path wrapper is only read.
bool PathGradientBrushWrapper::CreatePathGradientFromPath(const GraphicsPathWrapper& path) {
    return YieldInto<Gdiplus::GpPathGradient>(*this, [&](Gdiplus::GpPathGradient** brush) {
        return GdipCreatePathGradientFromPath(path.typedHandle(), brush);
    });
}

// Query supplies the output slot for the centre colour and returns what GDI+ wrote into it.
ARGB PathGradientBrushWrapper::GetPathGradientCenterColor() const {
    return Query<ARGB>(
        [&](ARGB* colour) { return GdipGetPathGradientCenterColor(kindHandle(), colour); });
}

bool PathGradientBrushWrapper::SetPathGradientCenterColor(ARGB colour) {
    return StoreStatus(GdipSetPathGradientCenterColor(kindHandle(), colour));
}

// Number of points in the brush outline, read through Query; the surround colour count below is
// read the same way.
INT PathGradientBrushWrapper::GetPathGradientPointCount() const {
    return Query<INT>(
        [&](INT* count) { return GdipGetPathGradientPointCount(kindHandle(), count); });
}

INT PathGradientBrushWrapper::GetPathGradientSurroundColorCount() const {
    return Query<INT>(
        [&](INT* count) { return GdipGetPathGradientSurroundColorCount(kindHandle(), count); });
}

// count is both input and output: it says how many colours to read, and GDI+ can write a count
// back into it.
bool PathGradientBrushWrapper::GetPathGradientSurroundColorsWithCount(std::vector<ARGB>& colours,
                                                                      INT& count) const {
    // This bound keeps GDI+ from writing past the vector. With 3 colours, a count of 4 or -1
    // stores InvalidParameter and returns false without calling GDI+; a count of 3 or less goes
    // through.
    if (count < 0 || static_cast<std::size_t>(count) > colours.size()) {
        return StoreStatus(Gdiplus::InvalidParameter);
    }
    return StoreStatus(
        GdipGetPathGradientSurroundColorsWithCount(kindHandle(), DataOrNull(colours), &count));
}

bool PathGradientBrushWrapper::SetPathGradientSurroundColorsWithCount(
    const std::vector<ARGB>& colours, INT* count) {
    INT allColours = CountOf(colours);
    // passed binds to the caller's count when one is given, otherwise to a local holding the full
    // vector size. With 4 colours and a null count, all 4 are sent, and any count GDI+ writes back
    // reaches the caller through the reference.
    INT& passed = count ? *count : allColours;
    // This is the same bound as in the getter: a count below zero or above the vector size is
    // refused before GDI+ reads the array.
    if (passed < 0 || static_cast<std::size_t>(passed) > colours.size()) {
        return StoreStatus(Gdiplus::InvalidParameter);
    }
    return StoreStatus(
        GdipSetPathGradientSurroundColorsWithCount(kindHandle(), DataOrNull(colours), &passed));
}

// GDI+ fills the path that the wrapper already holds rather than creating a new one.
bool PathGradientBrushWrapper::GetPathGradientPath(GraphicsPathWrapper& path) const {
    return StoreStatus(GdipGetPathGradientPath(kindHandle(), path.typedHandle()));
}

// Same call as GetPathGradientPath under another name.
bool PathGradientBrushWrapper::GetPathGradientPathInto(GraphicsPathWrapper& path) const {
    return GetPathGradientPath(path);
}

// Float and integer forms of the centre point, each read through Query.
PointF PathGradientBrushWrapper::GetPathGradientCenterPoint() const {
    return Query<PointF>(
        [&](PointF* centre) { return GdipGetPathGradientCenterPoint(kindHandle(), centre); });
}

Point PathGradientBrushWrapper::GetPathGradientCenterPointI() const {
    return Query<Point>(
        [&](Point* centre) { return GdipGetPathGradientCenterPointI(kindHandle(), centre); });
}

// GDI+ reads the centre through a pointer to the caller's PointF; SetPathGradientCenterPointF
// below is only another name for this call.
bool PathGradientBrushWrapper::SetPathGradientCenterPoint(const PointF& centre) {
    return StoreStatus(GdipSetPathGradientCenterPoint(kindHandle(), &centre));
}

bool PathGradientBrushWrapper::SetPathGradientCenterPointF(const PointF& centre) {
    return SetPathGradientCenterPoint(centre);
}

// Bounding rectangle of the gradient, in float and integer forms.
RectF PathGradientBrushWrapper::GetPathGradientRect() const {
    return Query<RectF>([&](RectF* rect) { return GdipGetPathGradientRect(kindHandle(), rect); });
}

Rect PathGradientBrushWrapper::GetPathGradientRectI() const {
    return Query<Rect>([&](Rect* rect) { return GdipGetPathGradientRectI(kindHandle(), rect); });
}

// The bool is passed as GDI+'s BOOL; the getter below returns the raw BOOL.
bool PathGradientBrushWrapper::SetPathGradientGammaCorrection(bool useGammaCorrection) {
    return StoreStatus(GdipSetPathGradientGammaCorrection(kindHandle(), useGammaCorrection));
}

BOOL PathGradientBrushWrapper::GetPathGradientGammaCorrection() const {
    return Query<BOOL>(
        [&](BOOL* use) { return GdipGetPathGradientGammaCorrection(kindHandle(), use); });
}

// The factor and position vectors go unchanged to the BlendCalls template bound to
// GdipSetPathGradientBlend.
bool PathGradientBrushWrapper::SetPathGradientBlend(const std::vector<float>& factors,
                                                    const std::vector<float>& positions) {
    return PathGradientBlends::SetBlend(kindHandle(), factors, positions);
}

// The template's GetBlend fills both vectors through their references, and its INT is returned
// unchanged.
INT PathGradientBrushWrapper::GetPathGradientBlend(std::vector<float>& factors,
                                                   std::vector<float>& positions) const {
    return PathGradientBlends::GetBlend(kindHandle(), factors, positions);
}

// The blend count and the preset blend count come from the template's count calls on this handle.
INT PathGradientBrushWrapper::GetPathGradientBlendCount() const {
    return PathGradientBlends::GetBlendCount(kindHandle());
}

INT PathGradientBrushWrapper::GetPathGradientPresetBlendCount() const {
    return PathGradientBlends::GetPresetBlendCount(kindHandle());
}

// GDI+ writes both scales straight into the caller's floats.
bool PathGradientBrushWrapper::GetPathGradientFocusScales(float& xScale, float& yScale) const {
    return StoreStatus(GdipGetPathGradientFocusScales(kindHandle(), &xScale, &yScale));
}

bool PathGradientBrushWrapper::SetPathGradientFocusScales(float xScale, float yScale) {
    return StoreStatus(GdipSetPathGradientFocusScales(kindHandle(), xScale, yScale));
}

// Colours and positions go to the template bound to GdipSetPathGradientPresetBlend; the getter
// below fills both vectors by reference.
bool PathGradientBrushWrapper::SetPathGradientPresetBlend(const std::vector<ARGB>& colours,
                                                          const std::vector<float>& positions) {
    return PathGradientBlends::SetPresetBlend(kindHandle(), colours, positions);
}

INT PathGradientBrushWrapper::GetPathGradientPresetBlend(std::vector<ARGB>& colours,
                                                         std::vector<float>& positions) const {
    return PathGradientBlends::GetPresetBlend(kindHandle(), colours, positions);
}

// focus and scale are passed unchanged to the template's sigma blend; the linear form below
// differs only in its bound entry point.
bool PathGradientBrushWrapper::SetPathGradientSigmaBlend(float focus, float scale) {
    return PathGradientBlends::SetSigmaBlend(kindHandle(), focus, scale);
}

bool PathGradientBrushWrapper::SetPathGradientLinearBlend(float focus, float scale) {
    return PathGradientBlends::SetLinearBlend(kindHandle(), focus, scale);
}

// The WrapMode read by Query is returned as a plain int, matching the int that
// SetPathGradientWrapMode takes.
int PathGradientBrushWrapper::GetPathGradientWrapMode() const {
    return Query<Gdiplus::WrapMode>(
        [&](Gdiplus::WrapMode* mode) { return GdipGetPathGradientWrapMode(kindHandle(), mode); });
}

// The int is cast to Gdiplus::WrapMode without a range check.
bool PathGradientBrushWrapper::SetPathGradientWrapMode(int wrapMode) {
    return StoreStatus(
        GdipSetPathGradientWrapMode(kindHandle(), static_cast<Gdiplus::WrapMode>(wrapMode)));
}

// The matrix methods forward to the TransformCalls template; GetTransform writes into the given
// matrix wrapper.
bool PathGradientBrushWrapper::GetPathGradientTransform(MatrixWrapper& matrix) const {
    return PathGradientTransform::GetTransform(kindHandle(), matrix);
}

bool PathGradientBrushWrapper::SetPathGradientTransform(const MatrixWrapper& matrix) {
    return PathGradientTransform::SetTransform(kindHandle(), matrix);
}

bool PathGradientBrushWrapper::ResetPathGradientTransform() {
    return PathGradientTransform::ResetTransform(kindHandle());
}

// order is passed through as an int to the template, together with the matrix.
bool PathGradientBrushWrapper::MultiplyPathGradientTransform(const MatrixWrapper& matrix,
                                                             int order) {
    return PathGradientTransform::MultiplyTransform(kindHandle(), matrix, order);
}

bool PathGradientBrushWrapper::TranslatePathGradientTransform(float dx, float dy, int order) {
    return PathGradientTransform::TranslateTransform(kindHandle(), dx, dy, order);
}

bool PathGradientBrushWrapper::ScalePathGradientTransform(float sx, float sy, int order) {
    return PathGradientTransform::ScaleTransform(kindHandle(), sx, sy, order);
}

// The At forms add a centre point, which is passed to the template along with the scale factors or
// the angle.
bool PathGradientBrushWrapper::ScalePathGradientTransformAt(float sx, float sy,
                                                            const PointF& centre, int order) {
    return PathGradientTransform::ScaleTransformAt(kindHandle(), sx, sy, centre, order);
}

bool PathGradientBrushWrapper::RotatePathGradientTransform(float angle, int order) {
    return PathGradientTransform::RotateTransform(kindHandle(), angle, order);
}

bool PathGradientBrushWrapper::RotatePathGradientTransformAt(float angle, const PointF& centre,
                                                             int order) {
    return PathGradientTransform::RotateTransformAt(kindHandle(), angle, centre, order);
}

}  // namespace vendaxo::gdiplus
