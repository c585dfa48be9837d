#pragma once

// Regions and matrices.

#include "gdiplus/WrapperBase.h"

#include <array>
#include <vector>

namespace vendaxo::gdiplus {

class GraphicsPathWrapper;
class GraphicsWrapper;

// A 3x2 affine transform (m11, m12, m21, m22, dx, dy). Orders: 0 prepend, 1 append.
// An empty wrapper passed to other wrappers stands for no matrix.
class MatrixWrapper : public WrapperOf<Gdiplus::GpMatrix, Gdiplus::DllExports::GdipDeleteMatrix> {
public:
    MatrixWrapper Copy() const;
    bool DeleteMatrix() { return DeleteNative(); }
    bool CreateMatrix();
    bool CreateMatrix2(float m11, float m12, float m21, float m22, float dx, float dy);
    // Maps `rect` onto the parallelogram of its upper-left, upper-right and lower-left corners.
    bool CreateMatrix3(const RectF& rect, const std::array<PointF, 3>& parallelogram);
    bool CreateMatrix3I(const Rect& rect, const std::array<Point, 3>& parallelogram);
    bool CloneMatrix(MatrixWrapper& receiver) const;
    bool SetMatrixElements(float m11, float m12, float m21, float m22, float dx, float dy);
    // `elements` becomes six floats (zeros on failure).
    bool GetMatrixElements(std::vector<float>& elements) const;
    bool MultiplyMatrix(const MatrixWrapper& other, int order = 0);
    bool TranslateMatrix(float offsetX, float offsetY, int order = 0);
    float GetMatrixOffsetX() const;
    float GetMatrixOffsetY() const;
    bool RotateMatrix(float angle, int order = 0);
    bool RotateMatrixAt(float angle, const PointF& centre, int order = 0);
    bool InvertMatrix();
    bool ScaleMatrix(float scaleX, float scaleY, int order = 0);
    bool ScaleMatrixAt(float scaleX, float scaleY, const PointF& centre, int order = 0);
    bool ShearMatrix(float shearX, float shearY, int order = 0);
    bool ResetMatrix();
    bool TransformMatrixPoints(std::vector<PointF>& points) const;
    bool TransformMatrixPointsI(std::vector<Point>& points) const;
    bool VectorTransformMatrixPoints(std::vector<PointF>& points) const;
    bool VectorTransformMatrixPointsI(std::vector<Point>& points) const;
    // GDI+'s answers; false also when the call fails.
    bool IsMatrixInvertible() const;
    bool IsMatrixIdentity() const;
    bool IsMatrixEqual(const MatrixWrapper& other) const;
};

// Combine modes: 0 replace, 1 intersect (the default here), 2 union, 3 xor, 4 exclude,
// 5 complement. An empty graphics wrapper stands for none.
class RegionWrapper : public WrapperOf<Gdiplus::GpRegion, Gdiplus::DllExports::GdipDeleteRegion> {
public:
    RegionWrapper Copy() const;
    bool DeleteRegion() { return DeleteNative(); }
    // An infinite region.
    bool CreateRegion();
    bool CreateRegionRect(const RectF& rect);
    bool CreateRegionRectI(const Rect& rect);
    bool CreateRegionPath(const GraphicsPathWrapper& path);
    // The GDI region stays the caller's.
    bool CreateRegionHrgn(HRGN region);
    bool CreateRegionRgnData(const BYTE* data, UINT size);
    bool CloneRegion(RegionWrapper& receiver) const;
    bool SetInfinite();
    bool SetEmpty();
    bool CombineRegionRect(const RectF& rect, int combineMode = 1);
    bool CombineRegionRectI(const Rect& rect, int combineMode = 1);
    bool CombineRegionRegion(const RegionWrapper& other, int combineMode = 1);
    bool CombineRegionPath(const GraphicsPathWrapper& path, int combineMode = 1);
    bool TranslateRegion(float dx, float dy);
    bool TranslateRegionI(int dx, int dy);
    bool TransformRegion(const MatrixWrapper& matrix);
    RectF GetRegionBounds(const GraphicsWrapper& graphics) const;
    Rect GetRegionBoundsI(const GraphicsWrapper& graphics) const;
    UINT GetRegionDataSize() const;
    // Exactly `bufferSize` bytes, whatever GDI+ filled.
    Bytes GetRegionData(UINT bufferSize, UINT* filled = nullptr) const;
    // A new GDI region the caller owns; null on failure.
    HRGN GetRegionHRgn(const GraphicsWrapper& graphics) const;
    bool IsEmptyRegion(const GraphicsWrapper& graphics) const;
    bool IsInfiniteRegion(const GraphicsWrapper& graphics) const;
    bool IsEqualRegion(const RegionWrapper& other, const GraphicsWrapper& graphics) const;
    bool IsVisibleRegionPoint(const PointF& point, const GraphicsWrapper& graphics) const;
    bool IsVisibleRegionPointI(const Point& point, const GraphicsWrapper& graphics) const;
    bool IsVisibleRegionRect(const RectF& rect, const GraphicsWrapper& graphics) const;
    bool IsVisibleRegionRectI(const Rect& rect, const GraphicsWrapper& graphics) const;
    UINT GetRegionScansCount(const MatrixWrapper& matrix) const;
    // `scans` is replaced by the scan rectangles; left as it was when they cannot be counted.
    INT GetRegionScans(const MatrixWrapper& matrix, std::vector<RectF>& scans) const;
    INT GetRegionScansI(const MatrixWrapper& matrix, std::vector<Rect>& scans) const;
};

}  // namespace vendaxo::gdiplus
