// Drawing into 32-bit ARGB bitmaps, checked pixel by pixel.
#include "tests/gdiplus/GdiplusTestSupport.h"

namespace vendaxo::gdiplus::test {
namespace {

using Drawing = GdiplusTest;

// Opaque colours as 0xAARRGGBB. Canvas clears to kWhite by default, so kWhite marks pixels nothing
// has drawn on.
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kBlack = 0xFF000000;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;

// EXPECT rather than ASSERT: a brush that could not be made is still returned, so the drawing call
// that uses it reports its own failure too.
SolidBrushWrapper Solid(ARGB colour) {
    SolidBrushWrapper brush;
    EXPECT_TRUE(brush.CreateSolidFill(colour));
    return brush;
}

// Takes the red byte of an ARGB value; 0xFFFF0000 gives 255 and 0xFF000000 gives 0.
int Red(std::uint32_t argb) {
    return static_cast<int>((argb >> 16) & 0xFF);
}

int Blue(std::uint32_t argb) {
    return static_cast<int>(argb & 0xFF);
}

TEST_F(Drawing, SolidFillsAndPens) {
    Canvas canvas(12, 12);
    // Fills columns and rows 2..5, so (3,3) is inside and (7,7) outside.
    EXPECT_TRUE(canvas.graphics.FillRectangle(Solid(kRed), 2, 2, 4, 4));
    EXPECT_EQ(canvas.At(3, 3), kRed);
    EXPECT_EQ(canvas.At(7, 7), kWhite);

    PenWrapper pen;
    ASSERT_TRUE(pen.CreatePen1(kBlack, 3));
    // A 3-wide pen centred on row 9 colours the rows around it and leaves row 6 untouched.
    EXPECT_TRUE(canvas.graphics.DrawLine(pen, 0, 9, 11, 9));
    EXPECT_EQ(canvas.At(5, 9), kBlack);
    EXPECT_EQ(canvas.At(5, 6), kWhite);

    PenWrapper brushPen;
    // CreatePen2 builds the pen from a brush; a solid brush gives the solid-colour pen type.
    ASSERT_TRUE(brushPen.CreatePen2(Solid(kBlue), 1));
    EXPECT_EQ(brushPen.GetPenFillType(), Gdiplus::PenTypeSolidColor);
    // The 1-pixel outline of the 3 x 3 rectangle at (8,1) runs down column 8, so (9,2), inside the
    // outline, stays white.
    EXPECT_TRUE(canvas.graphics.DrawRectangleI(brushPen, 8, 1, 3, 3));
    EXPECT_EQ(canvas.At(8, 2), kBlue);
    EXPECT_EQ(canvas.At(9, 2), kWhite);
}

TEST_F(Drawing, CanvasDcIsDrawnThroughCreateFromHdc) {
    vendaxo::test::MemoryCanvas memory(6, 6);
    GraphicsWrapper onDc;
    // Draws straight into the memory DC instead of into a bitmap wrapper.
    ASSERT_TRUE(onDc.CreateFromHDC(memory.dc()));
    EXPECT_TRUE(onDc.GraphicsClear(0xFF102030));
    // The DC is read only after DeleteGraphics returns. The expected COLORREF is the cleared ARGB
    // colour without its alpha.
    EXPECT_TRUE(onDc.DeleteGraphics());
    EXPECT_EQ(vendaxo::test::PixelAt(memory.dc(), 2, 2), RGB(0x10, 0x20, 0x30));

    // A device handle given as null still takes the two-argument create.
    GraphicsWrapper withDevice;
    ASSERT_TRUE(withDevice.CreateFromHDC(memory.dc(), HANDLE(nullptr)));
    EXPECT_TRUE(withDevice.GraphicsClear(0xFF405060));
    withDevice.DeleteGraphics();
    EXPECT_EQ(vendaxo::test::PixelAt(memory.dc(), 2, 2), RGB(0x40, 0x50, 0x60));
}

TEST_F(Drawing, LinearGradientsRunFromFirstToSecondColour) {
    Canvas canvas(100, 20);
    LinearGradientBrushWrapper horizontal;
    // Black at x = 0 to white at x = 100, so red rises about 2.55 per column: near 0 at column 1,
    // about 128 at column 50, above 240 at column 98. The default wrap mode is tiling.
    ASSERT_TRUE(horizontal.CreateLineBrush(PointF(0, 0), PointF(100, 0), kBlack, kWhite));
    EXPECT_EQ(horizontal.GetLineWrapMode(), Gdiplus::WrapModeTile);
    EXPECT_EQ(horizontal.GetBrushType(), Gdiplus::BrushTypeLinearGradient);
    EXPECT_TRUE(canvas.graphics.FillRectangle(horizontal, 0, 0, 100, 10));
    EXPECT_LT(Red(canvas.At(1, 5)), 16);
    EXPECT_GT(Red(canvas.At(98, 5)), 240);
    EXPECT_NEAR(Red(canvas.At(50, 5)), 128, 12);

    // Without a mode the rectangle form is horizontal too; the linear blend peaks mid-way.
    LinearGradientBrushWrapper fromRect;
    ASSERT_TRUE(fromRect.CreateLineBrushFromRect(RectF(0, 10, 100, 10), kBlack, kWhite));
    // Focus 0.5 with scale 1 puts the full second colour at the middle and the first colour at
    // both ends: dark at columns 1 and 98, white at column 50.
    ASSERT_TRUE(fromRect.SetLineLinearBlend(0.5f, 1.0f));
    EXPECT_TRUE(canvas.graphics.FillRectangle(fromRect, 0, 10, 100, 10));
    EXPECT_LT(Red(canvas.At(1, 15)), 16);
    EXPECT_GT(Red(canvas.At(50, 15)), 240);
    EXPECT_LT(Red(canvas.At(98, 15)), 16);
}

TEST_F(Drawing, PathGradientCentreDiffersFromItsEdge) {
    Canvas canvas(41, 41);
    GraphicsPathWrapper ellipse;
    ASSERT_TRUE(ellipse.CreatePath());
    ASSERT_TRUE(ellipse.AddPathEllipse(0, 0, 40, 40));
    PathGradientBrushWrapper brush;
    // The ellipse path is the brush's boundary. The one surround colour covers the whole edge, so
    // the fill blends from red at the centre point to blue at the outline.
    ASSERT_TRUE(brush.CreatePathGradientFromPath(ellipse));
    ASSERT_TRUE(brush.SetPathGradientCenterColor(kRed));
    ASSERT_TRUE(brush.SetPathGradientCenterPoint(PointF(20, 20)));
    ASSERT_TRUE(brush.SetPathGradientSurroundColorsWithCount({kBlue}));
    EXPECT_TRUE(canvas.graphics.FillPath(brush, ellipse));

    // (20,20) is the centre point; (20,2) lies just inside the top of the ellipse.
    const std::uint32_t centre = canvas.At(20, 20);
    const std::uint32_t edge = canvas.At(20, 2);
    EXPECT_GT(Red(centre), 230);
    EXPECT_LT(Blue(centre), 25);
    EXPECT_GT(Blue(edge), Red(edge));
    EXPECT_EQ(canvas.At(1, 1), kWhite);  // outside the ellipse
}

TEST_F(Drawing, TextureBrushTilesItsPicture) {
    BitmapWrapper tile;
    ASSERT_TRUE(tile.CreateEmptyBitmap(2, 2));
    tile.BitmapSetPixel(0, 0, kRed);
    tile.BitmapSetPixel(1, 0, 0xFF00FF00);
    tile.BitmapSetPixel(0, 1, kBlue);
    tile.BitmapSetPixel(1, 1, kBlack);
    TextureBrushWrapper texture;
    ASSERT_TRUE(texture.CreateTexture(tile));
    EXPECT_EQ(texture.GetTextureWrapMode(), Gdiplus::WrapModeTile);

    Canvas canvas(6, 6);
    EXPECT_TRUE(canvas.graphics.FillRectangle(texture, 0, 0, 6, 6));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Tiling repeats the 2 x 2 picture, so canvas (x,y) shows tile pixel (x%2, y%2). For
            // example, (3,4) shows tile (1,0), green, within a tolerance of 2.
            EXPECT_TRUE(ArgbNear(canvas.At(x, y), tile.BitmapGetPixel(x % 2, y % 2), 2))
                << x << "," << y;
        }
    }
}

