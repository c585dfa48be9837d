// Fonts, string formats, brushes, pens, paths, regions and matrices.
#include "tests/gdiplus/GdiplusTestSupport.h"

#include <functional>

namespace vendaxo::gdiplus::test {
namespace {

using Objects = GdiplusTest;

// Reads the six matrix elements into a fresh vector, so the transforms of different objects can be
// compared by value.
std::vector<float> ElementsOf(const MatrixWrapper& matrix) {
    std::vector<float> elements;
    matrix.GetMatrixElements(elements);
    return elements;
}

// Compares two matrices element by element within 1e-4, because 90-degree rotations give values
// only near 0 and 1. The size checks return early, so the loop never reads past a shorter vector.
void ExpectSameElements(const std::vector<float>& a, const std::vector<float>& b,
                        const char* what) {
    ASSERT_EQ(a.size(), 6u) << what;
    ASSERT_EQ(b.size(), 6u) << what;
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(a[i], b[i], 1e-4) << what << " element " << i;
    }
}

TEST_F(Objects, FontsFromFamilyNamesAndGdiFonts) {
    FontWrapper font;
    // Created with no unit argument, the font is expected to report UnitWorld along with the given
    // size and bold style.
    ASSERT_TRUE(font.CreateFontFromFamilyName("宋体", 12, Gdiplus::FontStyleBold));
    EXPECT_FLOAT_EQ(font.GetFontSize(), 12.0f);
    EXPECT_EQ(font.GetFontStyle(), Gdiplus::FontStyleBold);
    EXPECT_EQ(font.GetFontUnit(), Gdiplus::UnitWorld);

    FontWrapper missing;
    // A family name that is not installed makes creation fail and leaves the wrapper empty.
    EXPECT_FALSE(missing.CreateFontFromFamilyName("没有这种字体", 12));
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::InvalidParameter);  // GdipCreateFont's, not the delete's

    const base::WindowDc screen = base::WindowDc::OfScreen();
    // A negative height asks GDI for a character height of 20. The TRUE italic flag is what
    // GetFontStyle must carry over into the GDI+ font.
    const base::UniqueFont gdiFont(CreateFontA(-20, 0, 0, 0, FW_NORMAL, TRUE, FALSE, FALSE,
                                               GB2312_CHARSET, 0, 0, 0, 0, "宋体"));
    FontWrapper fromHfont;
    ASSERT_TRUE(fromHfont.CreateFontFromHfont(screen.get(), gdiFont.get()));
    EXPECT_EQ(fromHfont.GetFontStyle() & Gdiplus::FontStyleItalic, Gdiplus::FontStyleItalic);
    FontWrapper fromDc;
    // A null HFONT with the screen DC is expected to succeed as well.
    EXPECT_TRUE(fromDc.CreateFontFromHfont(screen.get(), nullptr));

    FontFamilyWrapper family;
    ASSERT_TRUE(font.GetFamily(family));
    EXPECT_FALSE(family.GetFamilyName().empty());
    // The wide family name is expected to come back at a fixed length of 64, whatever the length
    // of the name itself.
    EXPECT_EQ(family.GetFamilyNameW().size(), 64u);
    EXPECT_TRUE(family.DeleteFontFamily());
}

// GetLogFontA checks the caller's buffer size. A buffer one byte short of LOGFONTA is refused with
// InvalidParameter and left byte for byte as it was. A buffer of exactly sizeof(LOGFONTA) is
// filled with a nonzero height.
TEST_F(Objects, LogFontNeedsARoomyBuffer) {
    FontWrapper font;
    ASSERT_TRUE(font.CreateFontFromFamilyName("宋体", 12));
    BitmapWrapper surface;
    ASSERT_TRUE(surface.CreateEmptyBitmap(2, 2));
    GraphicsWrapper graphics;
    ASSERT_TRUE(graphics.GetImageGraphicsContext(surface));

    Bytes tooShort(sizeof(LOGFONTA) - 1, 0xAB);
    EXPECT_FALSE(font.GetLogFontA(graphics, tooShort));
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::InvalidParameter);
    EXPECT_EQ(tooShort, Bytes(sizeof(LOGFONTA) - 1, 0xAB));

    Bytes logFont(sizeof(LOGFONTA), 0);
    ASSERT_TRUE(font.GetLogFontA(graphics, logFont));
    EXPECT_NE(reinterpret_cast<const LOGFONTA*>(logFont.data())->lfHeight, 0);
}

