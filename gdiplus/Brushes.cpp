// The brush base, solid and linear-gradient brushes.
#include "gdiplus/BrushesAndPens.h"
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

using LineTransform = detail::TransformCalls<Gdiplus::GpLineGradient, GdipGetLineTransform,
                                             GdipSetLineTransform, GdipResetLineTransform,
                                             GdipMultiplyLineTransform, GdipTranslateLineTransform,
                                             GdipScaleLineTransform, GdipRotateLineTransform>;
using LineBlends =
    detail::BlendCalls<Gdiplus::GpLineGradient, GdipSetLineBlend, GdipGetLineBlend,
                       GdipGetLineBlendCount, GdipSetLinePresetBlend, GdipGetLinePresetBlend,
                       GdipGetLinePresetBlendCount, GdipSetLineSigmaBlend, GdipSetLineLinearBlend>;

namespace {

// copy is declared as Brush, so Copy returns the derived class even though CloneBrush takes the
// base; CloneBrush's bool is dropped, and Copy returns whatever copy holds afterwards.
template <typename Brush>
Brush CloneOf(const Brush& source) {
    Brush copy;
    source.CloneBrush(copy);
    return copy;
}

}  // namespace

bool BrushWrapper::CloneBrush(BrushWrapper& receiver) const {
    // GdipCloneBrush copies whatever kind the handle holds; since receiver is the base class, the
    // clone can land in a wrapper of a different brush class.
    return YieldInto<Gdiplus::GpBrush>(
        receiver, [&](Gdiplus::GpBrush** clone) { return GdipCloneBrush(typedHandle(), clone); });
}

int BrushWrapper::GetBrushType() const {
    // The GDI+ BrushType comes back as an int with the header's numbering.
    return Query<Gdiplus::BrushType>(
        [&](Gdiplus::BrushType* type) { return GdipGetBrushType(typedHandle(), type); });
}

SolidBrushWrapper SolidBrushWrapper::Copy() const {
    // Clones through CloneBrush into a new SolidBrushWrapper.
    return CloneOf(*this);
}

bool SolidBrushWrapper::CreateSolidFill(ARGB colour) {
    return YieldInto<Gdiplus::GpSolidFill>(
        *this, [&](Gdiplus::GpSolidFill** brush) { return GdipCreateSolidFill(colour, brush); });
}

bool SolidBrushWrapper::SetSolidFillColor(ARGB colour) {
    // kindHandle views the base handle as a GpSolidFill, which matches only while this wrapper
    // holds a solid brush, as CreateSolidFill or Copy give it.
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
        // Every linear create passes WrapModeTile, so the gradient repeats beyond the two points;
        // SetLineWrapMode changes that afterwards.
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
        // mode goes to GDI+ as a LinearGradientMode with the header's numbering, e.g. 1 runs the
        // colours from the rectangle's top edge to its bottom.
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
        // angle is in degrees, measured clockwise from the x-axis; with isAngleScalable GDI+
        // adjusts it to the rectangle's aspect ratio.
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
    // GDI+ writes both colours into one two-element array; starting it at zeros is what leaves 0
    // in both outputs when the call fails, and the status is returned only after both are copied
    // out.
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
    // The GDI+ BOOL is returned as is rather than narrowed to bool, unlike the setter's parameter.
    return Query<BOOL>([&](BOOL* use) { return GdipGetLineGammaCorrection(kindHandle(), use); });
}

bool LinearGradientBrushWrapper::SetLineBlend(const std::vector<float>& factors,
                                              const std::vector<float>& positions) {
    // LineBlends binds detail::BlendCalls to the line-gradient blend functions, so each blend
    // method here only forwards the handle and the vectors, and the vector-to-array work happens
    // there.
    return LineBlends::SetBlend(kindHandle(), factors, positions);
}

INT LinearGradientBrushWrapper::GetLineBlend(std::vector<float>& factors,
                                             std::vector<float>& positions) const {
    // Fills both vectors from the brush; the INT comes from BlendCalls rather than being a status.
    return LineBlends::GetBlend(kindHandle(), factors, positions);
}