// The rounded rectangle of four arcs, built by hand.
GraphicsPathWrapper RawRoundRect(float x, float y, float width, float height, float cornerWidth,
                                 float cornerHeight) {
    GraphicsPathWrapper path;
    EXPECT_TRUE(path.CreatePath());
    const float right = x + width;
    const float bottom = y + height;
    // The arcs run clockwise from the top-right corner, starting at 270 degrees, through the
    // bottom-right, bottom-left and top-left corners. Each sweeps 90 degrees inside a cornerWidth
    // x cornerHeight box, and closing the figure joins the last arc to the first.
    path.AddPathArc(right - cornerWidth, y, cornerWidth, cornerHeight, 270, 90);
    path.AddPathArc(right - cornerWidth, bottom - cornerHeight, cornerWidth, cornerHeight, 0, 90);
    path.AddPathArc(x, bottom - cornerHeight, cornerWidth, cornerHeight, 90, 90);
    path.AddPathArc(x, y, cornerWidth, cornerHeight, 180, 90);
    path.ClosePathFigure();
    return path;
}

std::vector<PointF> PointsOf(const GraphicsPathWrapper& path) {
    std::vector<PointF> points;
    path.GetPathPoints(points);
    return points;
}

void ExpectSamePoints(const std::vector<PointF>& a, const std::vector<PointF>& b,
                      const char* what) {
    // Stops on a size mismatch, because the index loop below would otherwise read past the end of
    // the shorter vector.
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_FLOAT_EQ(a[i].X, b[i].X) << what << " point " << i;
        EXPECT_FLOAT_EQ(a[i].Y, b[i].Y) << what << " point " << i;
    }
}

