/*
 * Implements RegionWrapper over the flat GDI+ region calls on the wrapped GpRegion handle.
 * Constructors and CloneRegion go through YieldInto with a call that writes a GpRegion**
 * out-pointer. State changes pass their status to StoreStatus. Bounds, emptiness, equality and
 * visibility tests go through Query with a typed out-parameter. Scan rectangles take two GDI+
 * calls, a count and then the rectangles, which ReadScans joins so that both use one matrix.
 * Region data is read into a buffer of a size the caller gives, which GetRegionDataSize can
 * supply.
 */
#include "gdiplus/Graphics.h"
#include "gdiplus/Paths.h"
#include "gdiplus/RegionsAndMatrices.h"
#include "gdiplus/detail/CallRules.h"

namespace vendaxo::gdiplus {

using namespace Gdiplus::DllExports;
using detail::Query;
using detail::YieldInto;

namespace {

// Unchecked cast of the int to CombineMode, so GDI+ judges any value outside its own range.
Gdiplus::CombineMode Combine(int mode) {
    return static_cast<Gdiplus::CombineMode>(mode);
}

// Replaces `scans` by the region's scan rectangles; left as it was when they cannot be
// counted.
template <typename Rectangle, typename ReadCall>
INT ReadScans(const RegionWrapper& region, const MatrixWrapper& matrix,
              std::vector<Rectangle>& scans, ReadCall&& read) {
    // The count is taken with the same matrix the read will use, because transforming a region can
    // change how many scan rectangles make it up.
    const UINT count = region.GetRegionScansCount(matrix);
    // The count call's outcome is read from lastGdiplusStatus; returning here, before `scans` is
    // touched, is what leaves the caller's vector as it was.
    if (lastGdiplusStatus != Gdiplus::Ok) {
        return 0;
    }
    // Sizes `scans` to exactly `count` default rectangles so GDI+ has room to write them; for
    // example, a region of 3 scans gives a 3-element vector before the read.
    scans.assign(count, Rectangle());
    // Starts at the capacity just allocated and is handed to GDI+ as the count pointer of the
    // read.
    INT written = static_cast<INT>(count);
    // The read's status is stored, not returned; the value returned below is the count from the
    // first call either way.
    StoreStatus(read(detail::DataOrNull(scans), &written));
    return static_cast<INT>(count);
}

}  // namespace

// CloneRegion's bool is dropped, and the copy is returned whether or not the clone succeeded.
RegionWrapper RegionWrapper::Copy() const {
    RegionWrapper copy;
    CloneRegion(copy);
    return copy;
}

// GdipCreateRegion's only parameter is the out-pointer, so it is passed to YieldInto directly,
// without a lambda.
bool RegionWrapper::CreateRegion() {
    return YieldInto<Gdiplus::GpRegion>(*this, GdipCreateRegion);
}

// `rect` is passed by address to GDI+, which reads it during the call.
bool RegionWrapper::CreateRegionRect(const RectF& rect) {
    return YieldInto<Gdiplus::GpRegion>(
        *this, [&](Gdiplus::GpRegion** region) { return GdipCreateRegionRect(&rect, region); });
}

bool RegionWrapper::CreateRegionRectI(const Rect& rect) {
    return YieldInto<Gdiplus::GpRegion>(
        *this, [&](Gdiplus::GpRegion** region) { return GdipCreateRegionRectI(&rect, region); });
}

bool RegionWrapper::CreateRegionPath(const GraphicsPathWrapper& path) {
    return YieldInto<Gdiplus::GpRegion>(*this, [&](Gdiplus::GpRegion** region) {
        return GdipCreateRegionPath(path.typedHandle(), region);
    });
}

bool RegionWrapper::CreateRegionHrgn(HRGN source) {
    return YieldInto<Gdiplus::GpRegion>(
        *this, [&](Gdiplus::GpRegion** region) { return GdipCreateRegionHrgn(source, region); });
}

// `size` is converted to the INT that GdipCreateRegionRgnData takes; `data` must hold at least
// that many bytes, such as bytes from GetRegionData.
bool RegionWrapper::CreateRegionRgnData(const BYTE* data, UINT size) {
    return YieldInto<Gdiplus::GpRegion>(*this, [&](Gdiplus::GpRegion** region) {
        return GdipCreateRegionRgnData(data, static_cast<INT>(size), region);
    });
}

bool RegionWrapper::CloneRegion(RegionWrapper& receiver) const {
    return YieldInto<Gdiplus::GpRegion>(
        receiver, [&](Gdiplus::GpRegion** clone) { return GdipCloneRegion(typedHandle(), clone); });
}

bool RegionWrapper::SetInfinite() {
    return StoreStatus(GdipSetInfinite(typedHandle()));
}

bool RegionWrapper::SetEmpty() {
    return StoreStatus(GdipSetEmpty(typedHandle()));
}

// Changes this region in place; with the default mode 1, it shrinks to its overlap with `rect`.
bool RegionWrapper::CombineRegionRect(const RectF& rect, int combineMode) {
    return StoreStatus(GdipCombineRegionRect(typedHandle(), &rect, Combine(combineMode)));
}

bool RegionWrapper::CombineRegionRectI(const Rect& rect, int combineMode) {
    return StoreStatus(GdipCombineRegionRectI(typedHandle(), &rect, Combine(combineMode)));
}

bool RegionWrapper::CombineRegionRegion(const RegionWrapper& other, int combineMode) {
    return StoreStatus(
        GdipCombineRegionRegion(typedHandle(), other.typedHandle(), Combine(combineMode)));
}

bool RegionWrapper::CombineRegionPath(const GraphicsPathWrapper& path, int combineMode) {
    return StoreStatus(
        GdipCombineRegionPath(typedHandle(), path.typedHandle(), Combine(combineMode)));
}

bool RegionWrapper::TranslateRegion(float dx, float dy) {
    return StoreStatus(GdipTranslateRegion(typedHandle(), dx, dy));
}

bool RegionWrapper::TranslateRegionI(int dx, int dy) {
    return StoreStatus(GdipTranslateRegionI(typedHandle(), dx, dy));
}

bool RegionWrapper::TransformRegion(const MatrixWrapper& matrix) {
    return StoreStatus(GdipTransformRegion(typedHandle(), matrix.typedHandle()));
}

RectF RegionWrapper::GetRegionBounds(const GraphicsWrapper& graphics) const {
    return Query<RectF>([&](RectF* bounds) {
        return GdipGetRegionBounds(typedHandle(), graphics.typedHandle(), bounds);
    });
}

Rect RegionWrapper::GetRegionBoundsI(const GraphicsWrapper& graphics) const {
    return Query<Rect>([&](Rect* bounds) {
        return GdipGetRegionBoundsI(typedHandle(), graphics.typedHandle(), bounds);
    });
}

// Gives the byte count that GetRegionData needs to hold the whole region; for example, 40 here
// means GetRegionData(40).
UINT RegionWrapper::GetRegionDataSize() const {
    return Query<UINT>([&](UINT* size) { return GdipGetRegionDataSize(typedHandle(), size); });
}

// The buffer is zero-filled before GDI+ writes to it. `filled`, when given, is passed straight
// through to receive the bytes written. The call's status goes only to StoreStatus, since the
// bytes themselves are the result.
Bytes RegionWrapper::GetRegionData(UINT bufferSize, UINT* filled) const {
    Bytes data(bufferSize, 0);
    StoreStatus(GdipGetRegionData(typedHandle(), detail::DataOrNull(data), bufferSize, filled));
    return data;
}

HRGN RegionWrapper::GetRegionHRgn(const GraphicsWrapper& graphics) const {
    return Query<HRGN>([&](HRGN* region) {
        return GdipGetRegionHRgn(typedHandle(), graphics.typedHandle(), region);
    });
}

// Query<BOOL> narrows to bool here, so any nonzero BOOL GDI+ writes becomes true.
bool RegionWrapper::IsEmptyRegion(const GraphicsWrapper& graphics) const {
    return Query<BOOL>([&](BOOL* answer) {
        return GdipIsEmptyRegion(typedHandle(), graphics.typedHandle(), answer);
    });
}

bool RegionWrapper::IsInfiniteRegion(const GraphicsWrapper& graphics) const {
    return Query<BOOL>([&](BOOL* answer) {
        return GdipIsInfiniteRegion(typedHandle(), graphics.typedHandle(), answer);
    });
}

bool RegionWrapper::IsEqualRegion(const RegionWrapper& other,
                                  const GraphicsWrapper& graphics) const {
    return Query<BOOL>([&](BOOL* answer) {
        return GdipIsEqualRegion(typedHandle(), other.typedHandle(), graphics.typedHandle(),
                                 answer);
    });
}

bool RegionWrapper::IsVisibleRegionPoint(const PointF& point,
                                         const GraphicsWrapper& graphics) const {
    return Query<BOOL>([&](BOOL* answer) {
        return GdipIsVisibleRegionPoint(typedHandle(), point.X, point.Y, graphics.typedHandle(),
                                        answer);
    });
}

bool RegionWrapper::IsVisibleRegionPointI(const Point& point,
                                          const GraphicsWrapper& graphics) const {
    return Query<BOOL>([&](BOOL* answer) {
        return GdipIsVisibleRegionPointI(typedHandle(), point.X, point.Y, graphics.typedHandle(),
                                         answer);
    });
}

bool RegionWrapper::IsVisibleRegionRect(const RectF& rect, const GraphicsWrapper& graphics) const {
    return Query<BOOL>([&](BOOL* answer) {
        return GdipIsVisibleRegionRect(typedHandle(), rect.X, rect.Y, rect.Width, rect.Height,
                                       graphics.typedHandle(), answer);
    });
}

bool RegionWrapper::IsVisibleRegionRectI(const Rect& rect, const GraphicsWrapper& graphics) const {
    return Query<BOOL>([&](BOOL* answer) {
        return GdipIsVisibleRegionRectI(typedHandle(), rect.X, rect.Y, rect.Width, rect.Height,
                                        graphics.typedHandle(), answer);
    });
}

// ReadScans calls this before each scan read to size its vector.
UINT RegionWrapper::GetRegionScansCount(const MatrixWrapper& matrix) const {
    return Query<UINT>([&](UINT* count) {
        return GdipGetRegionScansCount(typedHandle(), count, matrix.typedHandle());
    });
}

// The same `matrix` goes to the read here and to the count inside ReadScans.
INT RegionWrapper::GetRegionScans(const MatrixWrapper& matrix, std::vector<RectF>& scans) const {
    return ReadScans(*this, matrix, scans, [&](RectF* rects, INT* count) {
        return GdipGetRegionScans(typedHandle(), rects, count, matrix.typedHandle());
    });
}

INT RegionWrapper::GetRegionScansI(const MatrixWrapper& matrix, std::vector<Rect>& scans) const {
    return ReadScans(*this, matrix, scans, [&](Rect* rects, INT* count) {
        return GdipGetRegionScansI(typedHandle(), rects, count, matrix.typedHandle());
    });
}

}  // namespace vendaxo::gdiplus
