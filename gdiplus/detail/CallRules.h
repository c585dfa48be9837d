#pragma once

// The rules the wrapper operations share, for the wrappers' own sources only.

#include "gdiplus/WrapperBase.h"

#include <vector>

namespace vendaxo::gdiplus::detail {

// Create and hand-over: GDI+ yields a new object into a local, which `receiver`
// then holds whether the call succeeded or not (normally null on failure).
template <typename Handle, typename Call>
bool YieldInto(GdiplusWrapperBase& receiver, Call&& call) {
    Handle* handle = nullptr;
    const bool ok = StoreStatus(call(&handle));
    receiver.SetNativeHandle(handle);
    return ok;
}

// Query: a zeroed local receives the answer; the zero value on failure.
template <typename Value, typename Call>
Value Query(Call&& call) {
    Value value{};
    StoreStatus(call(&value));
    return value;
}

inline Gdiplus::MatrixOrder OrderOf(int order) {
    return static_cast<Gdiplus::MatrixOrder>(order);
}

// Objects the library has no class for travel as a wrapper's handle.
inline Gdiplus::GpImageAttributes* AttributesOf(const GdiplusWrapperBase& attributes) {
    return static_cast<Gdiplus::GpImageAttributes*>(attributes.GetNativeHandle());
}

template <typename Element>
INT CountOf(const std::vector<Element>& elements) {
    return static_cast<INT>(elements.size());
}

// GDI+ gets a null array with the count 0 for an empty vector.
template <typename Element>
Element* DataOrNull(std::vector<Element>& elements) {
    return elements.empty() ? nullptr : elements.data();
}
template <typename Element>
const Element* DataOrNull(const std::vector<Element>& elements) {
    return elements.empty() ? nullptr : elements.data();
}

// GDI+ functions that move, scale or turn the transform of an object of type `Handle`.
template <typename Handle>
using ShiftFunction = Gdiplus::GpStatus(WINGDIPAPI*)(Handle*, Gdiplus::REAL, Gdiplus::REAL,
                                                     Gdiplus::MatrixOrder);
template <typename Handle>
using TurnFunction = Gdiplus::GpStatus(WINGDIPAPI*)(Handle*, Gdiplus::REAL, Gdiplus::MatrixOrder);

// A transform about the point (cx, cy): translate, then `middle` (scale or rotate), then
// translate back, all with one order; prepending runs the translations the other way round.
// Every call stores its status; the result is that of the last.
template <typename Handle, typename Middle>
bool TransformAbout(Handle* object, ShiftFunction<Handle> translate, const PointF& centre,
                    int order, Middle&& middle) {
    const auto matrixOrder = static_cast<Gdiplus::MatrixOrder>(order);
    const float sign = order == 0 ? 1.0f : -1.0f;
    StoreStatus(translate(object, sign * centre.X, sign * centre.Y, matrixOrder));
    StoreStatus(middle(matrixOrder));
    return StoreStatus(translate(object, -sign * centre.X, -sign * centre.Y, matrixOrder));
}

template <typename Handle>
bool ScaleAbout(Handle* object, ShiftFunction<Handle> translate, ShiftFunction<Handle> scale,
                float sx, float sy, const PointF& centre, int order) {
    return TransformAbout(object, translate, centre, order,
                          [&](Gdiplus::MatrixOrder o) { return scale(object, sx, sy, o); });
}

template <typename Handle>
bool RotateAbout(Handle* object, ShiftFunction<Handle> translate, TurnFunction<Handle> rotate,
                 float angle, const PointF& centre, int order) {
    return TransformAbout(object, translate, centre, order,
                          [&](Gdiplus::MatrixOrder o) { return rotate(object, angle, o); });
}

// Reads an array whose length GDI+ reports first. On a failed count the caller's array
// stays as it was and 0 comes back; otherwise it is replaced by `count` zeroed elements
// that GDI+ fills, and the count comes back whatever the fill answered.
template <typename Element, typename CountCall, typename FillCall>
INT ReadCountedArray(std::vector<Element>& elements, CountCall&& countCall, FillCall&& fillCall) {
    INT count = 0;
    if (!StoreStatus(countCall(&count))) {
        return 0;
    }
    elements.assign(static_cast<std::size_t>(count > 0 ? count : 0), Element{});
    StoreStatus(fillCall(DataOrNull(elements), count));
    return count;
}

// The same for two parallel arrays (blend factors or colours, and positions).
template <typename First, typename Second, typename CountCall, typename FillCall>
INT ReadCountedArrays(std::vector<First>& first, std::vector<Second>& second, CountCall&& countCall,
                      FillCall&& fillCall) {
    INT count = 0;
    if (!StoreStatus(countCall(&count))) {
        return 0;
    }
    const auto size = static_cast<std::size_t>(count > 0 ? count : 0);
    first.assign(size, First{});
    second.assign(size, Second{});
    StoreStatus(fillCall(DataOrNull(first), DataOrNull(second), count));
    return count;
}

// Arrays whose length the caller must match: a too-short second array is refused with
// InvalidParameter before GDI+ sees it.
template <typename First, typename Second>
bool RefuseShorter(const std::vector<First>& first, const std::vector<Second>& second) {
    if (second.size() < first.size()) {
        StoreStatus(Gdiplus::InvalidParameter);
        return true;
    }
    return false;
}

}  // namespace vendaxo::gdiplus::detail