TEST_F(Drawing, RoundRectIsTheSamePathAsFourRawArcs) {
    GraphicsPathWrapper rounded;
    ASSERT_TRUE(rounded.CreatePath());
    // A percent of 20 on 60 x 30 gives corners of 12 x 6, the sizes the raw path is built with.
    ASSERT_TRUE(rounded.AddPathRoundRect(2, 2, 60, 30, 20));
    GraphicsPathWrapper raw = RawRoundRect(2, 2, 60, 30, 12, 6);
    ExpectSamePoints(PointsOf(rounded), PointsOf(raw), "percent 20");

    Canvas first(64, 34);
    Canvas second(64, 34);
    // Both canvases antialias, so the pixel-by-pixel comparison also covers how the edges blend.
    for (Canvas* canvas : {&first, &second}) {
        canvas->graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    }
    EXPECT_TRUE(first.graphics.FillPath(Solid(kBlue), rounded));
    EXPECT_TRUE(second.graphics.FillPath(Solid(kBlue), raw));
    for (int y = 0; y < 34; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(first.At(x, y), second.At(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(first.At(32, 16), kBlue);
    // (2,2) is the rectangle's own top-left corner, which lies outside the arc.
    EXPECT_EQ(first.At(2, 2), kWhite);  // cut off by the corner

    struct Case {
        int percent;
        float cornerWidth;
        float cornerHeight;
    };
    // Percent is clamped to 1..100 and corners are cut to whole units (1.5 -> 1).
    for (const Case& each : {Case{0, 1, 1}, Case{-5, 1, 1}, Case{250, 150, 100}, Case{1, 1, 1}}) {
        GraphicsPathWrapper clamped;
        ASSERT_TRUE(clamped.CreatePath());
        ASSERT_TRUE(clamped.AddPathRoundRect(0, 0, 150, 100, each.percent));
        ExpectSamePoints(
            PointsOf(clamped),
            PointsOf(RawRoundRect(0, 0, 150, 100, each.cornerWidth, each.cornerHeight)),
            std::to_string(each.percent).c_str());
    }
}

TEST_F(Drawing, ClippingLimitsFills) {
    Canvas canvas(10, 10);
    // The clip keeps columns 0..4, so the full-canvas fill reaches only those columns and the clip
    // bounds are 5 wide.
    ASSERT_TRUE(canvas.graphics.SetClipRect(0, 0, 5, 10));
    EXPECT_TRUE(canvas.graphics.FillRectangle(Solid(kRed), 0, 0, 10, 10));
    EXPECT_EQ(canvas.At(2, 5), kRed);
    EXPECT_EQ(canvas.At(7, 5), kWhite);
    const RectF bounds = canvas.graphics.GetClipBounds();
    EXPECT_FLOAT_EQ(bounds.Width, 5.0f);

    // Without a combine mode the new clip replaces the old one.
    ASSERT_TRUE(canvas.graphics.SetClipRect(6, 0, 4, 10));
    // The clear reaches only columns 6..9, so the red at column 2 from the earlier fill remains.
    EXPECT_TRUE(canvas.graphics.GraphicsClear(kBlue));
    EXPECT_EQ(canvas.At(2, 5), kRed);
    EXPECT_EQ(canvas.At(8, 5), kBlue);

    GraphicsPathWrapper square;
    ASSERT_TRUE(square.CreatePath());
    ASSERT_TRUE(square.AddPathRectangle(0, 0, 2, 2));
    ASSERT_TRUE(canvas.graphics.SetClipPath(square));
    // A clear with no colour writes 0, transparent black, and only inside the 2 x 2 square.
    EXPECT_TRUE(canvas.graphics.GraphicsClear());
    EXPECT_EQ(canvas.At(1, 1), 0u);
    EXPECT_EQ(canvas.At(3, 3), kRed);
    ASSERT_TRUE(canvas.graphics.ResetClip());
    // After ResetClip the clip is not empty and covers the whole canvas, including (9,9).
    EXPECT_FALSE(canvas.graphics.IsClipEmpty());
    EXPECT_TRUE(canvas.graphics.IsVisiblePoint(9, 9));
}

TEST_F(Drawing, ImagesAreDrawnScaledAndIntoParallelograms) {
    BitmapWrapper picture;
    ASSERT_TRUE(picture.CreateEmptyBitmap(2, 1));
    picture.BitmapSetPixel(0, 0, kRed);
    picture.BitmapSetPixel(1, 0, kBlue);

    Canvas canvas(4, 6);
    canvas.graphics.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
    canvas.graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    // Nearest-neighbour sampling with a half-pixel offset stretches each source pixel over a 2 x 2
    // block: red in columns 0..1, blue in columns 2..3.
    EXPECT_TRUE(canvas.graphics.DrawImageRect(picture, 0, 0, 4, 2));
    EXPECT_EQ(canvas.At(0, 0), kRed);
    EXPECT_EQ(canvas.At(1, 1), kRed);
    EXPECT_EQ(canvas.At(2, 0), kBlue);
    EXPECT_EQ(canvas.At(3, 1), kBlue);

    // Upper-left to (0, 2), upper-right to (4, 2), lower-left to (0, 4).
    EXPECT_TRUE(canvas.graphics.DrawImagePoints(picture, 0, 2, 4, 2, 0, 4));
    // The picture covers rows 2..3 only, so row 5 below it stays white.
    EXPECT_EQ(canvas.At(1, 3), kRed);
    EXPECT_EQ(canvas.At(3, 3), kBlue);
    EXPECT_EQ(canvas.At(1, 5), kWhite);
}

TEST_F(Drawing, DrawingWithAnOpacityWritesTheDiagonalOfTheMatrixAndStoresNoStatus) {
    BitmapWrapper picture;
    ASSERT_TRUE(picture.CreateEmptyBitmap(1, 1));
    picture.BitmapSetPixel(0, 0, kBlack);
    CreateColourMatrix();
    // An off-diagonal value placed before drawing, which the draw must leave as it is.
    colourMatrix->m[0][1] = 0.25f;
    Canvas canvas(2, 2);
    MarkStatus();
    // Draws black at opacity 0.5 over white, so each channel ends near 255 x 0.5 = 128, and
    // element [3][3] of the shared matrix now holds 0.5.
    canvas.graphics.DrawImageWithOpacity(picture, 0, 0, 2, 2, 0, 0, 1, 1, 0.5f);
    // Still the marked value, which shows the call stored no status.
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::ProfileNotFound);
    EXPECT_NEAR(Red(canvas.At(0, 0)), 128, 12);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            // The expected matrix has 1 on the diagonal except 0.5 at [3][3], the 0.25 set earlier
            // at [0][1], and 0 everywhere else.
            const float diagonal = row == 3 ? 0.5f : 1.0f;
            const float offDiagonal = row == 0 && column == 1 ? 0.25f : 0.0f;
            EXPECT_FLOAT_EQ(colourMatrix->m[row][column], row == column ? diagonal : offDiagonal)
                << row << ", " << column;
        }
    }

    // Without the shared matrix (before the program's start, after its end) the
    // drawing still applies the opacity.
    FreeColourMatrix();
    Canvas alone(2, 2);
    alone.graphics.DrawImageWithOpacity(picture, 0, 0, 2, 2, 0, 0, 1, 1, 0.25f);
    // Opacity 0.25 lets 75% of the white through: 255 x 0.75 is about 191.
    EXPECT_NEAR(Red(alone.At(0, 0)), 191, 12);
    // Drawing did not create the shared matrix again.
    EXPECT_EQ(colourMatrix, nullptr);
}