TEST_F(Objects, CollectionFamilyLists) {
    FontCollectionWrapper installed;
    std::vector<FontFamilyWrapper> families(2);
    families[0].SetNativeHandle(reinterpret_cast<NativeHandle>(0x1));  // must not be touched
    // The collection has no handle yet and the count asked for is 0. The call returns 0, stores
    // InvalidParameter, and leaves the vector's size and its first entry's handle alone.
    EXPECT_EQ(installed.GetFontCollectionFamilyList(0, families), 0);
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::InvalidParameter);
    ASSERT_EQ(families.size(), 2u);
    EXPECT_EQ(families[0].GetNativeHandle(), reinterpret_cast<NativeHandle>(0x1));
    families[0].SetNativeHandle(nullptr);

    Gdiplus::GpFontCollection* handle = nullptr;
    ASSERT_EQ(Gdiplus::DllExports::GdipNewInstalledFontCollection(&handle), Gdiplus::Ok);
    // The raw collection handle is given to the wrapper, so the count and list calls below go
    // through it.
    installed.SetNativeHandle(handle);
    const INT count = installed.GetFontCollectionFamilyCount();
    ASSERT_GT(count, 0);
    // Asking for two more families than exist resizes the vector to count + 2. The first count
    // entries are filled, the two extra ones stay empty, and the return value is the number
    // actually found.
    const INT found = installed.GetFontCollectionFamilyList(count + 2, families);
    EXPECT_EQ(found, count);
    ASSERT_EQ(families.size(), std::size_t(count) + 2);
    EXPECT_FALSE(families[0].IsEmpty());
    EXPECT_TRUE(families[count].IsEmpty());
    EXPECT_TRUE(families[count + 1].IsEmpty());
}

TEST_F(Objects, StringFormatSettingsReadBack) {
    StringFormatWrapper format;
    ASSERT_TRUE(format.CreateStringFormat());
    EXPECT_EQ(format.GetStringFormatFlags(), 0);

    // offset and stops start with junk values. This lets the test see that a format with no tab
    // stops returns 0 and clears the stops vector.
    float offset = -1;
    std::vector<float> stops = {9, 9, 9, 9, 9};
    EXPECT_EQ(format.GetStringFormatTabStops(offset, stops), 0);
    EXPECT_TRUE(stops.empty());

    // The first tab offset is 20 and three stops of 40 follow. The read-back returns the count 3
    // and resizes stops to exactly those values.
    ASSERT_TRUE(format.SetStringFormatTabStops(20, {40, 40, 40}));
    EXPECT_EQ(format.GetStringFormatTabStops(offset, stops), 3);
    EXPECT_FLOAT_EQ(offset, 20.0f);
    EXPECT_EQ(stops, (std::vector<float>{40, 40, 40}));

    ASSERT_TRUE(
        format.SetStringFormatDigitSubstitution(Gdiplus::StringDigitSubstituteNone, 0x0804));
    int method = -1;
    LANGID language = 0;
    // The method and language set above are read back unchanged through the two out parameters.
    ASSERT_TRUE(format.GetStringFormatDigitSubstitution(method, language));
    EXPECT_EQ(method, Gdiplus::StringDigitSubstituteNone);
    EXPECT_EQ(language, 0x0804);

    ASSERT_TRUE(format.SetStringFormatMeasurableCharacterRanges(
        {CharacterRange(0, 2), CharacterRange(3, 1)}));
    EXPECT_EQ(format.GetStringFormatMeasurableCharacterRangeCount(), 2);

    ASSERT_TRUE(format.SetStringFormatAlign(Gdiplus::StringAlignmentCenter));
    ASSERT_TRUE(format.SetStringFormatTrimming(Gdiplus::StringTrimmingEllipsisCharacter));
    // Copy must carry the alignment and trimming over into the new native object.
    StringFormatWrapper copy = format.Copy();
    EXPECT_EQ(copy.GetStringFormatAlign(), Gdiplus::StringAlignmentCenter);
    EXPECT_EQ(copy.GetStringFormatTrimming(), Gdiplus::StringTrimmingEllipsisCharacter);
}

