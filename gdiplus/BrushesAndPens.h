/*
 * Declares the GDI+ brush and pen wrappers. BrushWrapper owns any GpBrush through WrapperOf, which
 * is given GdipDeleteBrush as a template argument, and BrushKind<Kind> lets each concrete brush
 * view that one shared handle as its own GDI+ type. The solid, linear-gradient, path-gradient and
 * texture classes fill the wrapper through Create calls and clone into a fresh object of their own
 * class through Copy. Their getters and setters take many GDI+ enums as ints. PenWrapper owns a
 * GpPen the same way and takes brushes and matrices by reference.
 */
#pragma once

// Brushes (solid, linear gradient, path gradient, texture) and pens.

#include "gdiplus/WrapperBase.h"

#include <optional>
#include <vector>

namespace vendaxo::gdiplus {

class GraphicsPathWrapper;
class ImageWrapper;
class MatrixWrapper;

// What every brush kind shares. Wrap modes: 0 tile, 1-3 flips, 4 clamp.
class BrushWrapper : public WrapperOf<Gdiplus::GpBrush, Gdiplus::DllExports::GdipDeleteBrush> {
public:
    // Frees the GDI+ brush through DeleteNative, the release WrapperOf was given GdipDeleteBrush
    // for.
    bool DeleteBrush() { return DeleteNative(); }
    // receiver may be any brush class, since the clone's kind follows this brush, not receiver.
    bool CloneBrush(BrushWrapper& receiver) const;
    // 0 solid, 1 hatch, 2 texture, 3 path gradient, 4 linear gradient.
    int GetBrushType() const;

protected:
    // Construction and destruction are protected, so only derived classes create or destroy a
    // BrushWrapper, and the non-virtual destructor cannot run by deleting a base pointer.
    // Declaring the moves deletes the implicit copies, so duplicating a brush goes through
    // CloneBrush or Copy.
    BrushWrapper() = default;
    BrushWrapper(BrushWrapper&&) noexcept = default;
    BrushWrapper& operator=(BrushWrapper&&) noexcept = default;
    ~BrushWrapper() = default;
};

// A brush class whose own GDI+ handle type is `Kind`.
template <typename Kind>
class BrushKind : public BrushWrapper {
public:
    // An unchecked static_cast of the shared handle; it has kind Kind only if it came from this
    // class's Create or Copy, or from a CloneBrush of a brush of the same kind.
    Kind* kindHandle() const { return static_cast<Kind*>(GetNativeHandle()); }
};

class SolidBrushWrapper : public BrushKind<Gdiplus::GpSolidFill> {
public:
    // Copy returns a separate GDI+ brush with its own handle, cloned via CloneBrush.
    SolidBrushWrapper Copy() const;
    bool CreateSolidFill(ARGB colour);
    bool SetSolidFillColor(ARGB colour);
    ARGB GetSolidFillColor() const;
};

// Every create uses the tile wrap mode. Gradient modes: 0 horizontal, 1 vertical,
// 2 forward diagonal, 3 backward diagonal.
class LinearGradientBrushWrapper : public BrushKind<Gdiplus::GpLineGradient> {
public:
    LinearGradientBrushWrapper Copy() const;
    bool CreateLineBrush(const PointF& point1, const PointF& point2, ARGB colour1, ARGB colour2);
    bool CreateLineBrushI(const Point& point1, const Point& point2, ARGB colour1, ARGB colour2);
    // mode uses the class comment's numbering; the default 0 runs the gradient horizontally.
    bool CreateLineBrushFromRect(const RectF& rect, ARGB colour1, ARGB colour2, int mode = 0);
    bool CreateLineBrushFromRectI(const Rect& rect, ARGB colour1, ARGB colour2, int mode = 0);
    bool CreateLineBrushFromRectWithAngle(const RectF& rect, ARGB colour1, ARGB colour2,
                                          float angle, bool isAngleScalable = false);
    bool CreateLineBrushFromRectWithAngleI(const Rect& rect, ARGB colour1, ARGB colour2,
                                           float angle, bool isAngleScalable = false);
    // Both colours are written, 0 on failure.
    bool GetLineColors(ARGB& colour1, ARGB& colour2) const;
    bool SetLineColors(ARGB colour1, ARGB colour2);
    RectF GetLineRect() const;
    Rect GetLineRectI() const;
    bool SetLineGammaCorrection(bool useGammaCorrection);
    BOOL GetLineGammaCorrection() const;
    // `positions` must be as long as `factors`, else InvalidParameter.
    bool SetLineBlend(const std::vector<float>& factors, const std::vector<float>& positions);
    INT GetLineBlend(std::vector<float>& factors, std::vector<float>& positions) const;
    INT GetLineBlendCount() const;
    // `positions` must be as long as `colours`, else InvalidParameter.
    bool SetLinePresetBlend(const std::vector<ARGB>& colours, const std::vector<float>& positions);
    INT GetLinePresetBlend(std::vector<ARGB>& colours, std::vector<float>& positions) const;
    bool SetLineSigmaBlend(float focus, float scale);
    bool SetLineLinearBlend(float focus, float scale);
    int GetLineWrapMode() const;
    bool SetLineWrapMode(int wrapMode);
    bool GetLineTransform(MatrixWrapper& matrix) const;
    bool SetLineTransform(const MatrixWrapper& matrix);
    bool ResetLineTransform();
    bool MultiplyLineTransform(const MatrixWrapper& matrix, int order = 0);
    bool TranslateLineTransform(float dx, float dy, int order = 0);
    bool ScaleLineTransform(float sx, float sy, int order = 0);
    bool ScaleLineTransformAt(float sx, float sy, const PointF& centre, int order = 0);
    bool RotateLineTransform(float angle, int order = 0);
    bool RotateLineTransformAt(float angle, const PointF& centre, int order = 0);
};

class PathGradientBrushWrapper : public BrushKind<Gdiplus::GpPathGradient> {
public:
    PathGradientBrushWrapper Copy() const;
    // points outline the gradient; the default wrapMode 4 is clamp, unlike the tile that every
    // linear create fixes.
    bool CreatePathGradient(const std::vector<PointF>& points, int wrapMode = 4);
    bool CreatePathGradientI(const std::vector<Point>& points, int wrapMode = 4);
    bool CreatePathGradientFromPath(const GraphicsPathWrapper& path);
    ARGB GetPathGradientCenterColor() const;
    bool SetPathGradientCenterColor(ARGB colour);
    INT GetPathGradientPointCount() const;
    INT GetPathGradientSurroundColorCount() const;
    // GDI+ writes up to `count` colours and the number written into `count`; more than
    // the array holds is refused with InvalidParameter.
    bool GetPathGradientSurroundColorsWithCount(std::vector<ARGB>& colours, INT& count) const;
    // Without `count` all colours are passed. A count beyond the array is refused with
    // InvalidParameter. GDI+ writes the number it took into `count`.
    bool SetPathGradientSurroundColorsWithCount(const std::vector<ARGB>& colours,
                                                INT* count = nullptr);
    bool GetPathGradientPath(GraphicsPathWrapper& path) const;
    bool GetPathGradientPathInto(GraphicsPathWrapper& path) const;
    PointF GetPathGradientCenterPoint() const;
    Point GetPathGradientCenterPointI() const;
    bool SetPathGradientCenterPoint(const PointF& centre);
    bool SetPathGradientCenterPointF(const PointF& centre);
    RectF GetPathGradientRect() const;
    Rect GetPathGradientRectI() const;
    bool SetPathGradientGammaCorrection(bool useGammaCorrection);
    BOOL GetPathGradientGammaCorrection() const;
    bool SetPathGradientBlend(const std::vector<float>& factors,
                              const std::vector<float>& positions);
    INT GetPathGradientBlend(std::vector<float>& factors, std::vector<float>& positions) const;
    INT GetPathGradientBlendCount() const;
    INT GetPathGradientPresetBlendCount() const;
    // Focus scales set how much of the area takes the centre colour; 0 and 0 leave it at a single
    // centre point.
    bool GetPathGradientFocusScales(float& xScale, float& yScale) const;
    bool SetPathGradientFocusScales(float xScale, float yScale);
    bool SetPathGradientPresetBlend(const std::vector<ARGB>& colours,
                                    const std::vector<float>& positions);
    INT GetPathGradientPresetBlend(std::vector<ARGB>& colours, std::vector<float>& positions) const;
    bool SetPathGradientSigmaBlend(float focus, float scale);
    bool SetPathGradientLinearBlend(float focus, float scale);
    int GetPathGradientWrapMode() const;
    bool SetPathGradientWrapMode(int wrapMode);
    bool GetPathGradientTransform(MatrixWrapper& matrix) const;
    bool SetPathGradientTransform(const MatrixWrapper& matrix);
    bool ResetPathGradientTransform();
    bool MultiplyPathGradientTransform(const MatrixWrapper& matrix, int order = 0);
    bool TranslatePathGradientTransform(float dx, float dy, int order = 0);
    bool ScalePathGradientTransform(float sx, float sy, int order = 0);
    bool ScalePathGradientTransformAt(float sx, float sy, const PointF& centre, int order = 0);
    bool RotatePathGradientTransform(float angle, int order = 0);
    bool RotatePathGradientTransformAt(float angle, const PointF& centre, int order = 0);
};

class TextureBrushWrapper : public BrushKind<Gdiplus::GpTexture> {
public:
    TextureBrushWrapper Copy() const;
    // The image is tiled by default, with wrapMode 0.
    bool CreateTexture(const ImageWrapper& image, int wrapMode = 0);
    bool CreateTexture2(const ImageWrapper& image, float x, float y, float width, float height,
                        int wrapMode = 0);
    bool CreateTexture2I(const ImageWrapper& image, int x, int y, int width, int height,
                         int wrapMode = 0);
    // `attributes`: a wrapper holding GDI+ image attributes, or an empty one for none.
    bool CreateTextureIA(const ImageWrapper& image, float x, float y, float width, float height,
                         const GdiplusWrapperBase& attributes);
    bool CreateTextureIAI(const ImageWrapper& image, int x, int y, int width, int height,
                          const GdiplusWrapperBase& attributes);
    bool GetTextureTransform(MatrixWrapper& matrix) const;
    bool SetTextureTransform(const MatrixWrapper& matrix);
    bool ResetTextureTransform();
    bool MultiplyTextureTransform(const MatrixWrapper& matrix, int order = 0);
    bool TranslateTextureTransform(float dx, float dy, int order = 0);
    bool ScaleTextureTransform(float sx, float sy, int order = 0);
    bool ScaleTextureTransformAt(float sx, float sy, const PointF& centre, int order = 0);
    bool RotateTextureTransform(float angle, int order = 0);
    bool RotateTextureTransformAt(float angle, const PointF& centre, int order = 0);
    int GetTextureWrapMode() const;
    bool SetTextureWrapMode(int wrapMode);
    // Hands the brush's picture to `receiver`, which owns it.
    bool GetTextureImage(ImageWrapper& receiver) const;
};

// Units: 0 world, 2 pixel, 3 point. Dash styles: 0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, 5 custom.
class PenWrapper : public WrapperOf<Gdiplus::GpPen, Gdiplus::DllExports::GdipDeletePen> {
public:
    // Clones through ClonePen into a new PenWrapper.
    PenWrapper Copy() const;
    bool DeletePen() { return DeleteNative(); }
    // width is measured in unit, by default 0 (world), so the graphics' transforms scale it.
    bool CreatePen1(ARGB colour, float width, int unit = 0);
    // The brush stays the caller's.
    bool CreatePen2(const BrushWrapper& brush, float width, int unit = 0);
    bool ClonePen(PenWrapper& receiver) const;
    float GetPenWidth() const;
    bool SetPenWidth(float width);
    int GetPenUnit() const;
    // The unit comes as a float and is cut toward zero.
    bool SetPenUnit(float unit);
    // The three caps are GDI+ LineCap values for the line's start, its end and the ends of each
    // dash.
    bool SetPenLineCap(int startCap, int endCap, int dashCap);
    bool SetPenLineCap197819(int startCap, int endCap, int dashCap);
    bool SetPenStartCap(int startCap);
    bool SetPenEndCap(int endCap);
    bool SetPenDashCap197819(int dashCap);
    int GetPenStartCap() const;
    int GetPenEndCap() const;
    int GetPenDashCap() const;
    int GetPenDashCap197819() const;
    // lineJoin is a GDI+ LineJoin value: 0 miter, 1 bevel, 2 round, 3 miter clipped.
    bool SetPenLineJoin(int lineJoin);
    int GetPenLineJoin() const;
    // With a miter join, the miter's length is capped at this multiple of the pen width, beyond
    // which the corner is bevelled.
    bool SetPenMiterLimit(float miterLimit);
    float GetPenMiterLimit() const;
    // alignment is a GDI+ PenAlignment: 0 centres the stroke on the line, 1 draws it inset.
    bool SetPenMode(int alignment);
    int GetPenMode() const;
    bool SetPenTransform(const MatrixWrapper& matrix);
    bool GetPenTransform(MatrixWrapper& matrix) const;
    bool ResetPenTransform();
    // order follows GDI+ MatrixOrder, 0 prepend and 1 append, as for the brush transforms.
    bool MultiplyPenTransform(const MatrixWrapper& matrix, int order = 0);
    bool RotatePenTransform(float angle, int order = 0);
    bool RotatePenTransformAt(float angle, const PointF& centre, int order = 0);
    bool ScalePenTransform(float sx, float sy, int order = 0);
    bool ScalePenTransformAt(float sx, float sy, const PointF& centre, int order = 0);
    bool TranslatePenTransform(float dx, float dy, int order = 0);
    ARGB GetPenColor() const;
    bool SetPenColor(ARGB colour);
    bool SetPenBrushFill(const BrushWrapper& brush);
    // Hands the pen's brush to `receiver`, which owns it.
    bool GetPenBrushFill(BrushWrapper& receiver) const;
    int GetPenFillType() const;
    bool SetPenDashStyle(int dashStyle);
    int GetPenDashStyle() const;
    float GetPenDashOffset() const;
    bool SetPenDashOffset(float offset);
    INT GetPenDashArray(std::vector<float>& dashes) const;
    // Each value is a dash or gap length in multiples of the pen width, alternating dash and gap;
    // setting one makes the dash style custom (5).
    bool SetPenDashArray(const std::vector<float>& dashes);
    // values are fractions of the pen width from 0 to 1 in increasing order, taken in pairs as the
    // start and end of each stripe, so {0, 0.2, 0.8, 1} draws two stripes with a gap between.
    bool SetPenCompoundArray(const std::vector<float>& values);
    INT GetPenCompoundArray(std::vector<float>& values) const;
};

}  // namespace vendaxo::gdiplus
