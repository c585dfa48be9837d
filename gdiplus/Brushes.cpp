// The brush base, solid and linear-gradient brushes.
#include "gdiplus/BrushesAndPens.h"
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

namespace {

template <typename Brush>
Brush CloneOf(const Brush& source) {
    Brush copy;
    source.CloneBrush(copy);
    return copy;
}

}  // namespace

bool BrushWrapper::CloneBrush(BrushWrapper& receiver) const {
    return YieldInto<Gdiplus::GpBrush>(
        receiver, [&](Gdiplus::GpBrush** clone) { return GdipCloneBrush(typedHandle(), clone); });
}

int BrushWrapper::GetBrushType() const {
    return Query<Gdiplus::BrushType>(
        [&](Gdiplus::BrushType* type) { return GdipGetBrushType(typedHandle(), type); });
}

SolidBrushWrapper SolidBrushWrapper::Copy() const {
    return CloneOf(*this);
}

bool SolidBrushWrapper::CreateSolidFill(ARGB colour) {
    return YieldInto<Gdiplus::GpSolidFill>(
        *this, [&](Gdiplus::GpSolidFill** brush) { return GdipCreateSolidFill(colour, brush); });
}

bool SolidBrushWrapper::SetSolidFillColor(ARGB colour) {
    return StoreStatus(GdipSetSolidFillColor(kindHandle(), colour));
}

ARGB SolidBrushWrapper::GetSolidFillColor() const {
    return Query<ARGB>([&](ARGB* colour) { return GdipGetSolidFillColor(kindHandle(), colour); });
}

LinearGradientBrushWrapper LinearGradientBrushWrapper::Copy() const {
    return CloneOf(*this);
}

bool LinearGradientBrushWrapper::CreateLineBrush(const PointF& point1, const PointF& point2,
                                                 ARGB colour1, ARGB colour2) {
    return YieldInto<Gdiplus::GpLineGradient>(*this, [&](Gdiplus::GpLineGradient** brush) {
        return GdipCreateLineBrush(&point1, &point2, colour1, colour2, Gdiplus::WrapModeTile,
                                   brush);
    });
}

bool LinearGradientBrushWrapper::CreateLineBrushI(const Point& point1, const Point& point2,
                                                  ARGB colour1, ARGB colour2) {
    return YieldInto<Gdiplus::GpLineGradient>(*this, [&](Gdiplus::GpLineGradient** brush) {
        return GdipCreateLineBrushI(&point1, &point2, colour1, colour2, Gdiplus::WrapModeTile,
                                    brush);
    });
}

bool LinearGradientBrushWrapper::CreateLineBrushFromRect(const RectF& rect, ARGB colour1,
                                                         ARGB colour2, int mode) {
    return YieldInto<Gdiplus::GpLineGradient>(*this, [&](Gdiplus::GpLineGradient** brush) {
        return GdipCreateLineBrushFromRect(&rect, colour1, colour2,
                                           static_cast<Gdiplus::LinearGradientMode>(mode),
                                           Gdiplus::WrapModeTile, brush);
    });
}

bool LinearGradientBrushWrapper::CreateLineBrushFromRectI(const Rect& rect, ARGB colour1,
                                                          ARGB colour2, int mode) {
    return YieldInto<Gdiplus::GpLineGradient>(*this, [&](Gdiplus::GpLineGradient** brush) {
        return GdipCreateLineBrushFromRectI(&rect, colour1, colour2,
                                            static_cast<Gdiplus::LinearGradientMode>(mode),
                                            Gdiplus::WrapModeTile, brush);
    });
}

bool LinearGradientBrushWrapper::CreateLineBrushFromRectWithAngle(const RectF& rect, ARGB colour1,
                                                                  ARGB colour2, float angle,
                                                                  bool isAngleScalable) {
    return YieldInto<Gdiplus::GpLineGradient>(*this, [&](Gdiplus::GpLineGradient** brush) {
        return GdipCreateLineBrushFromRectWithAngle(&rect, colour1, colour2, angle, isAngleScalable,
                                                    Gdiplus::WrapModeTile, brush);
    });
}

bool LinearGradientBrushWrapper::CreateLineBrushFromRectWithAngleI(const Rect& rect, ARGB colour1,
                                                                   ARGB colour2, float angle,
                                                                   bool isAngleScalable) {
    return YieldInto<Gdiplus::GpLineGradient>(*this, [&](Gdiplus::GpLineGradient** brush) {
        return GdipCreateLineBrushFromRectWithAngleI(&rect, colour1, colour2, angle,
                                                     isAngleScalable, Gdiplus::WrapModeTile, brush);
    });
}

bool LinearGradientBrushWrapper::GetLineColors(ARGB& colour1, ARGB& colour2) const {
    ARGB colours[2] = {0, 0};
    const bool ok = StoreStatus(GdipGetLineColors(kindHandle(), colours));
    colour1 = colours[0];
    colour2 = colours[1];
    return ok;
}

bool LinearGradientBrushWrapper::SetLineColors(ARGB colour1, ARGB colour2) {
    return StoreStatus(GdipSetLineColors(kindHandle(), colour1, colour2));
}

RectF LinearGradientBrushWrapper::GetLineRect() const {
    return Query<RectF>([&](RectF* rect) { return GdipGetLineRect(kindHandle(), rect); });
}