TEST_F(Drawing, SongTiTextIsDrawnAndMeasured) {
    FontWrapper font;
    ASSERT_TRUE(
        font.CreateFontFromFamilyName("宋体", 16, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel));
    StringFormatWrapper format;
    ASSERT_TRUE(format.CreateStringFormat());
    Canvas canvas(64, 32);
    ASSERT_TRUE(
        canvas.graphics.DrawString("会员", font, Solid(kBlack), RectF(0, 0, 64, 32), format));
    int dark = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Any pixel with red under 128 counts as ink; more than 20 of them shows the text was
            // drawn.
            dark += Red(canvas.At(x, y)) < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 20);
    // Two 16-pixel characters stay within the first 40 columns.
    for (int y = 0; y < 32; ++y) {
        EXPECT_EQ(canvas.At(60, y), kWhite);
    }

    RectF box;
    // The layout box is larger than the text, so the measured width comes from the two 16-pixel
    // characters and falls between 24 and 48.
    ASSERT_TRUE(canvas.graphics.MeasureString("会员", font, RectF(0, 0, 200, 50), format, box));
    EXPECT_GT(box.Width, 24.0f);
    EXPECT_LT(box.Width, 48.0f);
    EXPECT_GT(box.Height, 14.0f);
    RectF wideBox;
    // The wide form takes UTF-16 text, and four characters must measure wider than two.
    ASSERT_TRUE(canvas.graphics.MeasureStringW(L"\u4F1A\u5458\u4F1A\u5458", font,
                                               RectF(0, 0, 200, 50), format, wideBox));
    EXPECT_GT(wideBox.Width, box.Width);
}