TEST_F(Objects, BrushDefaultsAndBlends) {
    // Copying an empty brush yields another empty wrapper rather than a new object.
    EXPECT_EQ(SolidBrushWrapper().Copy().GetNativeHandle(), nullptr);
    SolidBrushWrapper solid;
    ASSERT_TRUE(solid.CreateSolidFill(0xFF123456));
    EXPECT_EQ(solid.GetBrushType(), Gdiplus::BrushTypeSolidColor);

    PathGradientBrushWrapper triangle;
    ASSERT_TRUE(triangle.CreatePathGradient({PointF(0, 0), PointF(10, 0), PointF(0, 10)}));
    // A path gradient built from three points starts in clamp wrap mode and keeps all three
    // points.
    EXPECT_EQ(triangle.GetPathGradientWrapMode(), Gdiplus::WrapModeClamp);
    EXPECT_EQ(triangle.GetPathGradientPointCount(), 3);

    // The count is passed by pointer and written back with how many colours were taken, here 2.
    // Asking for 3 while giving only one colour is refused.
    INT taken = 2;
    ASSERT_TRUE(triangle.SetPathGradientSurroundColorsWithCount({0xFF0000FF, 0xFF00FF00}, &taken));
    EXPECT_EQ(taken, 2);
    INT tooMany = 3;
    EXPECT_FALSE(triangle.SetPathGradientSurroundColorsWithCount({0xFF0000FF}, &tooMany));
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::InvalidParameter);
    std::vector<ARGB> surround(3);
    // Asking to read 4 colours into a vector of 3 is refused with InvalidParameter.
    INT wanted = 4;
    EXPECT_FALSE(triangle.GetPathGradientSurroundColorsWithCount(surround, wanted));
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::InvalidParameter);

    LinearGradientBrushWrapper line;
    ASSERT_TRUE(line.CreateLineBrushFromRect(RectF(0, 0, 10, 10), 0xFF000000, 0xFFFFFFFF));
    // Each vector starts with one entry, so the successful GetLineBlend below can be seen resizing
    // both to three.
    std::vector<float> factors = {5};
    std::vector<float> positions = {6};
    // Blends whose lists disagree in length are refused. The three cases are 3 factors with 2
    // positions, 2 colours with 1 position, and 2 factors with 1 position.
    EXPECT_FALSE(line.SetLineBlend({0, 1, 0}, {0, 1}));
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::InvalidParameter);
    EXPECT_FALSE(line.SetLinePresetBlend({0xFF000000, 0xFFFFFFFF}, {0}));
    EXPECT_FALSE(triangle.SetPathGradientBlend({0, 1}, {0}));
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::InvalidParameter);

    ASSERT_TRUE(line.SetLineBlend({0, 1, 0}, {0, 0.5f, 1}));
    EXPECT_EQ(line.GetLineBlend(factors, positions), 3);
    EXPECT_EQ(factors, (std::vector<float>{0, 1, 0}));
    EXPECT_EQ(positions, (std::vector<float>{0, 0.5f, 1}));

    // A count that cannot be read leaves the arrays as they were.
    std::vector<float> kept = {7, 8};
    std::vector<float> keptPositions = {9};
    // A default-constructed line brush has no handle, so its blend count cannot be read.
    EXPECT_EQ(LinearGradientBrushWrapper().GetLineBlend(kept, keptPositions), 0);
    EXPECT_EQ(kept, (std::vector<float>{7, 8}));
    EXPECT_EQ(keptPositions, (std::vector<float>{9}));

    // Both start at 1, so the read shows the brush's real start and end colours.
    ARGB first = 1;
    ARGB second = 1;
    ASSERT_TRUE(line.GetLineColors(first, second));
    EXPECT_EQ(first, 0xFF000000u);
    EXPECT_EQ(second, 0xFFFFFFFFu);
}

