/*
 * Implements PenWrapper by forwarding each member to the matching flat GDI+ pen call on the
 * wrapped GpPen handle. Creation, cloning and brush reads go through YieldInto, which is given the
 * target wrapper and a call that writes the new handle through an out-pointer. Value getters go
 * through Query with a typed out-parameter, and enum results come back as plain ints. Setters pass
 * GDI+'s status to StoreStatus and return its bool. Transform members all delegate to
 * PenTransform, a single TransformCalls instantiation bound to the pen's seven transform
 * functions. The dash and compound arrays are read through ReadCountedArray, from one call that
 * reports a count and one that fills that many values.
 */
#include "gdiplus/BrushesAndPens.h"
#include "gdiplus/RegionsAndMatrices.h"
#include "gdiplus/detail/CallRules.h"
#include "gdiplus/detail/TransformCalls.h"

namespace vendaxo::gdiplus {

using namespace Gdiplus::DllExports;
using detail::CountOf;
using detail::DataOrNull;
using detail::OrderOf;
using detail::Query;
using detail::YieldInto;

using PenTransform = detail::TransformCalls<Gdiplus::GpPen, GdipGetPenTransform,
                                            GdipSetPenTransform, GdipResetPenTransform,
                                            GdipMultiplyPenTransform, GdipTranslatePenTransform,
                                            GdipScalePenTransform, GdipRotatePenTransform>;

namespace {

// Casts the int to the GDI+ enum without checking its range, so GDI+ alone decides whether it
// names a valid cap; the start, end and combined cap setters all use it.
Gdiplus::LineCap CapOf(int cap) {
    return static_cast<Gdiplus::LineCap>(cap);
}

// The same unchecked cast for dash caps, shared by the combined cap setter and
// SetPenDashCap197819.
Gdiplus::DashCap DashCapOf(int cap) {
    return static_cast<Gdiplus::DashCap>(cap);
}

}  // namespace

// Default-constructs an empty wrapper and clones into it; ClonePen's bool is dropped, and the copy
// is returned whether or not the clone worked.
PenWrapper PenWrapper::Copy() const {
    PenWrapper copy;
    ClonePen(copy);
    return copy;
}

// `unit` is cast to Gdiplus::Unit unchecked, and the new handle is written through the lambda's
// out-pointer into this wrapper.
bool PenWrapper::CreatePen1(ARGB colour, float width, int unit) {
    return YieldInto<Gdiplus::GpPen>(*this, [&](Gdiplus::GpPen** pen) {
        return GdipCreatePen1(colour, width, static_cast<Gdiplus::Unit>(unit), pen);
    });
}

// Colours the pen from `brush` rather than from a solid ARGB; the unit is handled as in
// CreatePen1.
bool PenWrapper::CreatePen2(const BrushWrapper& brush, float width, int unit) {
    return YieldInto<Gdiplus::GpPen>(*this, [&](Gdiplus::GpPen** pen) {
        return GdipCreatePen2(brush.typedHandle(), width, static_cast<Gdiplus::Unit>(unit), pen);
    });
}

// The new handle goes into `receiver`, not into this wrapper, which is why the method can be
// const.
bool PenWrapper::ClonePen(PenWrapper& receiver) const {
    return YieldInto<Gdiplus::GpPen>(
        receiver, [&](Gdiplus::GpPen** clone) { return GdipClonePen(typedHandle(), clone); });
}

float PenWrapper::GetPenWidth() const {
    return Query<float>([&](float* width) { return GdipGetPenWidth(typedHandle(), width); });
}

bool PenWrapper::SetPenWidth(float width) {
    return StoreStatus(GdipSetPenWidth(typedHandle(), width));
}

int PenWrapper::GetPenUnit() const {
    return Query<Gdiplus::Unit>(
        [&](Gdiplus::Unit* unit) { return GdipGetPenUnit(typedHandle(), unit); });
}

// `unit` arrives as a float and is truncated to int before the enum cast, so 2.9 selects unit 2.
bool PenWrapper::SetPenUnit(float unit) {
    return StoreStatus(
        GdipSetPenUnit(typedHandle(), static_cast<Gdiplus::Unit>(static_cast<int>(unit))));
}

// Plain-named entry that sets all three caps in one GDI+ call through SetPenLineCap197819.
bool PenWrapper::SetPenLineCap(int startCap, int endCap, int dashCap) {
    return SetPenLineCap197819(startCap, endCap, dashCap);
}

bool PenWrapper::SetPenLineCap197819(int startCap, int endCap, int dashCap) {
    return StoreStatus(
        GdipSetPenLineCap197819(typedHandle(), CapOf(startCap), CapOf(endCap), DashCapOf(dashCap)));
}

bool PenWrapper::SetPenStartCap(int startCap) {
    return StoreStatus(GdipSetPenStartCap(typedHandle(), CapOf(startCap)));
}

bool PenWrapper::SetPenEndCap(int endCap) {
    return StoreStatus(GdipSetPenEndCap(typedHandle(), CapOf(endCap)));
}

bool PenWrapper::SetPenDashCap197819(int dashCap) {
    return StoreStatus(GdipSetPenDashCap197819(typedHandle(), DashCapOf(dashCap)));
}

// The LineCap read by Query is converted to int on return, as are the other enum getters here.
int PenWrapper::GetPenStartCap() const {
    return Query<Gdiplus::LineCap>(
        [&](Gdiplus::LineCap* cap) { return GdipGetPenStartCap(typedHandle(), cap); });
}

int PenWrapper::GetPenEndCap() const {
    return Query<Gdiplus::LineCap>(
        [&](Gdiplus::LineCap* cap) { return GdipGetPenEndCap(typedHandle(), cap); });
}

// Forwards to the 197819 getter, so both names read the same GDI+ value.
int PenWrapper::GetPenDashCap() const {
    return GetPenDashCap197819();
}

int PenWrapper::GetPenDashCap197819() const {
    return Query<Gdiplus::DashCap>(
        [&](Gdiplus::DashCap* cap) { return GdipGetPenDashCap197819(typedHandle(), cap); });
}

bool PenWrapper::SetPenLineJoin(int lineJoin) {
    return StoreStatus(GdipSetPenLineJoin(typedHandle(), static_cast<Gdiplus::LineJoin>(lineJoin)));
}

int PenWrapper::GetPenLineJoin() const {
    return Query<Gdiplus::LineJoin>(
        [&](Gdiplus::LineJoin* join) { return GdipGetPenLineJoin(typedHandle(), join); });
}

bool PenWrapper::SetPenMiterLimit(float miterLimit) {
    return StoreStatus(GdipSetPenMiterLimit(typedHandle(), miterLimit));
}

float PenWrapper::GetPenMiterLimit() const {
    return Query<float>([&](float* limit) { return GdipGetPenMiterLimit(typedHandle(), limit); });
}

bool PenWrapper::SetPenMode(int alignment) {
    return StoreStatus(
        GdipSetPenMode(typedHandle(), static_cast<Gdiplus::PenAlignment>(alignment)));
}

int PenWrapper::GetPenMode() const {
    return Query<Gdiplus::PenAlignment>(
        [&](Gdiplus::PenAlignment* alignment) { return GdipGetPenMode(typedHandle(), alignment); });
}

// The raw handle is passed explicitly because PenTransform's members are called statically, with
// no wrapper of their own.
bool PenWrapper::SetPenTransform(const MatrixWrapper& matrix) {
    return PenTransform::SetTransform(typedHandle(), matrix);
}

bool PenWrapper::GetPenTransform(MatrixWrapper& matrix) const {
    return PenTransform::GetTransform(typedHandle(), matrix);
}

bool PenWrapper::ResetPenTransform() {
    return PenTransform::ResetTransform(typedHandle());
}

// `order` follows GDI+'s matrix order: 0 prepends `matrix` to the pen's transform, and 1 appends
// it.
bool PenWrapper::MultiplyPenTransform(const MatrixWrapper& matrix, int order) {
    return PenTransform::MultiplyTransform(typedHandle(), matrix, order);
}

bool PenWrapper::RotatePenTransform(float angle, int order) {
    return PenTransform::RotateTransform(typedHandle(), angle, order);
}

// None of the seven GDI+ functions bound into PenTransform takes a centre, so `centre` is handled
// inside TransformCalls itself; ScalePenTransformAt works the same way.
bool PenWrapper::RotatePenTransformAt(float angle, const PointF& centre, int order) {
    return PenTransform::RotateTransformAt(typedHandle(), angle, centre, order);
}

bool PenWrapper::ScalePenTransform(float sx, float sy, int order) {
    return PenTransform::ScaleTransform(typedHandle(), sx, sy, order);
}

bool PenWrapper::ScalePenTransformAt(float sx, float sy, const PointF& centre, int order) {
    return PenTransform::ScaleTransformAt(typedHandle(), sx, sy, centre, order);
}

bool PenWrapper::TranslatePenTransform(float dx, float dy, int order) {
    return PenTransform::TranslateTransform(typedHandle(), dx, dy, order);
}

ARGB PenWrapper::GetPenColor() const {
    return Query<ARGB>([&](ARGB* colour) { return GdipGetPenColor(typedHandle(), colour); });
}

bool PenWrapper::SetPenColor(ARGB colour) {
    return StoreStatus(GdipSetPenColor(typedHandle(), colour));
}

bool PenWrapper::SetPenBrushFill(const BrushWrapper& brush) {
    return StoreStatus(GdipSetPenBrushFill(typedHandle(), brush.typedHandle()));
}

// Puts the brush that GDI+ reports for the pen into `receiver`; GetPenFillType tells what kind of
// fill that brush is.
bool PenWrapper::GetPenBrushFill(BrushWrapper& receiver) const {
    return YieldInto<Gdiplus::GpBrush>(receiver, [&](Gdiplus::GpBrush** brush) {
        return GdipGetPenBrushFill(typedHandle(), brush);
    });
}

int PenWrapper::GetPenFillType() const {
    return Query<Gdiplus::PenType>(
        [&](Gdiplus::PenType* type) { return GdipGetPenFillType(typedHandle(), type); });
}

bool PenWrapper::SetPenDashStyle(int dashStyle) {
    return StoreStatus(
        GdipSetPenDashStyle(typedHandle(), static_cast<Gdiplus::DashStyle>(dashStyle)));
}

int PenWrapper::GetPenDashStyle() const {
    return Query<Gdiplus::DashStyle>(
        [&](Gdiplus::DashStyle* style) { return GdipGetPenDashStyle(typedHandle(), style); });
}

float PenWrapper::GetPenDashOffset() const {
    return Query<float>([&](float* offset) { return GdipGetPenDashOffset(typedHandle(), offset); });
}

bool PenWrapper::SetPenDashOffset(float offset) {
    return StoreStatus(GdipSetPenDashOffset(typedHandle(), offset));
}

// Two steps: the first lambda asks how many dashes the pen has, and the second fills `count`
// floats into the buffer ReadCountedArray supplies. For example, a pattern of dash 3 and gap 1
// reports 2, then the values 3 and 1. The INT returned is ReadCountedArray's result.
INT PenWrapper::GetPenDashArray(std::vector<float>& dashes) const {
    return detail::ReadCountedArray(
        dashes, [&](INT* count) { return GdipGetPenDashCount(typedHandle(), count); },
        [&](float* values, INT count) {
            return GdipGetPenDashArray(typedHandle(), values, count);
        });
}

// Pointer and count are both taken from `dashes`, so they always describe the same vector.
bool PenWrapper::SetPenDashArray(const std::vector<float>& dashes) {
    return StoreStatus(GdipSetPenDashArray(typedHandle(), DataOrNull(dashes), CountOf(dashes)));
}

// Uses the same pointer-and-count pattern as SetPenDashArray, both taken from `values`.
bool PenWrapper::SetPenCompoundArray(const std::vector<float>& values) {
    return StoreStatus(GdipSetPenCompoundArray(typedHandle(), DataOrNull(values), CountOf(values)));
}

// Mirrors GetPenDashArray, but with the compound count and compound values.
INT PenWrapper::GetPenCompoundArray(std::vector<float>& values) const {
    return detail::ReadCountedArray(
        values, [&](INT* count) { return GdipGetPenCompoundCount(typedHandle(), count); },
        [&](float* compound, INT count) {
            return GdipGetPenCompoundArray(typedHandle(), compound, count);
        });
}

}  // namespace vendaxo::gdiplus
