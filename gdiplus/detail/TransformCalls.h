#pragma once

// The transform of an object that has one (a graphics' world transform, a pen's, each
// brush kind's): GDI+ gives each the same calls under names of its own, and the wrappers
// hand them to the one implementation here.

#include "gdiplus/RegionsAndMatrices.h"
#include "gdiplus/detail/CallRules.h"

namespace vendaxo::gdiplus::detail {

template <typename Handle, auto Get, auto Set, auto Reset, auto Multiply, auto Translate,
          auto Scale, auto Rotate>
struct TransformCalls {
    static bool GetTransform(Handle* object, MatrixWrapper& matrix) {
        return StoreStatus(Get(object, matrix.typedHandle()));
    }
    static bool SetTransform(Handle* object, const MatrixWrapper& matrix) {
        return StoreStatus(Set(object, matrix.typedHandle()));
    }
    static bool ResetTransform(Handle* object) { return StoreStatus(Reset(object)); }
    static bool MultiplyTransform(Handle* object, const MatrixWrapper& matrix, int order) {
        return StoreStatus(Multiply(object, matrix.typedHandle(), OrderOf(order)));
    }
    static bool TranslateTransform(Handle* object, float dx, float dy, int order) {
        return StoreStatus(Translate(object, dx, dy, OrderOf(order)));
    }
    static bool ScaleTransform(Handle* object, float sx, float sy, int order) {
        return StoreStatus(Scale(object, sx, sy, OrderOf(order)));
    }
    static bool ScaleTransformAt(Handle* object, float sx, float sy, const PointF& centre,
                                 int order) {
        return ScaleAbout(object, Translate, Scale, sx, sy, centre, order);
    }
    static bool RotateTransform(Handle* object, float angle, int order) {
        return StoreStatus(Rotate(object, angle, OrderOf(order)));
    }
    static bool RotateTransformAt(Handle* object, float angle, const PointF& centre, int order) {
        return RotateAbout(object, Translate, Rotate, angle, centre, order);
    }
};

}  // namespace vendaxo::gdiplus::detail