TEST_F(Objects, PenSettings) {
    PenWrapper pen;
    ASSERT_TRUE(pen.CreatePen1(0xFF000000, 1.5f));
    // With no unit argument the pen is in UnitWorld; the second pen shows that an explicit unit is
    // kept.
    EXPECT_EQ(pen.GetPenUnit(), Gdiplus::UnitWorld);
    EXPECT_FLOAT_EQ(pen.GetPenWidth(), 1.5f);
    PenWrapper pixelPen;
    ASSERT_TRUE(pixelPen.CreatePen1(0xFF000000, 1, Gdiplus::UnitPixel));
    EXPECT_EQ(pixelPen.GetPenUnit(), Gdiplus::UnitPixel);

    ASSERT_TRUE(
        pen.SetPenLineCap(Gdiplus::LineCapRound, Gdiplus::LineCapSquare, Gdiplus::DashCapTriangle));
    PenWrapper twin;
    ASSERT_TRUE(twin.CreatePen1(0xFF000000, 1.5f));
    // SetPenLineCap197819 is given the same three caps on an identical pen. The loop then checks
    // that both pens report them and that both dash-cap getters agree.
    ASSERT_TRUE(twin.SetPenLineCap197819(Gdiplus::LineCapRound, Gdiplus::LineCapSquare,
                                         Gdiplus::DashCapTriangle));
    for (PenWrapper* each : {&pen, &twin}) {
        EXPECT_EQ(each->GetPenStartCap(), Gdiplus::LineCapRound);
        EXPECT_EQ(each->GetPenEndCap(), Gdiplus::LineCapSquare);
        EXPECT_EQ(each->GetPenDashCap(), each->GetPenDashCap197819());
        EXPECT_EQ(each->GetPenDashCap(), Gdiplus::DashCapTriangle);
    }

    std::vector<float> dashes = {3};
    // An empty pen reports 0 dashes and leaves the vector with its single 3.
    EXPECT_EQ(PenWrapper().GetPenDashArray(dashes), 0);
    EXPECT_EQ(dashes, std::vector<float>{3});
    ASSERT_TRUE(pen.SetPenDashArray({2, 1, 4, 1}));
    // Setting a dash array switches the style to custom. Setting a style afterwards replaces it.
    EXPECT_EQ(pen.GetPenDashStyle(), Gdiplus::DashStyleCustom);
    EXPECT_EQ(pen.GetPenDashArray(dashes), 4);
    EXPECT_EQ(dashes, (std::vector<float>{2, 1, 4, 1}));
    ASSERT_TRUE(pen.SetPenDashStyle(Gdiplus::DashStyleDot));
    EXPECT_EQ(pen.GetPenDashStyle(), Gdiplus::DashStyleDot);

    SolidBrushWrapper fill;
    // The pen's fill is read back as a solid brush carrying the pen's colour.
    ASSERT_TRUE(pen.GetPenBrushFill(fill));
    EXPECT_EQ(fill.GetSolidFillColor(), 0xFF000000u);
}

// Pairs one "about a point" call with the equivalent three single calls. Both produce the six
// elements of the resulting transform.
struct AboutPointCase {
    const char* name;
    // Makes the object, applies the transform about a point, and reads the transform.
    std::function<std::vector<float>()> composed;
    // The same with the three single calls.
    std::function<std::vector<float>()> stepwise;
};

// Builds a closure that makes a fresh object, applies the transform, and reads the transform into
// a newly created matrix. Each run therefore starts from the object's initial transform, and the
// two sides of a case share no state. make, apply and read are copied into the closure.
template <typename Object, typename Make, typename Read>
std::function<std::vector<float>()> Transformed(Make make, std::function<void(Object&)> apply,
                                                Read read) {
    return [=] {
        Object object;
        make(object);
        apply(object);
        MatrixWrapper matrix;
        matrix.CreateMatrix();
        read(object, matrix);
        return ElementsOf(matrix);
    };
}

