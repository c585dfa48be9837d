// Skin start-up: the window classes, the defaults, the toggle strip and GDI+.
#include <windows.h>

#include <gtest/gtest.h>

#include "gdiplus/Images.h"
#include "skin/core/PicturesAhead.h"
#include "skin/core/SkinStartup.h"
#include "skin/core/SkinState.h"
#include "skin/core/TogglePicture.h"
#include "skin/core/ToggleStrip.h"
#include "tests/skin/core/PictureSupport.h"
#include "tests/skin/core/SkinTestSupport.h"

namespace vendaxo::skin::test {
namespace {

// Each test starts with fresh skin globals and a completed start-up. globals_ is a member, so it
// is built before SetUp runs and destroyed after TearDown.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each start-up registers the classes afresh (other tests may have left them).
        UnregisterClassA(kShadowWindowClass, GetModuleHandleA(nullptr));
        UnregisterClassA(kPlainSkinWindowClass, GetModuleHandleA(nullptr));
        // Seeds the control table and the dropped-list vector with one entry each. The defaults
        // test can then see that start-up empties both.
        controlTable.AppendNew();
        droppedListWindows.push_back(reinterpret_cast<HWND>(1));
        // A failed ASSERT in SetUp ends the test before its body runs.
        ASSERT_EQ(StartSkinModule(), 0);
    }
    // Stops GDI+ with the start-up token. Tests that restart GDI+ store the new token in
    // startupGdiplusToken, so this call always stops the instance that is running.
    void TearDown() override { StopGdiplus(startupGdiplusToken, true); }

    SkinGlobalsScope globals_;
};

TEST_F(StartupTest, RegistersBothClassesAlike) {
    // Both classes must be registered with identical attributes. A brush of COLOR_BTNFACE + 1 is
    // the Win32 way of naming a system colour as a class background.
    for (const char* name : {kShadowWindowClass, kPlainSkinWindowClass}) {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), name, &windowClass)) << name;
        EXPECT_EQ(windowClass.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS));
        EXPECT_EQ(windowClass.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        EXPECT_EQ(windowClass.cbClsExtra, 0);
        EXPECT_EQ(windowClass.cbWndExtra, 0);
        EXPECT_NE(windowClass.hCursor, nullptr);
        EXPECT_EQ(windowClass.hIcon, skinIcon);
    }
    // A window of the plain class answers like DefWindowProc.
    HWND plain = CreateWindowExA(0, kPlainSkinWindowClass, "plain", WS_POPUP, 0, 0, 10, 10, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(plain, nullptr);
    char text[16] = {};
    GetWindowTextA(plain, text, sizeof(text));
    EXPECT_STREQ(text, "plain");
    DestroyWindow(plain);
}

TEST_F(StartupTest, WithoutIcon0x81TheIconComesFromDefaultIcon) {
    const HINSTANCE module = GetModuleHandleA(nullptr);
    // Precondition: the test program has no icon resource with this number. Start-up must
    // therefore fall back to the named icon, and skinIcon must be that same handle.
    ASSERT_EQ(LoadIconA(module, MAKEINTRESOURCEA(0x81)), nullptr);
    EXPECT_NE(skinIcon, nullptr);
    EXPECT_EQ(skinIcon, LoadIconA(module, "DEFAULT_ICON"));
}

TEST_F(StartupTest, SetsTheDefaultsAndLeavesTheThemeUnset) {
    // StartSkinModule takes exactly one GDI+ token, and it must appear in both globals.
    EXPECT_NE(gdiplusToken, 0u);
    EXPECT_EQ(startupGdiplusToken, gdiplusToken);
    EXPECT_EQ(themeColour, 0xDDCA22u);
    EXPECT_EQ(themeBaseColour, 0u);
    EXPECT_TRUE(themeImage.empty());
    EXPECT_EQ(themeImageMode, 0);
    EXPECT_EQ(defaultBackgroundAlpha, 0xA0);
    EXPECT_EQ(childSkinningEnabled, 1);
    EXPECT_EQ(childSkinOption, 0);
    EXPECT_EQ(hoverEffectsEnabled, 0);
    EXPECT_EQ(trackbarFramed, 1);
    EXPECT_EQ(firstSizePending, 1);
    EXPECT_EQ(trimmerDisabled, 1);
    EXPECT_EQ(sizingBorderWidth, 0);
    // These two checks undo the seeding done in SetUp: start-up clears the control table and the
    // dropped-list vector.
    EXPECT_EQ(controlTable.Count(), 0);
    EXPECT_TRUE(droppedListWindows.empty());
}

TEST_F(StartupTest, CutsTheToggleStripIntoSixCellsWithoutSeparators) {
    // Cells are numbered from 1. Six cells of 21 pixels make 126, and the remaining 5 of the 131
    // columns are separators, one between each pair of cells.
    const ImageStrip& strip = ToggleImageStrip();
    EXPECT_EQ(strip.GetCount(), 6);
    EXPECT_EQ(strip.GetTotalWidth(), 131);
    EXPECT_EQ(strip.GetHeight(), 16);
    for (int cell = 1; cell <= 6; ++cell) {
        EXPECT_EQ(strip.GetCellWidth(cell), 21) << cell;
        EXPECT_EQ(strip.GetCellHeight(cell), 16) << cell;
        gdiplus::BitmapWrapper picture;
        ASSERT_TRUE(picture.CreateBitmapFromBytes(strip.GetCellBytes(cell)));
        ASSERT_EQ(picture.GetImageWidth(), 21u);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 21; ++x) {
                // Magenta is the separator colour, as the TogglePicture test shows. No magenta
                // pixel inside a cell proves each cut skips the separator columns.
                ASSERT_NE(picture.BitmapGetPixel(x, y), 0xFFFF00FFu) << cell << ": " << x;
            }
        }
    }
}

