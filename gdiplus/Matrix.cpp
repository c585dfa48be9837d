/*
 * Implements MatrixWrapper on the flat GDI+ matrix functions. The create and clone calls go
 * through YieldInto, which places the new native matrix in a wrapper. Transform calls change this
 * matrix in place, with an int order turned into a MatrixOrder by OrderOf. Yes/no queries go
 * through Query, and the offsets are read through ElementOf. Elements follow the GDI+ order m11,
 * m12, m21, m22, dx, dy. Point transforms rewrite the caller's vector in place.
 */
#include "gdiplus/RegionsAndMatrices.h"
#include "gdiplus/detail/CallRules.h"

namespace vendaxo::gdiplus {

using namespace Gdiplus::DllExports;
using detail::CountOf;
using detail::DataOrNull;
using detail::OrderOf;
using detail::Query;
using detail::YieldInto;

namespace {

// dx is the fifth element, dy the sixth; 0.0 when they cannot be read.
float ElementOf(const Gdiplus::GpMatrix* matrix, std::size_t index) {
    // The array is zeroed and the failure path returns before any element is read. `index` must be
    // below 6; only 4 and 5 are used here.
    float elements[6] = {};
    if (!StoreStatus(GdipGetMatrixElements(matrix, elements))) {
        return 0.0f;
    }
    return elements[index];
}

}  // namespace

MatrixWrapper MatrixWrapper::Copy() const {
    MatrixWrapper copy;
    // A failed clone is reported only through the status, and the copy is returned either way.
    CloneMatrix(copy);
    return copy;
}

bool MatrixWrapper::CreateMatrix() {
    // GdipCreateMatrix already takes only the out pointer, so it is passed directly. It makes the
    // identity matrix.
    return YieldInto<Gdiplus::GpMatrix>(*this, GdipCreateMatrix);
}

bool MatrixWrapper::CreateMatrix2(float m11, float m12, float m21, float m22, float dx, float dy) {
    return YieldInto<Gdiplus::GpMatrix>(*this, [&](Gdiplus::GpMatrix** matrix) {
        return GdipCreateMatrix2(m11, m12, m21, m22, dx, dy, matrix);
    });
}

bool MatrixWrapper::CreateMatrix3(const RectF& rect, const std::array<PointF, 3>& parallelogram) {
    return YieldInto<Gdiplus::GpMatrix>(*this, [&](Gdiplus::GpMatrix** matrix) {
        // The three points are where the rectangle's upper-left, upper-right and lower-left
        // corners map to.
        return GdipCreateMatrix3(&rect, parallelogram.data(), matrix);
    });
}

bool MatrixWrapper::CreateMatrix3I(const Rect& rect, const std::array<Point, 3>& parallelogram) {
    return YieldInto<Gdiplus::GpMatrix>(*this, [&](Gdiplus::GpMatrix** matrix) {
        return GdipCreateMatrix3I(&rect, parallelogram.data(), matrix);
    });
}

bool MatrixWrapper::CloneMatrix(MatrixWrapper& receiver) const {
    return YieldInto<Gdiplus::GpMatrix>(
        receiver, [&](Gdiplus::GpMatrix** clone) { return GdipCloneMatrix(typedHandle(), clone); });
}

bool MatrixWrapper::SetMatrixElements(float m11, float m12, float m21, float m22, float dx,
                                      float dy) {
    return StoreStatus(GdipSetMatrixElements(typedHandle(), m11, m12, m21, m22, dx, dy));
}

bool MatrixWrapper::GetMatrixElements(std::vector<float>& elements) const {
    // The vector always has six slots before the call, so GDI+ has room to write them.
    elements.assign(6, 0.0f);
    return StoreStatus(GdipGetMatrixElements(typedHandle(), elements.data()));
}

bool MatrixWrapper::MultiplyMatrix(const MatrixWrapper& other, int order) {
    // `other` is combined into this matrix, which alone changes.
    return StoreStatus(GdipMultiplyMatrix(typedHandle(), other.typedHandle(), OrderOf(order)));
}

bool MatrixWrapper::TranslateMatrix(float offsetX, float offsetY, int order) {
    return StoreStatus(GdipTranslateMatrix(typedHandle(), offsetX, offsetY, OrderOf(order)));
}

float MatrixWrapper::GetMatrixOffsetX() const {
    // Index 4 is dx, so a matrix from CreateMatrix2(1, 0, 0, 1, 5, 7) gives 5.
    return ElementOf(typedHandle(), 4);
}

float MatrixWrapper::GetMatrixOffsetY() const {
    return ElementOf(typedHandle(), 5);
}

bool MatrixWrapper::RotateMatrix(float angle, int order) {
    return StoreStatus(GdipRotateMatrix(typedHandle(), angle, OrderOf(order)));
}

bool MatrixWrapper::RotateMatrixAt(float angle, const PointF& centre, int order) {
    // The handle is passed to detail::RotateAbout together with this matrix's own translate and
    // rotate functions, so that helper acts on it through them.
    return detail::RotateAbout(typedHandle(), GdipTranslateMatrix, GdipRotateMatrix, angle, centre,
                               order);
}

bool MatrixWrapper::InvertMatrix() {
    return StoreStatus(GdipInvertMatrix(typedHandle()));
}

bool MatrixWrapper::ScaleMatrix(float scaleX, float scaleY, int order) {
    return StoreStatus(GdipScaleMatrix(typedHandle(), scaleX, scaleY, OrderOf(order)));
}

bool MatrixWrapper::ScaleMatrixAt(float scaleX, float scaleY, const PointF& centre, int order) {
    // Same arrangement as RotateMatrixAt, with the scale function in place of rotation.
    return detail::ScaleAbout(typedHandle(), GdipTranslateMatrix, GdipScaleMatrix, scaleX, scaleY,
                              centre, order);
}

bool MatrixWrapper::ShearMatrix(float shearX, float shearY, int order) {
    return StoreStatus(GdipShearMatrix(typedHandle(), shearX, shearY, OrderOf(order)));
}

bool MatrixWrapper::ResetMatrix() {
    // Writes the identity elements rather than creating a new native matrix, so the handle stays
    // the same.
    return SetMatrixElements(1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
}

bool MatrixWrapper::TransformMatrixPoints(std::vector<PointF>& points) const {
    // DataOrNull and CountOf pass the vector's storage and length, and the transformed points
    // replace the originals.
    return StoreStatus(
        GdipTransformMatrixPoints(typedHandle(), DataOrNull(points), CountOf(points)));
}

bool MatrixWrapper::TransformMatrixPointsI(std::vector<Point>& points) const {
    return StoreStatus(
        GdipTransformMatrixPointsI(typedHandle(), DataOrNull(points), CountOf(points)));
}

bool MatrixWrapper::VectorTransformMatrixPoints(std::vector<PointF>& points) const {
    // A vector transform leaves out dx and dy. For example, (1, 0) under a pure translation by (5,
    // 7) stays (1, 0).
    return StoreStatus(
        GdipVectorTransformMatrixPoints(typedHandle(), DataOrNull(points), CountOf(points)));
}

bool MatrixWrapper::VectorTransformMatrixPointsI(std::vector<Point>& points) const {
    return StoreStatus(
        GdipVectorTransformMatrixPointsI(typedHandle(), DataOrNull(points), CountOf(points)));
}

bool MatrixWrapper::IsMatrixInvertible() const {
    // The BOOL answer becomes a bool.
    return Query<BOOL>([&](BOOL* answer) { return GdipIsMatrixInvertible(typedHandle(), answer); });
}

bool MatrixWrapper::IsMatrixIdentity() const {
    return Query<BOOL>([&](BOOL* answer) { return GdipIsMatrixIdentity(typedHandle(), answer); });
}

bool MatrixWrapper::IsMatrixEqual(const MatrixWrapper& other) const {
    return Query<BOOL>([&](BOOL* answer) {
        return GdipIsMatrixEqual(typedHandle(), other.typedHandle(), answer);
    });
}

}  // namespace vendaxo::gdiplus