INT LinearGradientBrushWrapper::GetLineBlendCount() const {
    return LineBlends::GetBlendCount(kindHandle());
}

bool LinearGradientBrushWrapper::SetLinePresetBlend(const std::vector<ARGB>& colours,
                                                    const std::vector<float>& positions) {
    return LineBlends::SetPresetBlend(kindHandle(), colours, positions);
}

INT LinearGradientBrushWrapper::GetLinePresetBlend(std::vector<ARGB>& colours,
                                                   std::vector<float>& positions) const {
    return LineBlends::GetPresetBlend(kindHandle(), colours, positions);
}

bool LinearGradientBrushWrapper::SetLineSigmaBlend(float focus, float scale) {
    // focus is where in the 0 to 1 span the ending colour peaks, and scale is how strongly it
    // does; the sigma form gives a bell-shaped fall-off, the linear one below a straight one.
    return LineBlends::SetSigmaBlend(kindHandle(), focus, scale);
}

bool LinearGradientBrushWrapper::SetLineLinearBlend(float focus, float scale) {
    return LineBlends::SetLinearBlend(kindHandle(), focus, scale);
}

int LinearGradientBrushWrapper::GetLineWrapMode() const {
    return Query<Gdiplus::WrapMode>(
        [&](Gdiplus::WrapMode* mode) { return GdipGetLineWrapMode(kindHandle(), mode); });
}

bool LinearGradientBrushWrapper::SetLineWrapMode(int wrapMode) {
    return StoreStatus(GdipSetLineWrapMode(kindHandle(), static_cast<Gdiplus::WrapMode>(wrapMode)));
}

bool LinearGradientBrushWrapper::GetLineTransform(MatrixWrapper& matrix) const {
    // LineTransform binds detail::TransformCalls to the line transform functions, and this and
    // every transform method below forward to it with the handle.
    return LineTransform::GetTransform(kindHandle(), matrix);
}

bool LinearGradientBrushWrapper::SetLineTransform(const MatrixWrapper& matrix) {
    return LineTransform::SetTransform(kindHandle(), matrix);
}

bool LinearGradientBrushWrapper::ResetLineTransform() {
    return LineTransform::ResetTransform(kindHandle());
}

bool LinearGradientBrushWrapper::MultiplyLineTransform(const MatrixWrapper& matrix, int order) {
    // order follows GDI+ MatrixOrder: 0 prepends, so the new matrix applies before the existing
    // transform, and 1 appends it after.
    return LineTransform::MultiplyTransform(kindHandle(), matrix, order);
}

bool LinearGradientBrushWrapper::TranslateLineTransform(float dx, float dy, int order) {
    return LineTransform::TranslateTransform(kindHandle(), dx, dy, order);
}

bool LinearGradientBrushWrapper::ScaleLineTransform(float sx, float sy, int order) {
    return LineTransform::ScaleTransform(kindHandle(), sx, sy, order);
}

bool LinearGradientBrushWrapper::ScaleLineTransformAt(float sx, float sy, const PointF& centre,
                                                      int order) {
    // The flat API has no scale-about-a-point call and the alias binds none, so ScaleTransformAt
    // has to compose it from the functions bound above, with centre as the fixed point.
    return LineTransform::ScaleTransformAt(kindHandle(), sx, sy, centre, order);
}

bool LinearGradientBrushWrapper::RotateLineTransform(float angle, int order) {
    return LineTransform::RotateTransform(kindHandle(), angle, order);
}

bool LinearGradientBrushWrapper::RotateLineTransformAt(float angle, const PointF& centre,
                                                       int order) {
    // As with ScaleLineTransformAt, the turn is about centre rather than the origin, composed from
    // the bound calls.
    return LineTransform::RotateTransformAt(kindHandle(), angle, centre, order);
}

}  // namespace vendaxo::gdiplus