// The strip is cut on a worker: globals cleared meanwhile stay clear, and the strip
// read after a new start is the whole strip.
TEST_F(StartupTest, AToggleStripCutAheadNeverLandsInGlobalsClearedMeanwhile) {
    // Recreating the globals clears the strip that start-up cut. A count of 0 shows that a cut
    // still running on the worker did not land in the new globals.
    DestroySkinGlobals();
    CreateSkinGlobals();
    EXPECT_EQ(ToggleImageStrip().GetCount(), 0);
    CutToggleStripAhead();
    // After a new cut the whole strip is read, all six cells, not a partial one.
    EXPECT_EQ(ToggleImageStrip().GetCount(), 6);
}

TEST_F(StartupTest, PicturesDecodedAheadAreTakenOnceEachAndTheRestGoWithGdiplus) {
    const base::Bytes red = DrawPng(3, 2, [](int, int) { return 0xFFFF0000u; });
    const base::Bytes blue = DrawPng(5, 4, [](int, int) { return 0xFF0000FFu; });
    // Enough to fill the queue: the pictures beyond it are decoded when they are wanted.
    for (int i = 0; i < 40; ++i) {
        DecodePictureAhead(i % 2 ? red : blue);
    }
    // Empty bytes must be accepted without failure, yet they never yield a picture.
    DecodePictureAhead(base::Bytes{});
    std::optional<gdiplus::BitmapWrapper> taken = TakePictureDecodedAhead(red);
    ASSERT_TRUE(taken);
    // Pixel (2, 1) is the bottom-right pixel of the 3 by 2 red picture, so the whole image was
    // decoded.
    EXPECT_EQ(taken->GetImageWidth(), 3u);
    EXPECT_EQ(taken->BitmapGetPixel(2, 1), 0xFFFF0000u);
    taken = TakePictureDecodedAhead(blue);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->BitmapGetPixel(4, 3), 0xFF0000FFu);
    EXPECT_FALSE(TakePictureDecodedAhead(base::Bytes{}));
    // A picture that was never queued is never found, even when its bytes decode.
    EXPECT_FALSE(TakePictureDecodedAhead(DrawPng(1, 1, [](int, int) { return 0u; })));

    // The queue holds a bounded number; shutting GDI+ down drops the rest.
    int queued = 0;
    // Takes pictures, alternating red and blue, until the first miss. Fewer than the 38 still
    // queued (40 minus the two taken) come back, which shows the queue is bounded.
    while (TakePictureDecodedAhead(queued % 2 ? blue : red)) {
        ++queued;
    }
    EXPECT_LT(queued, 38);
    // GDI+ objects must be released before GDI+ shuts down, so the taken bitmap goes first.
    taken.reset();
    DecodePictureAhead(red);
    // This red picture is queued and then GDI+ is stopped and restarted. Shutdown must drop it, so
    // the take that follows finds nothing.
    StopGdiplus(startupGdiplusToken, true);
    startupGdiplusToken = StartGdiplus();  // TearDown stops this one
    EXPECT_FALSE(TakePictureDecodedAhead(red));
}

TEST_F(StartupTest, StopGdiplusWithoutATokenTakesAndClearsTheGlobal) {
    const ULONG_PTR token = gdiplusToken;
    // A zero token makes StopGdiplus shut down with gdiplusToken and then clear it. The second
    // call finds 0 and has nothing to stop.
    StopGdiplus(0, false);
    EXPECT_EQ(gdiplusToken, 0u);
    StopGdiplus(0, false);  // nothing left to shut down
    EXPECT_EQ(gdiplusToken, 0u);
    startupGdiplusToken = StartGdiplus();  // TearDown stops this one
    EXPECT_NE(startupGdiplusToken, 0u);
    // Confirms that start-up really had a token, so the first StopGdiplus call had something to
    // clear.
    EXPECT_NE(token, 0u);
}

TEST(TogglePicture, IsAnRgbaPngWithMagentaColumnsInEveryRow) {
    const base::Bytes png = TogglePicture();
    // A PNG needs 8 signature bytes and 25 bytes of IHDR chunk, which makes 33. Offsets 24 and 25
    // are the IHDR bit-depth and colour-type fields.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png[24], 8) << "bit depth";
    EXPECT_EQ(png[25], 6) << "colour type RGBA";
    // This is a plain TEST with no fixture, so it sets up the globals and GDI+ itself. The inner
    // block destroys the bitmap before GDI+ is stopped.
    vendaxo::skin::test::SkinGlobalsScope globals;
    const ULONG_PTR token = StartGdiplus();
    {
        gdiplus::BitmapWrapper picture;
        ASSERT_TRUE(picture.CreateBitmapFromBytes(png));
        EXPECT_EQ(picture.GetImageWidth(), 131u);
        EXPECT_EQ(picture.GetImageHeight(), 16u);
        for (int x = 0; x < 131; ++x) {
            // Separators are 22 columns apart: a 21-pixel cell plus one separator column. Every
            // pixel in those columns is magenta and none elsewhere.
            const bool separator = x == 21 || x == 43 || x == 65 || x == 87 || x == 109;
            for (int y = 0; y < 16; ++y) {
                EXPECT_EQ(picture.BitmapGetPixel(x, y) == 0xFFFF00FFu, separator) << x << "," << y;
            }
        }
    }
    StopGdiplus(token, true);
}

}  // namespace
}  // namespace vendaxo::skin::test