TEST_F(Objects, TransformsAboutAPointEqualTheThreeSingleCalls) {
    const auto makePen = [](PenWrapper& pen) { pen.CreatePen1(0xFF000000, 1); };
    const auto readPen = [](PenWrapper& pen, MatrixWrapper& m) { pen.GetPenTransform(m); };
    const auto makeGradient = [](PathGradientBrushWrapper& brush) {
        brush.CreatePathGradient({PointF(0, 0), PointF(10, 0), PointF(0, 10)});
    };
    const auto readGradient = [](PathGradientBrushWrapper& brush, MatrixWrapper& m) {
        brush.GetPathGradientTransform(m);
    };
    const auto makeLine = [](LinearGradientBrushWrapper& brush) {
        brush.CreateLineBrush(PointF(0, 0), PointF(10, 0), 0xFF000000, 0xFFFFFFFF);
    };
    const auto readLine = [](LinearGradientBrushWrapper& brush, MatrixWrapper& m) {
        brush.GetLineTransform(m);
    };
    BitmapWrapper tile;
    ASSERT_TRUE(tile.CreateEmptyBitmap(2, 2));
    const auto makeTexture = [&tile](TextureBrushWrapper& brush) { brush.CreateTexture(tile); };
    const auto readTexture = [](TextureBrushWrapper& brush, MatrixWrapper& m) {
        brush.GetTextureTransform(m);
    };
    const auto makeMatrix = [](MatrixWrapper& matrix) { matrix.CreateMatrix(); };
    const auto readMatrix = [](MatrixWrapper& matrix, MatrixWrapper& m) {
        // The receiver's handle is cleared before the clone, so CloneMatrix places the copy of
        // matrix in m.
        m.SetNativeHandle(nullptr);
        matrix.CloneMatrix(m);
    };

    const std::vector<AboutPointCase> cases = {
        {"pen rotate, prepend",
         Transformed<PenWrapper>(
             makePen, [](PenWrapper& p) { p.RotatePenTransformAt(90, PointF(5, 5), 0); }, readPen),
         Transformed<PenWrapper>(
             makePen,
             [](PenWrapper& p) {
                 // Order 0 is prepend, so the last call acts on points first. Points move by
                 // (-5,-5), turn 90 degrees and move back by (5,5), which is the same as a
                 // rotation about (5,5).
                 p.TranslatePenTransform(5, 5, 0);
                 p.RotatePenTransform(90, 0);
                 p.TranslatePenTransform(-5, -5, 0);
             },
             readPen)},
        {"path gradient rotate, prepend",
         Transformed<PathGradientBrushWrapper>(
             makeGradient,
             [](PathGradientBrushWrapper& b) {
                 b.RotatePathGradientTransformAt(90, PointF(5, 5), 0);
             },
             readGradient),
         Transformed<PathGradientBrushWrapper>(
             makeGradient,
             [](PathGradientBrushWrapper& b) {
                 b.TranslatePathGradientTransform(5, 5, 0);
                 b.RotatePathGradientTransform(90, 0);
                 b.TranslatePathGradientTransform(-5, -5, 0);
             },
             readGradient)},
        {"line scale, prepend",
         Transformed<LinearGradientBrushWrapper>(
             makeLine,
             [](LinearGradientBrushWrapper& b) { b.ScaleLineTransformAt(2, 3, PointF(10, 20), 0); },
             readLine),
         Transformed<LinearGradientBrushWrapper>(
             makeLine,
             [](LinearGradientBrushWrapper& b) {
                 // The prepend order again: (-10,-20) is applied first, then the scale by 2 and 3,
                 // then (10,20). This scales about (10,20).
                 b.TranslateLineTransform(10, 20, 0);
                 b.ScaleLineTransform(2, 3, 0);
                 b.TranslateLineTransform(-10, -20, 0);
             },
             readLine)},
        {"texture scale, append",
         Transformed<TextureBrushWrapper>(
             makeTexture,
             [](TextureBrushWrapper& b) { b.ScaleTextureTransformAt(2, 3, PointF(4, 4), 1); },
             readTexture),
         Transformed<TextureBrushWrapper>(
             makeTexture,
             [](TextureBrushWrapper& b) {
                 // Order 1 is append, so the first call acts on points first. The calls are
                 // therefore written in the opposite order to the prepend cases.
                 b.TranslateTextureTransform(-4, -4, 1);
                 b.ScaleTextureTransform(2, 3, 1);
                 b.TranslateTextureTransform(4, 4, 1);
             },
             readTexture)},
        {"matrix scale, append",
         Transformed<MatrixWrapper>(
             makeMatrix, [](MatrixWrapper& m) { m.ScaleMatrixAt(2, 3, PointF(4, 4), 1); },
             readMatrix),
         Transformed<MatrixWrapper>(
             makeMatrix,
             [](MatrixWrapper& m) {
                 m.TranslateMatrix(-4, -4, 1);
                 m.ScaleMatrix(2, 3, 1);
                 m.TranslateMatrix(4, 4, 1);
             },
             readMatrix)},
    };
    for (const AboutPointCase& each : cases) {
        const std::vector<float> composed = each.composed();
        ExpectSameElements(composed, each.stepwise(), each.name);
        // An identity result would match trivially even if both sides did nothing. This check
        // rules that out.
        EXPECT_NE(composed, (std::vector<float>{1, 0, 0, 1, 0, 0})) << each.name;
    }
}

