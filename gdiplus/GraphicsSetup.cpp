// The Graphics object: creation, settings and transforms.
#include "gdiplus/Graphics.h"
#include "gdiplus/Images.h"
#include "gdiplus/RegionsAndMatrices.h"
#include "gdiplus/detail/CallRules.h"
#include "gdiplus/detail/TransformCalls.h"

namespace vendaxo::gdiplus {

using namespace Gdiplus::DllExports;
using detail::Query;
using detail::YieldInto;

using WorldTransform =
    detail::TransformCalls<Gdiplus::GpGraphics, GdipGetWorldTransform, GdipSetWorldTransform,
                           GdipResetWorldTransform, GdipMultiplyWorldTransform,
                           GdipTranslateWorldTransform, GdipScaleWorldTransform,
                           GdipRotateWorldTransform>;

// GdipDisposeImageAttributes is the call this deleter makes, so any owner that uses it frees the
// image-attributes handle through GDI+ and not with delete.
void GraphicsWrapper::AttributesDeleter::operator()(Gdiplus::GpImageAttributes* attributes) const {
    GdipDisposeImageAttributes(attributes);
}

GraphicsWrapper::GraphicsWrapper() = default;
GraphicsWrapper::~GraphicsWrapper() = default;
// Moves are declared noexcept, so standard containers can move these wrappers instead of copying
// them when they grow.
GraphicsWrapper::GraphicsWrapper(GraphicsWrapper&&) noexcept = default;
GraphicsWrapper& GraphicsWrapper::operator=(GraphicsWrapper&&) noexcept = default;

// The int is cast straight to FlushIntention with no range check, so callers must pass a value of
// that enum.
void GraphicsWrapper::Flush(int intention) {
    GdipFlush(typedHandle(), static_cast<Gdiplus::FlushIntention>(intention));
}

// useIcm chooses the ICM creation call. In either branch the lambda only fills the out-pointer and
// returns the GDI+ status, and YieldInto, given *this, turns that into the bool result.
bool GraphicsWrapper::CreateFromHWND(HWND window, bool useIcm) {
    return YieldInto<Gdiplus::GpGraphics>(*this, [&](Gdiplus::GpGraphics** graphics) {
        return useIcm ? GdipCreateFromHWNDICM(window, graphics)
                      : GdipCreateFromHWND(window, graphics);
    });
}

// An engaged optional selects GdipCreateFromHDC2, which takes the device handle along with the DC.
// An empty optional falls back to the plain HDC call.
bool GraphicsWrapper::CreateFromHDC(HDC dc, std::optional<HANDLE> device) {
    return YieldInto<Gdiplus::GpGraphics>(*this, [&](Gdiplus::GpGraphics** graphics) {
        return device ? GdipCreateFromHDC2(dc, *device, graphics) : GdipCreateFromHDC(dc, graphics);
    });
}

// The new context draws onto the given image, whose typedHandle() is passed on as is, so the image
// wrapper must already hold a handle.
bool GraphicsWrapper::GetImageGraphicsContext(const ImageWrapper& image) {
    return YieldInto<Gdiplus::GpGraphics>(*this, [&](Gdiplus::GpGraphics** graphics) {
        return GdipGetImageGraphicsContext(image.typedHandle(), graphics);
    });
}

// Query supplies the HDC out-parameter and returns the value it receives. In GDI+, each GetDC must
// be paired with ReleaseDC on the same Graphics, and no other Graphics calls should come between
// them.
HDC GraphicsWrapper::GetDC() {
    return Query<HDC>([&](HDC* dc) { return GdipGetDC(typedHandle(), dc); });
}

// StoreStatus takes the GDI+ status, and its bool becomes the result. The setters below follow the
// same pattern.
bool GraphicsWrapper::ReleaseDC(HDC dc) {
    return StoreStatus(GdipReleaseDC(typedHandle(), dc));
}

// The enum is widened to int here, and SetCompositingMode casts an int back, so a value read here
// can be passed straight to the setter.
int GraphicsWrapper::GetCompositingMode() const {
    return Query<Gdiplus::CompositingMode>([&](Gdiplus::CompositingMode* mode) {
        return GdipGetCompositingMode(typedHandle(), mode);
    });
}

bool GraphicsWrapper::SetCompositingMode(int mode) {
    return StoreStatus(
        GdipSetCompositingMode(typedHandle(), static_cast<Gdiplus::CompositingMode>(mode)));
}

// GDI+ writes the origin straight into the caller's x and y, and the bool reports the status
// through StoreStatus.
bool GraphicsWrapper::GetRenderingOrigin(int& x, int& y) const {
    return StoreStatus(GdipGetRenderingOrigin(typedHandle(), &x, &y));
}

bool GraphicsWrapper::SetRenderingOrigin(int x, int y) {
    return StoreStatus(GdipSetRenderingOrigin(typedHandle(), x, y));
}

int GraphicsWrapper::GetCompositingQuality() const {
    return Query<Gdiplus::CompositingQuality>([&](Gdiplus::CompositingQuality* quality) {
        return GdipGetCompositingQuality(typedHandle(), quality);
    });
}

bool GraphicsWrapper::SetCompositingQuality(int quality) {
    return StoreStatus(GdipSetCompositingQuality(
        typedHandle(), static_cast<Gdiplus::CompositingQuality>(quality)));
}

bool GraphicsWrapper::SetSmoothingMode(int mode) {
    return StoreStatus(
        GdipSetSmoothingMode(typedHandle(), static_cast<Gdiplus::SmoothingMode>(mode)));
}

int GraphicsWrapper::GetSmoothingMode() const {
    return Query<Gdiplus::SmoothingMode>(
        [&](Gdiplus::SmoothingMode* mode) { return GdipGetSmoothingMode(typedHandle(), mode); });
}

// As with the other setters, the int is cast to TextRenderingHint without a check, so it must be a
// member of that enum.
bool GraphicsWrapper::SetTextRenderingHint(int hint) {
    return StoreStatus(
        GdipSetTextRenderingHint(typedHandle(), static_cast<Gdiplus::TextRenderingHint>(hint)));
}

int GraphicsWrapper::GetTextRenderingHint() const {
    return Query<Gdiplus::TextRenderingHint>([&](Gdiplus::TextRenderingHint* hint) {
        return GdipGetTextRenderingHint(typedHandle(), hint);
    });
}

bool GraphicsWrapper::SetInterpolationMode(int mode) {
    return StoreStatus(
        GdipSetInterpolationMode(typedHandle(), static_cast<Gdiplus::InterpolationMode>(mode)));
}

int GraphicsWrapper::GetInterpolationMode() const {
    return Query<Gdiplus::InterpolationMode>([&](Gdiplus::InterpolationMode* mode) {
        return GdipGetInterpolationMode(typedHandle(), mode);
    });
}

bool GraphicsWrapper::SetPixelOffsetMode(int mode) {
    return StoreStatus(
        GdipSetPixelOffsetMode(typedHandle(), static_cast<Gdiplus::PixelOffsetMode>(mode)));
}

int GraphicsWrapper::GetPixelOffsetMode() const {
    return Query<Gdiplus::PixelOffsetMode>([&](Gdiplus::PixelOffsetMode* mode) {
        return GdipGetPixelOffsetMode(typedHandle(), mode);
    });
}

// The world-transform methods forward to WorldTransform, the TransformCalls instance bound to
// GdipGet, Set, Reset, Multiply, Translate, Scale and RotateWorldTransform, so this class holds no
// transform logic of its own.
bool GraphicsWrapper::SetWorldTransform(const MatrixWrapper& matrix) {
    return WorldTransform::SetTransform(typedHandle(), matrix);
}

bool GraphicsWrapper::GetWorldTransform(MatrixWrapper& matrix) const {
    return WorldTransform::GetTransform(typedHandle(), matrix);
}

bool GraphicsWrapper::ResetWorldTransform() {
    return WorldTransform::ResetTransform(typedHandle());
}

// order passes through as an int. In GDI+, MatrixOrderPrepend (0) applies the new matrix before
// the existing one, and MatrixOrderAppend (1) applies it after.
bool GraphicsWrapper::MultiplyWorldTransform(const MatrixWrapper& matrix, int order) {
    return WorldTransform::MultiplyTransform(typedHandle(), matrix, order);
}

bool GraphicsWrapper::TranslateWorldTransform(float dx, float dy, int order) {
    return WorldTransform::TranslateTransform(typedHandle(), dx, dy, order);
}

bool GraphicsWrapper::ScaleWorldTransform(float sx, float sy, int order) {
    return WorldTransform::ScaleTransform(typedHandle(), sx, sy, order);
}

// WorldTransform binds no centred scale or rotate call, so the variants that take a centre point
// are handled inside TransformCalls.
bool GraphicsWrapper::ScaleWorldTransformAt(float sx, float sy, const PointF& centre, int order) {
    return WorldTransform::ScaleTransformAt(typedHandle(), sx, sy, centre, order);
}

bool GraphicsWrapper::RotateWorldTransform(float angle, int order) {
    return WorldTransform::RotateTransform(typedHandle(), angle, order);
}

bool GraphicsWrapper::RotateWorldTransformAt(float angle, const PointF& centre, int order) {
    return WorldTransform::RotateTransformAt(typedHandle(), angle, centre, order);
}

// The unit and the page scale together set how page units map to device pixels. With UnitInch and
// a scale of 0.5, one page unit spans half an inch, which is 48 pixels at 96 DPI.
bool GraphicsWrapper::SetPageUnit(int unit) {
    return StoreStatus(GdipSetPageUnit(typedHandle(), static_cast<Gdiplus::Unit>(unit)));
}

int GraphicsWrapper::GetPageUnit() const {
    return Query<Gdiplus::Unit>(
        [&](Gdiplus::Unit* unit) { return GdipGetPageUnit(typedHandle(), unit); });
}

bool GraphicsWrapper::SetPageScale(float scale) {
    return StoreStatus(GdipSetPageScale(typedHandle(), scale));
}

float GraphicsWrapper::GetPageScale() const {
    return Query<float>([&](float* scale) { return GdipGetPageScale(typedHandle(), scale); });
}

// The X and Y DPI can differ, and both are needed to turn inch-based page units into pixels on
// each axis.
float GraphicsWrapper::GetDpiX() const {
    return Query<float>([&](float* dpi) { return GdipGetDpiX(typedHandle(), dpi); });
}

float GraphicsWrapper::GetDpiY() const {
    return Query<float>([&](float* dpi) { return GdipGetDpiY(typedHandle(), dpi); });
}

// The vector is passed through detail::DataOrNull and detail::CountOf, and GDI+ overwrites its
// elements in place, so the caller's points come back in destinationSpace.
bool GraphicsWrapper::TransformPoints(int destinationSpace, int sourceSpace,
                                      std::vector<PointF>& points) {
    return StoreStatus(GdipTransformPoints(typedHandle(),
                                           static_cast<Gdiplus::CoordinateSpace>(destinationSpace),
                                           static_cast<Gdiplus::CoordinateSpace>(sourceSpace),
                                           detail::DataOrNull(points), detail::CountOf(points)));
}

// This works like TransformPoints but uses integer Points and GdipTransformPointsI.
bool GraphicsWrapper::TransformPointsI(int destinationSpace, int sourceSpace,
                                       std::vector<Point>& points) {
    return StoreStatus(GdipTransformPointsI(typedHandle(),
                                            static_cast<Gdiplus::CoordinateSpace>(destinationSpace),
                                            static_cast<Gdiplus::CoordinateSpace>(sourceSpace),
                                            detail::DataOrNull(points), detail::CountOf(points)));
}

ARGB GraphicsWrapper::GetNearestColor(ARGB colour) const {
    // GDI+ replaces the colour in place; on failure it comes back as it went in.
    StoreStatus(GdipGetNearestColor(typedHandle(), &colour));
    // The status bool from StoreStatus is discarded here, so the return value does not show
    // whether the colour was changed.
    return colour;
}

}  // namespace vendaxo::gdiplus
