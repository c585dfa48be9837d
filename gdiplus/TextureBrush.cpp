/*
 * Implements the texture-brush wrapper over the flat GDI+ texture calls. Each creator passes a
 * fresh local to GDI+ through YieldInto, so the wrapper takes the new handle whatever the status,
 * and lastGdiplusStatus records the call. Transform operations all go to one TransformCalls
 * instantiation bound to the texture functions. Wrap modes travel as plain ints cast to GDI+'s
 * WrapMode.
 */
#include "gdiplus/BrushesAndPens.h"
#include "gdiplus/Images.h"
#include "gdiplus/RegionsAndMatrices.h"
#include "gdiplus/detail/CallRules.h"
#include "gdiplus/detail/TransformCalls.h"

namespace vendaxo::gdiplus {

using namespace Gdiplus::DllExports;
using detail::AttributesOf;
using detail::OrderOf;
using detail::Query;
using detail::YieldInto;

using TextureTransform =
    detail::TransformCalls<Gdiplus::GpTexture, GdipGetTextureTransform, GdipSetTextureTransform,
                           GdipResetTextureTransform, GdipMultiplyTextureTransform,
                           GdipTranslateTextureTransform, GdipScaleTextureTransform,
                           GdipRotateTextureTransform>;

namespace {

Gdiplus::WrapMode WrapOf(int wrapMode) {
    // No range check: the int is used as GDI+'s WrapMode value as it stands, 0 tile through 4
    // clamp, and an out-of-range number reaches GDI+ unchanged.
    return static_cast<Gdiplus::WrapMode>(wrapMode);
}

}  // namespace

TextureBrushWrapper TextureBrushWrapper::Copy() const {
    // Success shows only in the copy's handle, since CloneBrush's result is not returned.
    TextureBrushWrapper copy;
    CloneBrush(copy);
    return copy;
}

bool TextureBrushWrapper::CreateTexture(const ImageWrapper& image, int wrapMode) {
    // The wrapper's former handle is overwritten without being deleted, so call this on an empty
    // wrapper.
    return YieldInto<Gdiplus::GpTexture>(*this, [&](Gdiplus::GpTexture** brush) {
        return GdipCreateTexture(image.typedHandle(), WrapOf(wrapMode), brush);
    });
}

bool TextureBrushWrapper::CreateTexture2(const ImageWrapper& image, float x, float y, float width,
                                         float height, int wrapMode) {
    // x, y, width and height pick the part of the image the brush uses, in the image's pixels.
    return YieldInto<Gdiplus::GpTexture>(*this, [&](Gdiplus::GpTexture** brush) {
        return GdipCreateTexture2(image.typedHandle(), WrapOf(wrapMode), x, y, width, height,
                                  brush);
    });
}

bool TextureBrushWrapper::CreateTexture2I(const ImageWrapper& image, int x, int y, int width,
                                          int height, int wrapMode) {
    return YieldInto<Gdiplus::GpTexture>(*this, [&](Gdiplus::GpTexture** brush) {
        return GdipCreateTexture2I(image.typedHandle(), WrapOf(wrapMode), x, y, width, height,
                                   brush);
    });
}

bool TextureBrushWrapper::CreateTextureIA(const ImageWrapper& image, float x, float y, float width,
                                          float height, const GdiplusWrapperBase& attributes) {
    // An empty attributes wrapper passes a null GpImageAttributes; these forms take no wrap mode
    // argument.
    return YieldInto<Gdiplus::GpTexture>(*this, [&](Gdiplus::GpTexture** brush) {
        return GdipCreateTextureIA(image.typedHandle(), AttributesOf(attributes), x, y, width,
                                   height, brush);
    });
}

bool TextureBrushWrapper::CreateTextureIAI(const ImageWrapper& image, int x, int y, int width,
                                           int height, const GdiplusWrapperBase& attributes) {
    return YieldInto<Gdiplus::GpTexture>(*this, [&](Gdiplus::GpTexture** brush) {
        return GdipCreateTextureIAI(image.typedHandle(), AttributesOf(attributes), x, y, width,
                                    height, brush);
    });
}

bool TextureBrushWrapper::GetTextureTransform(MatrixWrapper& matrix) const {
    return TextureTransform::GetTransform(kindHandle(), matrix);
}

bool TextureBrushWrapper::SetTextureTransform(const MatrixWrapper& matrix) {
    return TextureTransform::SetTransform(kindHandle(), matrix);
}

bool TextureBrushWrapper::ResetTextureTransform() {
    return TextureTransform::ResetTransform(kindHandle());
}

bool TextureBrushWrapper::MultiplyTextureTransform(const MatrixWrapper& matrix, int order) {
    return TextureTransform::MultiplyTransform(kindHandle(), matrix, order);
}

bool TextureBrushWrapper::TranslateTextureTransform(float dx, float dy, int order) {
    return TextureTransform::TranslateTransform(kindHandle(), dx, dy, order);
}

bool TextureBrushWrapper::ScaleTextureTransform(float sx, float sy, int order) {
    return TextureTransform::ScaleTransform(kindHandle(), sx, sy, order);
}

bool TextureBrushWrapper::ScaleTextureTransformAt(float sx, float sy, const PointF& centre,
                                                  int order) {
    // Three calls run. For centre (10, 5) and order 0 (prepend), they translate by (10, 5), scale,
    // then translate by (-10, -5); for append the signs flip. The result and lastGdiplusStatus are
    // those of the final translation.
    return TextureTransform::ScaleTransformAt(kindHandle(), sx, sy, centre, order);
}

bool TextureBrushWrapper::RotateTextureTransform(float angle, int order) {
    return TextureTransform::RotateTransform(kindHandle(), angle, order);
}

bool TextureBrushWrapper::RotateTextureTransformAt(float angle, const PointF& centre, int order) {
    // The same three-step sequence as ScaleTextureTransformAt, with the rotation in the middle;
    // the angle is in degrees.
    return TextureTransform::RotateTransformAt(kindHandle(), angle, centre, order);
}

int TextureBrushWrapper::GetTextureWrapMode() const {
    // A failed query returns 0, which is also tile, so check lastGdiplusStatus to tell them apart.
    return Query<Gdiplus::WrapMode>(
        [&](Gdiplus::WrapMode* mode) { return GdipGetTextureWrapMode(kindHandle(), mode); });
}

bool TextureBrushWrapper::SetTextureWrapMode(int wrapMode) {
    return StoreStatus(GdipSetTextureWrapMode(kindHandle(), WrapOf(wrapMode)));
}

bool TextureBrushWrapper::GetTextureImage(ImageWrapper& receiver) const {
    // The receiver's previous handle is replaced without being freed.
    return YieldInto<Gdiplus::GpImage>(receiver, [&](Gdiplus::GpImage** image) {
        return GdipGetTextureImage(kindHandle(), image);
    });
}

}  // namespace vendaxo::gdiplus