TEST_F(Objects, MatrixOperations) {
    MatrixWrapper matrix;
    ASSERT_TRUE(matrix.CreateMatrix());
    EXPECT_TRUE(matrix.IsMatrixIdentity());
    ASSERT_TRUE(matrix.TranslateMatrix(10, 20));
    EXPECT_FLOAT_EQ(matrix.GetMatrixOffsetX(), 10.0f);
    EXPECT_FLOAT_EQ(matrix.GetMatrixOffsetY(), 20.0f);
    EXPECT_FALSE(matrix.IsMatrixIdentity());
    ASSERT_TRUE(matrix.ResetMatrix());
    EXPECT_TRUE(matrix.IsMatrixIdentity());

    // Rotating 90 degrees about (10,10) maps (20,10) to (10,20). Its offset (10,0) from the centre
    // turns into (0,10).
    ASSERT_TRUE(matrix.RotateMatrixAt(90, PointF(10, 10)));
    std::vector<PointF> points = {PointF(20, 10)};
    ASSERT_TRUE(matrix.TransformMatrixPoints(points));
    EXPECT_NEAR(points[0].X, 10.0f, 1e-4);
    EXPECT_NEAR(points[0].Y, 20.0f, 1e-4);
    // A vector transform ignores the translation, so (20,10) is only turned, giving (-10,20).
    std::vector<PointF> vectors = {PointF(20, 10)};
    ASSERT_TRUE(matrix.VectorTransformMatrixPoints(vectors));
    EXPECT_NEAR(vectors[0].X, -10.0f, 1e-4);
    EXPECT_NEAR(vectors[0].Y, 20.0f, 1e-4);

    MatrixWrapper flat;
    // The elements 0, 0, 0, 1 give a determinant of 0·1 − 0·0 = 0. The matrix therefore cannot be
    // inverted, and the failed inversion stores a non-Ok status.
    ASSERT_TRUE(flat.CreateMatrix2(0, 0, 0, 1, 0, 0));
    EXPECT_FALSE(flat.IsMatrixInvertible());
    EXPECT_FALSE(flat.InvertMatrix());
    EXPECT_NE(lastGdiplusStatus, Gdiplus::Ok);

    MatrixWrapper empty;
    // Assigning an empty wrapper over an empty one makes no GDI+ call, so the ProfileNotFound mark
    // is still there afterwards.
    MarkStatus();
    empty = MatrixWrapper();
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::ProfileNotFound);
}

TEST_F(Objects, PathQueriesAndTheirEmptyCases) {
    GraphicsPathWrapper path;
    ASSERT_TRUE(path.CreatePath());
    EXPECT_EQ(path.GetPathFillMode(), Gdiplus::FillModeAlternate);

    PathData data;
    // A path with no points fails GetPathData and leaves the given count of 42 and the empty
    // points untouched. GetPathPoints likewise keeps its one-point vector.
    data.count = 42;
    EXPECT_FALSE(path.GetPathData(data));
    EXPECT_EQ(data.count, 42);
    EXPECT_TRUE(data.points.empty());

    std::vector<PointF> points = {PointF(1, 1)};
    EXPECT_FALSE(path.GetPathPoints(points));
    EXPECT_EQ(points.size(), 1u);

    // The rectangle at (10,20) of size 30×40 has corners (10,20), (40,20), (40,60) and (10,60), so
    // the third point's X is 40.
    ASSERT_TRUE(path.AddPathRectangle(10, 20, 30, 40));
    ASSERT_TRUE(path.GetPathData(data));
    EXPECT_EQ(data.count, 4);
    ASSERT_EQ(data.points.size(), 4u);
    EXPECT_FLOAT_EQ(data.points[2].X, 40.0f);
    EXPECT_EQ(data.types[0], Gdiplus::PathPointTypeStart);
    // A given count is used as it is, whatever GDI+ answers for it.
    path.GetPathPoints(points, 3);
    EXPECT_EQ(points.size(), 3u);

    MatrixWrapper noMatrix;
    PenWrapper noPen;
    // Empty matrix and pen wrappers stand for neither. The bounds are then the plain rectangle: X
    // 10, height 40.
    const RectF bounds = path.GetPathWorldBounds(noMatrix, noPen);
    EXPECT_FLOAT_EQ(bounds.X, 10.0f);
    EXPECT_FLOAT_EQ(bounds.Height, 40.0f);

    GraphicsWrapper noGraphics;
    // (15,25) lies inside the rectangle and (5,5) outside it. The outside point is a successful
    // answer of false, so the status stays Ok. Only the empty path stores InvalidParameter.
    EXPECT_TRUE(path.IsVisiblePathPoint(15, 25, noGraphics));
    EXPECT_FALSE(path.IsVisiblePathPoint(5, 5, noGraphics));
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::Ok);
    EXPECT_FALSE(GraphicsPathWrapper().IsVisiblePathPoint(15, 25, noGraphics));
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::InvalidParameter);

    GraphicsPathWrapper fromPoints;
    // One type byte for two points is refused and the wrapper stays empty. Two type bytes give a
    // path of two points.
    EXPECT_FALSE(fromPoints.CreatePath2({PointF(0, 0), PointF(1, 1)}, Bytes{0}));
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::InvalidParameter);
    EXPECT_TRUE(fromPoints.IsEmpty());
    ASSERT_TRUE(fromPoints.CreatePath2({PointF(0, 0), PointF(1, 1)}, Bytes{0, 1}));
    EXPECT_EQ(fromPoints.GetPointCount(), 2);
}

