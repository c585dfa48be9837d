// The frame's drawing primitives: halo text and pictures in pool DCs.
#include <windows.h>

#include <gtest/gtest.h>

#include "gdiplus/Wrappers.h"
#include "skin/core/ColourGeometry.h"
#include "skin/frame/FramePictures.h"
#include "skin/frame/HaloText.h"
#include "tests/skin/core/PictureSupport.h"
#include "tests/skin/core/SkinTestSupport.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/GdiplusSession.h"
#include "tests/support/Pixels.h"

namespace vendaxo::skin::test {
namespace {

using vendaxo::test::MemoryCanvas;
using vendaxo::test::PixelAt;

class PrimitivesTest : public vendaxo::test::GdiplusTest {
protected:
    SkinGlobalsScope globals_;
};

// Paints the whole canvas white, so each colour check afterwards starts from a known background.
void PaintWhite(const MemoryCanvas& canvas) {
    RECT all{0, 0, canvas.width(), canvas.height()};
    FillRect(canvas.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

// The first column of row `y`, from the left, whose pixel is mostly `channel` (0 red,
// 2 blue); -1 when there is none.
int FirstColumnOf(HDC dc, int width, int y, int channel) {
    for (int x = 0; x < width; ++x) {
        const COLORREF pixel = PixelAt(dc, x, y);
        const int values[] = {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
        // With channel 0 a pixel counts when red is above 150 while green and blue are below 120,
        // so (220, 40, 30) is red; with channel 2 the roles of red and blue swap. Anti-aliased
        // edge pixels that fall between the thresholds are skipped.
        if (values[channel] > 150 && values[1] < 120 && values[2 - channel] < 120) {
            return x;
        }
    }
    return -1;
}

// A solid square glyph in a large font shows the halo as a band around the text.
TEST_F(PrimitivesTest, HaloSurroundsTheTextByTheHaloWidth) {
    MemoryCanvas canvas(120, 80);
    PaintWhite(canvas);
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.CreateFromHDC(canvas.dc());
        // The text is blue and the halo is red, because the checks below find the text through
        // channel 2 and the halo through channel 0; the 4 is the halo width that the test
        // measures.
        DrawHaloText(graphics, "■", MakeRectF(20, 10, 90, 60), RGB(0, 0, 255), RGB(255, 0, 0), 4,
                     kDefaultFontName, 0, 40);
    }
    // Row 38 lies inside the glyph's vertical span in the 60-pixel-high box that starts at y 10.
    const int middle = 38;
    const int text = FirstColumnOf(canvas.dc(), canvas.width(), middle, 2);
    const int halo = FirstColumnOf(canvas.dc(), canvas.width(), middle, 0);
    ASSERT_GE(text, 0) << "the text was drawn";
    ASSERT_GE(halo, 0) << "the halo was drawn";
    // The halo begins about four columns left of the text, for example at 26 when the text starts
    // at 30; the tolerance of one allows for anti-aliasing.
    EXPECT_NEAR(text - halo, 4, 1) << "the halo reaches the halo width beyond the text";
    // Red at alpha 150 over white.
    const COLORREF haloPixel = PixelAt(canvas.dc(), halo + 1, middle);
    // Red at alpha 150 over white keeps green at 255 * (255 - 150) / 255 = 105.
    EXPECT_NEAR(GetGValue(haloPixel), 255 - 150, 12);
}

TEST_F(PrimitivesTest, ALineThatDoesNotFitWholeIsLeftOut) {
    MemoryCanvas canvas(120, 40);
    PaintWhite(canvas);
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.CreateFromHDC(canvas.dc());
        // The box is 8 pixels high but the font size is 20, so the line cannot fit whole and no
        // blue pixel may appear in any row.
        DrawHaloText(graphics, "■", MakeRectF(10, 10, 100, 8), RGB(0, 0, 255), RGB(255, 0, 0), 1,
                     kDefaultFontName, 0, 20);
    }
    for (int y = 0; y < canvas.height(); ++y) {
        ASSERT_EQ(FirstColumnOf(canvas.dc(), canvas.width(), y, 2), -1) << "row " << y;
    }
}

TEST_F(PrimitivesTest, BitmapToMemoryDcHoldsThePictureOrAnEmptyBitmapUntilReleased) {
    // A 3 by 2 PNG given as ARGB words: only pixel (2, 1) is green and the rest are red.
    const vendaxo::base::Bytes picture = DrawPng(3, 2, [](int x, int y) {
        return x == 2 && y == 1 ? 0xFF00FF00u : 0xFFFF0000u;  // green corner on red
    });
    // This count is the baseline that the end of the test compares against, after every DC and
    // bitmap has gone.
    const int objectsBefore = vendaxo::test::LiveGdiObjectCount();
    {
        // The requested 50 by 50 is not applied to a decoded picture, which stays 3 wide as the
        // check below shows; each live result takes one slot in the pool.
        const PooledMemoryDc decoded = BitmapToMemoryDc(50, 50, picture, true);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(memoryDcPool.size(), 1u);
        EXPECT_EQ(PixelAt(decoded.get(), 0, 0), RGB(255, 0, 0));
        EXPECT_EQ(PixelAt(decoded.get(), 2, 1), RGB(0, 255, 0));
        BITMAP info{};
        GetObjectA(GetCurrentObject(decoded.get(), OBJ_BITMAP), sizeof(info), &info);
        EXPECT_EQ(info.bmWidth, 3) << "a picture keeps its own size";
        EXPECT_EQ(info.bmBitsPixel, 32);

        // Without data and with decoding off, the DC holds a 10 by 5 bitmap of the requested size.
        const PooledMemoryDc empty = BitmapToMemoryDc(10, 5, {}, false);
        ASSERT_TRUE(empty);
        EXPECT_EQ(memoryDcPool.size(), 2u);
        GetObjectA(GetCurrentObject(empty.get(), OBJ_BITMAP), sizeof(info), &info);
        EXPECT_EQ(info.bmWidth, 10);
        EXPECT_EQ(info.bmHeight, 5);
        EXPECT_EQ(PixelAt(empty.get(), 9, 4), RGB(0, 0, 0)) << "transparent black";

        // Bytes that do not decode still yield a usable DC.
        const PooledMemoryDc undecodable = BitmapToMemoryDc(10, 5, {1, 2, 3}, true);
        EXPECT_TRUE(undecodable) << "a DC that copies nothing";
    }
    // All three handles have left scope here, so the pool has taken back every DC.
    EXPECT_TRUE(memoryDcPool.empty());
    spareBitmaps.clear();  // the empty one's bitmap, kept by the pool for reuse
    EXPECT_EQ(vendaxo::test::LiveGdiObjectCount(), objectsBefore);
}

}  // namespace
}  // namespace vendaxo::skin::test
