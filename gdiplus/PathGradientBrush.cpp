#include "gdiplus/BrushesAndPens.h"
#include "gdiplus/Paths.h"
#include "gdiplus/RegionsAndMatrices.h"
#include "gdiplus/detail/CallRules.h"

namespace vendaxo::gdiplus {

using namespace Gdiplus::DllExports;
using detail::AttributesOf;
using detail::CountOf;
using detail::DataOrNull;
using detail::OrderOf;
using detail::Query;
using detail::YieldInto;

PathGradientBrushWrapper PathGradientBrushWrapper::Copy() const {
    PathGradientBrushWrapper copy;
    CloneBrush(copy);
    return copy;
}

bool PathGradientBrushWrapper::CreatePathGradient(const std::vector<PointF>& points, int wrapMode) {
    return YieldInto<Gdiplus::GpPathGradient>(*this, [&](Gdiplus::GpPathGradient** brush) {
        return GdipCreatePathGradient(DataOrNull(points), CountOf(points),
                                      static_cast<Gdiplus::WrapMode>(wrapMode), brush);
    });
}

bool PathGradientBrushWrapper::CreatePathGradientI(const std::vector<Point>& points, int wrapMode) {
    return YieldInto<Gdiplus::GpPathGradient>(*this, [&](Gdiplus::GpPathGradient** brush) {
        return GdipCreatePathGradientI(DataOrNull(points), CountOf(points),
                                       static_cast<Gdiplus::WrapMode>(wrapMode), brush);
    });
}

bool PathGradientBrushWrapper::CreatePathGradientFromPath(const GraphicsPathWrapper& path) {
    return YieldInto<Gdiplus::GpPathGradient>(*this, [&](Gdiplus::GpPathGradient** brush) {
        return GdipCreatePathGradientFromPath(path.typedHandle(), brush);
    });
}

ARGB PathGradientBrushWrapper::GetPathGradientCenterColor() const {
    return Query<ARGB>(
        [&](ARGB* colour) { return GdipGetPathGradientCenterColor(kindHandle(), colour); });
}

bool PathGradientBrushWrapper::SetPathGradientCenterColor(ARGB colour) {
    return StoreStatus(GdipSetPathGradientCenterColor(kindHandle(), colour));
}

INT PathGradientBrushWrapper::GetPathGradientPointCount() const {
    return Query<INT>(
        [&](INT* count) { return GdipGetPathGradientPointCount(kindHandle(), count); });
}

INT PathGradientBrushWrapper::GetPathGradientSurroundColorCount() const {
    return Query<INT>(
        [&](INT* count) { return GdipGetPathGradientSurroundColorCount(kindHandle(), count); });
}

bool PathGradientBrushWrapper::GetPathGradientSurroundColorsWithCount(std::vector<ARGB>& colours,
                                                                      INT& count) const {
    if (count < 0 || static_cast<std::size_t>(count) > colours.size()) {
        return StoreStatus(Gdiplus::InvalidParameter);
    }
    return StoreStatus(
        GdipGetPathGradientSurroundColorsWithCount(kindHandle(), DataOrNull(colours), &count));
}

bool PathGradientBrushWrapper::SetPathGradientSurroundColorsWithCount(
    const std::vector<ARGB>& colours, INT* count) {
    INT allColours = CountOf(colours);
    INT& passed = count ? *count : allColours;
    if (passed < 0 || static_cast<std::size_t>(passed) > colours.size()) {
        return StoreStatus(Gdiplus::InvalidParameter);
    }
    return StoreStatus(
        GdipSetPathGradientSurroundColorsWithCount(kindHandle(), DataOrNull(colours), &passed));
}

bool PathGradientBrushWrapper::GetPathGradientPath(GraphicsPathWrapper& path) const {
    return StoreStatus(GdipGetPathGradientPath(kindHandle(), path.typedHandle()));
}

bool PathGradientBrushWrapper::GetPathGradientPathInto(GraphicsPathWrapper& path) const {
    return GetPathGradientPath(path);
}

PointF PathGradientBrushWrapper::GetPathGradientCenterPoint() const {
    return Query<PointF>(
        [&](PointF* centre) { return GdipGetPathGradientCenterPoint(kindHandle(), centre); });
}

Point PathGradientBrushWrapper::GetPathGradientCenterPointI() const {
    return Query<Point>(
        [&](Point* centre) { return GdipGetPathGradientCenterPointI(kindHandle(), centre); });
}

bool PathGradientBrushWrapper::SetPathGradientCenterPoint(const PointF& centre) {
    return StoreStatus(GdipSetPathGradientCenterPoint(kindHandle(), &centre));
}

bool PathGradientBrushWrapper::SetPathGradientCenterPointF(const PointF& centre) {
    return SetPathGradientCenterPoint(centre);
}

RectF PathGradientBrushWrapper::GetPathGradientRect() const {
    return Query<RectF>([&](RectF* rect) { return GdipGetPathGradientRect(kindHandle(), rect); });
}

Rect PathGradientBrushWrapper::GetPathGradientRectI() const {
    return Query<Rect>([&](Rect* rect) { return GdipGetPathGradientRectI(kindHandle(), rect); });
}

bool PathGradientBrushWrapper::SetPathGradientGammaCorrection(bool useGammaCorrection) {
    return StoreStatus(GdipSetPathGradientGammaCorrection(kindHandle(), useGammaCorrection));
}

BOOL PathGradientBrushWrapper::GetPathGradientGammaCorrection() const {
    return Query<BOOL>(
        [&](BOOL* use) { return GdipGetPathGradientGammaCorrection(kindHandle(), use); });
}

bool PathGradientBrushWrapper::SetPathGradientBlend(const std::vector<float>& factors,
                                                    const std::vector<float>& positions) {
    if (detail::RefuseShorter(factors, positions)) {
        return false;
    }
    return StoreStatus(GdipSetPathGradientBlend(kindHandle(), DataOrNull(factors),
                                                DataOrNull(positions), CountOf(factors)));
}

INT PathGradientBrushWrapper::GetPathGradientBlend(std::vector<float>& factors,
                                                   std::vector<float>& positions) const {
    return detail::ReadCountedArrays(
        factors, positions,
        [&](INT* count) { return GdipGetPathGradientBlendCount(kindHandle(), count); },
        [&](float* blend, float* at, INT count) {
            return GdipGetPathGradientBlend(kindHandle(), blend, at, count);
        });
}

INT PathGradientBrushWrapper::GetPathGradientBlendCount() const {
    return Query<INT>(
        [&](INT* count) { return GdipGetPathGradientBlendCount(kindHandle(), count); });
}

INT PathGradientBrushWrapper::GetPathGradientPresetBlendCount() const {
    return Query<INT>(
        [&](INT* count) { return GdipGetPathGradientPresetBlendCount(kindHandle(), count); });
}

bool PathGradientBrushWrapper::GetPathGradientFocusScales(float& xScale, float& yScale) const {
    return StoreStatus(GdipGetPathGradientFocusScales(kindHandle(), &xScale, &yScale));
}

bool PathGradientBrushWrapper::SetPathGradientFocusScales(float xScale, float yScale) {
    return StoreStatus(GdipSetPathGradientFocusScales(kindHandle(), xScale, yScale));
}

bool PathGradientBrushWrapper::SetPathGradientPresetBlend(const std::vector<ARGB>& colours,
                                                          const std::vector<float>& positions) {
    if (detail::RefuseShorter(colours, positions)) {
        return false;
    }
    return StoreStatus(GdipSetPathGradientPresetBlend(kindHandle(), DataOrNull(colours),
                                                      DataOrNull(positions), CountOf(colours)));
}

INT PathGradientBrushWrapper::GetPathGradientPresetBlend(std::vector<ARGB>& colours,
                                                         std::vector<float>& positions) const {
    return detail::ReadCountedArrays(
        colours, positions,
        [&](INT* count) { return GdipGetPathGradientPresetBlendCount(kindHandle(), count); },
        [&](ARGB* blend, float* at, INT count) {
            return GdipGetPathGradientPresetBlend(kindHandle(), blend, at, count);
        });
}

bool PathGradientBrushWrapper::SetPathGradientSigmaBlend(float focus, float scale) {
    return StoreStatus(GdipSetPathGradientSigmaBlend(kindHandle(), focus, scale));
}

bool PathGradientBrushWrapper::SetPathGradientLinearBlend(float focus, float scale) {
    return StoreStatus(GdipSetPathGradientLinearBlend(kindHandle(), focus, scale));
}

int PathGradientBrushWrapper::GetPathGradientWrapMode() const {
    return Query<Gdiplus::WrapMode>(
        [&](Gdiplus::WrapMode* mode) { return GdipGetPathGradientWrapMode(kindHandle(), mode); });
}

bool PathGradientBrushWrapper::SetPathGradientWrapMode(int wrapMode) {
    return StoreStatus(
        GdipSetPathGradientWrapMode(kindHandle(), static_cast<Gdiplus::WrapMode>(wrapMode)));
}

bool PathGradientBrushWrapper::GetPathGradientTransform(MatrixWrapper& matrix) const {
    return StoreStatus(GdipGetPathGradientTransform(kindHandle(), matrix.typedHandle()));
}

bool PathGradientBrushWrapper::SetPathGradientTransform(const MatrixWrapper& matrix) {
    return StoreStatus(GdipSetPathGradientTransform(kindHandle(), matrix.typedHandle()));
}

bool PathGradientBrushWrapper::ResetPathGradientTransform() {
    return StoreStatus(GdipResetPathGradientTransform(kindHandle()));
}

bool PathGradientBrushWrapper::MultiplyPathGradientTransform(const MatrixWrapper& matrix,
                                                             int order) {
    return StoreStatus(
        GdipMultiplyPathGradientTransform(kindHandle(), matrix.typedHandle(), OrderOf(order)));
}

bool PathGradientBrushWrapper::TranslatePathGradientTransform(float dx, float dy, int order) {
    return StoreStatus(GdipTranslatePathGradientTransform(kindHandle(), dx, dy, OrderOf(order)));
}

bool PathGradientBrushWrapper::ScalePathGradientTransform(float sx, float sy, int order) {
    return StoreStatus(GdipScalePathGradientTransform(kindHandle(), sx, sy, OrderOf(order)));
}

bool PathGradientBrushWrapper::ScalePathGradientTransformAt(float sx, float sy,
                                                            const PointF& centre, int order) {
    return detail::ScaleAbout(kindHandle(), GdipTranslatePathGradientTransform,
                              GdipScalePathGradientTransform, sx, sy, centre, order);
}

bool PathGradientBrushWrapper::RotatePathGradientTransform(float angle, int order) {
    return StoreStatus(GdipRotatePathGradientTransform(kindHandle(), angle, OrderOf(order)));
}

bool PathGradientBrushWrapper::RotatePathGradientTransformAt(float angle, const PointF& centre,
                                                             int order) {
    return detail::RotateAbout(kindHandle(), GdipTranslatePathGradientTransform,
                               GdipRotatePathGradientTransform, angle, centre, order);
}

}  // namespace vendaxo::gdiplus