TEST_F(Objects, RegionsCombineAndRoundTrip) {
    BitmapWrapper surface;
    ASSERT_TRUE(surface.CreateEmptyBitmap(2, 2));
    GraphicsWrapper graphics;
    ASSERT_TRUE(graphics.GetImageGraphicsContext(surface));

    RegionWrapper infinite;
    ASSERT_TRUE(infinite.CreateRegion());
    // A region created with no shape is expected to be infinite and not empty.
    EXPECT_TRUE(infinite.IsInfiniteRegion(graphics));
    EXPECT_FALSE(infinite.IsEmptyRegion(graphics));

    RegionWrapper overlap;
    ASSERT_TRUE(overlap.CreateRegionRect(RectF(0, 0, 10, 10)));
    // With no mode given the combine is expected to intersect: only the overlap from 5 to 10
    // contains (7,7), not (2,2). The union keeps both squares, so (2,2) and (13,13) are both
    // inside.
    ASSERT_TRUE(overlap.CombineRegionRect(RectF(5, 5, 10, 10)));
    EXPECT_TRUE(overlap.IsVisibleRegionPoint(PointF(7, 7), graphics));
    EXPECT_FALSE(overlap.IsVisibleRegionPoint(PointF(2, 2), graphics));
    RegionWrapper both;
    ASSERT_TRUE(both.CreateRegionRect(RectF(0, 0, 10, 10)));
    ASSERT_TRUE(both.CombineRegionRect(RectF(5, 5, 10, 10), Gdiplus::CombineModeUnion));
    EXPECT_TRUE(both.IsVisibleRegionPoint(PointF(2, 2), graphics));
    EXPECT_TRUE(both.IsVisibleRegionPoint(PointF(13, 13), graphics));

    // The region is serialised with the size it reports and then rebuilt from those bytes. The
    // result must equal the source on the same graphics.
    const Bytes data = both.GetRegionData(both.GetRegionDataSize());
    RegionWrapper rebuilt;
    ASSERT_TRUE(rebuilt.CreateRegionRgnData(data.data(), static_cast<UINT>(data.size())));
    EXPECT_TRUE(rebuilt.IsEqualRegion(both, graphics));

    RegionWrapper rectangle;
    ASSERT_TRUE(rectangle.CreateRegionRect(RectF(1, 2, 3, 4)));
    MatrixWrapper identity;
    ASSERT_TRUE(identity.CreateMatrix());
    // The scans vector starts with 3 entries. It is resized to the single rectangle that a plain
    // rectangle yields under the identity matrix, at (1,2) with size 3×4.
    std::vector<RectF> scans(3);
    EXPECT_EQ(rectangle.GetRegionScans(identity, scans), 1);
    ASSERT_EQ(scans.size(), 1u);
    EXPECT_FLOAT_EQ(scans[0].X, 1.0f);
    EXPECT_FLOAT_EQ(scans[0].Height, 4.0f);
}

}  // namespace
}  // namespace vendaxo::gdiplus::test