TEST_F(Drawing, CharacterRangesAreMeasuredIntoNewRegions) {
    FontWrapper font;
    ASSERT_TRUE(font.CreateFontFromFamilyName("宋体", 16, 0, Gdiplus::UnitPixel));
    StringFormatWrapper format;
    ASSERT_TRUE(format.CreateStringFormat());
    // Three one-character ranges, one for each letter of the three-letter string measured below.
    ASSERT_TRUE(format.SetStringFormatMeasurableCharacterRanges(
        {CharacterRange(0, 1), CharacterRange(1, 1), CharacterRange(2, 1)}));
    Canvas canvas(8, 8);

    std::vector<RegionWrapper> regions(2);
    // Asking for 0 regions fails with InvalidParameter and leaves the vector at its two entries.
    EXPECT_FALSE(canvas.graphics.MeasureCharacterRanges("abc", font, RectF(0, 0, 100, 40), format,
                                                        0, regions));
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::InvalidParameter);
    EXPECT_EQ(regions.size(), 2u);

    // With 3 the vector is resized to three regions, one per range. The third letter's region then
    // lies to the right of the first's.
    ASSERT_TRUE(canvas.graphics.MeasureCharacterRanges("abc", font, RectF(0, 0, 100, 40), format, 3,
                                                       regions));
    ASSERT_EQ(regions.size(), 3u);
    const RectF first = regions[0].GetRegionBounds(canvas.graphics);
    const RectF third = regions[2].GetRegionBounds(canvas.graphics);
    EXPECT_GT(first.Width, 0.0f);
    EXPECT_GT(third.X, first.X);
}

TEST_F(Drawing, WorldTransformScalesAboutAPointInEitherOrder) {
    for (int order : {0, 1}) {
        Canvas canvas(4, 4);
        // Scaling by 2 about (10,10) keeps that point fixed and moves (20,10) to 10 + 2 x 10 = 30,
        // whichever order is given.
        ASSERT_TRUE(canvas.graphics.ScaleWorldTransformAt(2, 2, PointF(10, 10), order));
        std::vector<PointF> points = {PointF(10, 10), PointF(20, 10)};
        // Converts the world-space points to device space, in place.
        ASSERT_TRUE(canvas.graphics.TransformPoints(Gdiplus::CoordinateSpaceDevice,
                                                    Gdiplus::CoordinateSpaceWorld, points));
        EXPECT_FLOAT_EQ(points[0].X, 10.0f) << order;
        EXPECT_FLOAT_EQ(points[0].Y, 10.0f) << order;
        EXPECT_FLOAT_EQ(points[1].X, 30.0f) << order;
        EXPECT_FLOAT_EQ(points[1].Y, 10.0f) << order;
    }
}

}  // namespace
}  // namespace vendaxo::gdiplus::test