Rect LinearGradientBrushWrapper::GetLineRectI() const {
    return Query<Rect>([&](Rect* rect) { return GdipGetLineRectI(kindHandle(), rect); });
}

bool LinearGradientBrushWrapper::SetLineGammaCorrection(bool useGammaCorrection) {
    return StoreStatus(GdipSetLineGammaCorrection(kindHandle(), useGammaCorrection));
}

BOOL LinearGradientBrushWrapper::GetLineGammaCorrection() const {
    return Query<BOOL>([&](BOOL* use) { return GdipGetLineGammaCorrection(kindHandle(), use); });
}

bool LinearGradientBrushWrapper::SetLineBlend(const std::vector<float>& factors,
                                              const std::vector<float>& positions) {
    if (detail::RefuseShorter(factors, positions)) {
        return false;
    }
    return StoreStatus(GdipSetLineBlend(kindHandle(), DataOrNull(factors), DataOrNull(positions),
                                        CountOf(factors)));
}

INT LinearGradientBrushWrapper::GetLineBlend(std::vector<float>& factors,
                                             std::vector<float>& positions) const {
    return detail::ReadCountedArrays(
        factors, positions, [&](INT* count) { return GdipGetLineBlendCount(kindHandle(), count); },
        [&](float* blend, float* at, INT count) {
            return GdipGetLineBlend(kindHandle(), blend, at, count);
        });
}

INT LinearGradientBrushWrapper::GetLineBlendCount() const {
    return Query<INT>([&](INT* count) { return GdipGetLineBlendCount(kindHandle(), count); });
}

bool LinearGradientBrushWrapper::SetLinePresetBlend(const std::vector<ARGB>& colours,
                                                    const std::vector<float>& positions) {
    if (detail::RefuseShorter(colours, positions)) {
        return false;
    }
    return StoreStatus(GdipSetLinePresetBlend(kindHandle(), DataOrNull(colours),
                                              DataOrNull(positions), CountOf(colours)));
}

INT LinearGradientBrushWrapper::GetLinePresetBlend(std::vector<ARGB>& colours,
                                                   std::vector<float>& positions) const {
    return detail::ReadCountedArrays(
        colours, positions,
        [&](INT* count) { return GdipGetLinePresetBlendCount(kindHandle(), count); },
        [&](ARGB* blend, float* at, INT count) {
            return GdipGetLinePresetBlend(kindHandle(), blend, at, count);
        });
}

bool LinearGradientBrushWrapper::SetLineSigmaBlend(float focus, float scale) {
    return StoreStatus(GdipSetLineSigmaBlend(kindHandle(), focus, scale));
}

bool LinearGradientBrushWrapper::SetLineLinearBlend(float focus, float scale) {
    return StoreStatus(GdipSetLineLinearBlend(kindHandle(), focus, scale));
}

int LinearGradientBrushWrapper::GetLineWrapMode() const {
    return Query<Gdiplus::WrapMode>(
        [&](Gdiplus::WrapMode* mode) { return GdipGetLineWrapMode(kindHandle(), mode); });
}

bool LinearGradientBrushWrapper::SetLineWrapMode(int wrapMode) {
    return StoreStatus(GdipSetLineWrapMode(kindHandle(), static_cast<Gdiplus::WrapMode>(wrapMode)));
}

bool LinearGradientBrushWrapper::GetLineTransform(MatrixWrapper& matrix) const {
    return StoreStatus(GdipGetLineTransform(kindHandle(), matrix.typedHandle()));
}

bool LinearGradientBrushWrapper::SetLineTransform(const MatrixWrapper& matrix) {
    return StoreStatus(GdipSetLineTransform(kindHandle(), matrix.typedHandle()));
}

bool LinearGradientBrushWrapper::ResetLineTransform() {
    return StoreStatus(GdipResetLineTransform(kindHandle()));
}

bool LinearGradientBrushWrapper::MultiplyLineTransform(const MatrixWrapper& matrix, int order) {
    return StoreStatus(
        GdipMultiplyLineTransform(kindHandle(), matrix.typedHandle(), OrderOf(order)));
}

bool LinearGradientBrushWrapper::TranslateLineTransform(float dx, float dy, int order) {
    return StoreStatus(GdipTranslateLineTransform(kindHandle(), dx, dy, OrderOf(order)));
}

bool LinearGradientBrushWrapper::ScaleLineTransform(float sx, float sy, int order) {
    return StoreStatus(GdipScaleLineTransform(kindHandle(), sx, sy, OrderOf(order)));
}

bool LinearGradientBrushWrapper::ScaleLineTransformAt(float sx, float sy, const PointF& centre,
                                                      int order) {
    return detail::ScaleAbout(kindHandle(), GdipTranslateLineTransform, GdipScaleLineTransform, sx,
                              sy, centre, order);
}

bool LinearGradientBrushWrapper::RotateLineTransform(float angle, int order) {
    return StoreStatus(GdipRotateLineTransform(kindHandle(), angle, OrderOf(order)));
}

bool LinearGradientBrushWrapper::RotateLineTransformAt(float angle, const PointF& centre,
                                                       int order) {
    return detail::RotateAbout(kindHandle(), GdipTranslateLineTransform, GdipRotateLineTransform,
                               angle, centre, order);
}

}  // namespace vendaxo::gdiplus
