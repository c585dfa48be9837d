// The frame renderer and the painters of the caption, caption buttons and status bar,
// read as pixels of the frame picture at named points.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gdiplus/Wrappers.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"
#include "skin/frame/CaptionButtonMouse.h"
#include "skin/frame/CaptionPainting.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/DibCanvas.h"
#include "skin/core/RoundRectPath.h"
#include "skin/frame/FrameBackground.h"
#include "skin/frame/FrameBorder.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/FrameRenderer.h"
#include "skin/frame/SkinWindow.h"
#include "skin/frame/StatusPanelPainting.h"
#include "tests/skin/frame/FrameTestSupport.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/ImportHook.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PaintCountingClass.h"

namespace vendaxo::skin::test {
namespace {

// Base colour for most tests: blue is high (160) and red low (20), so a darker border line shows
// as a lower blue value and a lighter one as a higher red value.
constexpr COLORREF kBase = RGB(20, 40, 160);
// The same opaque red in two forms: ARGB for pictures built into PNG bytes, and COLORREF for
// comparing frame pixels read back.
constexpr std::uint32_t kRedArgb = 0xFFFF0000;
constexpr COLORREF kRed = RGB(255, 0, 0);

// Adds helpers that skin a window, render it once and read pixels of the registry entry's frame
// DC.
class RenderTest : public FrameTest {
protected:
    // A skinned window rendered without presenting; its registry index.
    int SkinAndRender(FrameWindow& window, const SkinWindowOptions& options) {
        SkinWindow(window.hwnd(), options);
        const int index = FrameIndexOf(window.hwnd());
        // The false argument keeps the result in the memory DC. Nothing reaches the screen and no
        // window region is set, as PresentSetsTheRegionAndShowsTheFrameBesideTheChildren checks.
        RenderFrame(index, nullptr, false);
        return index;
    }

    // With frameShown off, no border and no caption buttons are drawn (see
    // NoFrameDrawsNoCaptionButStillTheStatusBar), so background pixels can be checked right up to
    // the window edge.
    static SkinWindowOptions NoFrame() {
        SkinWindowOptions options;
        options.frameShown = false;
        return options;
    }

    // Reads the frame DC kept in the registry entry, not the screen, so the value is what the last
    // RenderFrame drew whether or not it was presented.
    static COLORREF FrameAt(int index, int x, int y) {
        return PixelOf(SkinEntryAt(index)->frameDc.get(), x, y);
    }
};

// With no theme picture, no fill and no frame, every checked pixel (corners and centre alike) must
// be exactly the base colour.
TEST_F(RenderTest, BaseColourAloneFillsTheClientArea) {
    themeBaseColour = kBase;
    FrameWindow window(0, 0, 300, 200);
    const int index = SkinAndRender(window, NoFrame());
    for (const POINT p : {POINT{0, 0}, POINT{150, 100}, POINT{299, 199}}) {
        EXPECT_EQ(FrameAt(index, p.x, p.y), kBase) << p.x << "," << p.y;
    }
    const SkinRegistryEntry& entry = *SkinEntryAt(index);
    // A finished render leaves no render pending.
    EXPECT_EQ(entry.renderPending, 0);
    // The render fills the background cache with the same base colour.
    EXPECT_EQ(PixelOf(entry.backgroundCacheDc.get(), 150, 100), kBase);
    // The window property under this name holds the cache DC's handle, so the property and the
    // entry point at the same DC.
    EXPECT_EQ(GetPropA(window.hwnd(), "CK_Ggcj"), entry.backgroundCacheDc.get());
}

// The theme's stretched green picture would cover every pixel. Only red and blue may appear, so
// neither the theme picture, its mode nor its green base colour is used once the window has its
// own picture.
TEST_F(RenderTest, OwnPictureWinsOverTheThemeWithItsOwnModeAndBaseColour) {
    themeImage = SolidPng(800, 600, 0xFF00FF00);
    themeImageMode = 3;
    themeBaseColour = RGB(0, 255, 0);
    FrameWindow window(0, 0, 800, 600);
    SkinWindowOptions options = NoFrame();
    // Red with a blue edge: the window's base colour is blue.
    options.backgroundImage =
        DrawPng(200, 100, [](int x, int) { return x >= 179 ? 0xFF0000FFu : kRedArgb; });
    options.imageMode = 2;
    const int index = SkinAndRender(window, options);
    // Centring 200 x 100 in 800 x 600 puts the picture at x 300..499, y 250..349, so (310, 260)
    // falls in its red part.
    EXPECT_EQ(FrameAt(index, 310, 260), kRed) << "centred picture";
    // (100, 100) lies outside the picture, where the theme's green would show if it were used.
    EXPECT_EQ(FrameAt(index, 100, 100), RGB(0, 0, 255)) << "the own base colour";
}

// Each row gives a mode, a point that must be red (inside the 200 x 100 picture in an 800 x 600
// window) and one that must be base colour; -1 skips that check. For mode 1 the picture's left
// edge is at x 600, so 610 is inside and 590 is not.
TEST_F(RenderTest, PlacementModesOfTheThemePicture) {
    themeImage = SolidPng(200, 100, kRedArgb);
    themeBaseColour = kBase;
    const struct {
        int mode;
        POINT inside;
        POINT outside;
    } cases[] = {
        {0, {10, 10}, {210, 10}},    {1, {610, 10}, {590, 10}},   {2, {310, 260}, {290, 260}},
        {3, {400, 300}, {-1, -1}},   {5, {10, 510}, {10, 490}},   {6, {610, 510}, {590, 510}},
        {7, {310, 510}, {290, 510}}, {8, {610, 260}, {590, 260}}, {9, {310, 10}, {290, 10}},
        {10, {10, 260}, {10, 240}},  {11, {-1, -1}, {10, 10}},
    };
    // Each mode gets a new window and render, so one case's frame never feeds the next.
    for (const auto& test : cases) {
        themeImageMode = test.mode;
        FrameWindow window(0, 0, 800, 600);
        const int index = SkinAndRender(window, NoFrame());
        if (test.inside.x >= 0) {
            EXPECT_EQ(FrameAt(index, test.inside.x, test.inside.y), kRed) << "mode " << test.mode;
        }
        if (test.outside.x >= 0) {
            EXPECT_EQ(FrameAt(index, test.outside.x, test.outside.y), kBase)
                << "mode " << test.mode;
        }
    }
}

// A picture shown at its own size covers its pixels, whatever resolution its file records.
TEST_F(RenderTest, APictureAtItsOwnSizeCoversItsPixelsAtAnyResolution) {
    gdiplus::BitmapWrapper picture;
    ASSERT_TRUE(picture.CreateBitmapFromBytes(SolidPng(200, 100, kRedArgb)));
    themeBaseColour = kBase;
    // The resolution stored in the PNG changes on each pass; the drawn picture must still cover
    // exactly 200 x 100 frame pixels.
    for (const float dpi : {72.0f, 96.0f, 150.0f}) {
        picture.BitmapSetResolution(dpi, dpi);
        themeImage = picture.SaveImageToBytes(std::string(gdiplus::kImageFormatPng));
        for (const int mode : {0, 1}) {
            themeImageMode = mode;
            FrameWindow window(0, 0, 800, 600);
            const int index = SkinAndRender(window, NoFrame());
            // Mode 0 puts the picture at the left edge and mode 1 at x 600, which is 800 - 200.
            const int left = mode == 0 ? 0 : 600;
            EXPECT_EQ(FrameAt(index, left, 0), kRed) << dpi << " dpi, mode " << mode;
            // (left + 199, 99) is the picture's last pixel and (left + 100, 100) the row just
            // below it, so a picture scaled by its stored resolution would fail one of these
            // checks.
            EXPECT_EQ(FrameAt(index, left + 199, 99), kRed) << dpi << " dpi, mode " << mode;
            EXPECT_EQ(FrameAt(index, left + 100, 100), kBase) << dpi << " dpi, mode " << mode;
            // The column just past the picture: x 200 to its right in mode 0, x 599 to its left in
            // mode 1.
            const int beside = mode == 0 ? 200 : 599;
            EXPECT_EQ(FrameAt(index, beside, 50), kBase) << dpi << " dpi, mode " << mode;
        }
    }
}

TEST_F(RenderTest, TiledStripMirrorsEverySecondCopy) {
    themeImage = DrawPng(200, 100, [](int x, int) { return x < 100 ? kRedArgb : 0xFF0000FFu; });
    themeImageMode = 4;
    themeBaseColour = RGB(0, 200, 0);
    FrameWindow window(0, 0, 800, 600);
    const int index = SkinAndRender(window, NoFrame());
    // Copies are 200 wide and start at x 0, 200, 400 and 600. The first copy is red then blue; the
    // second, mirrored, is blue then red. So (190, 50) and (210, 50) are both blue.
    EXPECT_EQ(FrameAt(index, 10, 50), kRed);
    EXPECT_EQ(FrameAt(index, 190, 50), RGB(0, 0, 255));
    EXPECT_EQ(FrameAt(index, 210, 50), RGB(0, 0, 255)) << "the second copy is mirrored";
    EXPECT_EQ(FrameAt(index, 390, 50), kRed);
    EXPECT_EQ(FrameAt(index, 410, 50), kRed) << "the third is not";
    EXPECT_EQ(FrameAt(index, 610, 50), RGB(0, 0, 255)) << "the fourth is";
    EXPECT_EQ(FrameAt(index, 790, 50), kRed);
    // The strip is only as high as the picture, 100 rows; below it the base colour shows.
    EXPECT_EQ(FrameAt(index, 10, 150), RGB(0, 200, 0)) << "one picture high";
}

TEST_F(RenderTest, FillColourAndCaptionBand) {
    themeBaseColour = RGB(0, 0, 0);
    FrameWindow window(0, 0, 800, 600);
    SkinWindowOptions options = NoFrame();
    options.captionHeight = 80;
    options.captionBand = true;
    options.fillColour = 0xFFFFFF;
    options.fillAlpha = 200;
    const int index = SkinAndRender(window, options);
    // On a black base, white at alpha 200 gives about 200 grey, both in the body and at y 80, the
    // first row below the 80-high caption.
    EXPECT_TRUE(ColourNear(FrameAt(index, 400, 300), RGB(200, 200, 200), 3));
    EXPECT_TRUE(ColourNear(FrameAt(index, 400, 80), RGB(200, 200, 200), 3));
    // The band over the caption grades from about 40 at its top through 120 in the middle to about
    // 198 at its last row, 79.
    EXPECT_TRUE(ColourNear(FrameAt(index, 400, 0), RGB(40, 40, 40), 4)) << "band top";
    EXPECT_TRUE(ColourNear(FrameAt(index, 400, 40), RGB(120, 120, 120), 5)) << "band middle";
    EXPECT_TRUE(ColourNear(FrameAt(index, 400, 79), RGB(198, 198, 198), 5)) << "band bottom";

    // Over the caption the base colour shows under the white band: black is a fill (below
    // the caption), but the band over it is the white one; -1 is no fill at all.
    themeBaseColour = kBase;
    // The band top expected over kBase for both fills, since the band lies over the base colour,
    // not over the fill.
    const COLORREF whiteBandTop = RGB(158, 166, 216);
    const struct {
        COLORREF fill;
        COLORREF below;
    } fills[] = {{0x000000, RGB(0, 0, 0)}, {0xFFFFFFFF, kBase}};
    for (const auto& test : fills) {
        FrameWindow other(0, 0, 400, 300);
        // Copies the first part's options, keeping the caption height and band, and changes only
        // the fill.
        SkinWindowOptions fill = options;
        fill.fillColour = test.fill;
        fill.fillAlpha = 255;
        const int filled = SkinAndRender(other, fill);
        EXPECT_TRUE(ColourNear(FrameAt(filled, 200, 200), test.below, 3)) << test.fill;
        EXPECT_TRUE(ColourNear(FrameAt(filled, 200, 0), whiteBandTop, 4)) << test.fill;
    }
}

TEST_F(RenderTest, AnOpaqueFillHidesThePictureBelowTheBand) {
    themeImage = SolidPng(400, 300, kRedArgb);
    themeImageMode = 3;
    FrameWindow window(0, 0, 400, 300);
    SkinWindowOptions options = NoFrame();
    options.captionHeight = 50;
    options.captionBand = true;
    options.fillColour = RGB(0, 0, 255);
    // fillAlpha is left unset, yet (200, 200) must be exact blue: the fill fully hides the
    // stretched red picture below the band.
    const int index = SkinAndRender(window, options);
    EXPECT_EQ(FrameAt(index, 200, 200), RGB(0, 0, 255));
    const COLORREF band = FrameAt(index, 200, 2);
    // The fill stops below the caption, so the red picture still shows through the band's top.
    EXPECT_GT(GetRValue(band), 150) << "the picture shows through the band's top";
}

TEST_F(RenderTest, BorderInnerLineOnlyWithoutShadow) {
    themeBaseColour = kBase;
    FrameWindow plain(0, 0, 300, 200);
    const int index = SkinAndRender(plain, {});
    // Default options show the frame. Column 0 is the outer line and column 1 the inner one;
    // column 2 is already plain base colour.
    const COLORREF outer = FrameAt(index, 0, 100);
    const COLORREF inner = FrameAt(index, 1, 100);
    EXPECT_LT(GetBValue(outer), GetBValue(kBase)) << "dark outer line";
    EXPECT_GT(GetRValue(inner), GetRValue(kBase) + 60) << "light inner line";
    EXPECT_EQ(FrameAt(index, 2, 100), kBase);

    FrameWindow shadowed(0, 0, 300, 200);
    // This window's render happens only after a shadow window is set on its entry.
    SkinWindow(shadowed.hwnd());
    const int shadowedIndex = FrameIndexOf(shadowed.hwnd());
    SkinEntryAt(shadowedIndex)->shadowWindow = shadowed.hwnd();  // any window counts
    // With a shadow window, the render leaves out the light inner line but keeps the dark outer
    // one.
    RenderFrame(shadowedIndex, nullptr, false);
    EXPECT_LT(GetBValue(FrameAt(shadowedIndex, 0, 100)), GetBValue(kBase));
    EXPECT_EQ(FrameAt(shadowedIndex, 1, 100), kBase) << "no inner line";
    // Cleared before the window goes out of scope, so the entry keeps no handle to it.
    SkinEntryAt(shadowedIndex)->shadowWindow = nullptr;
}

// Every pixel of the 32-bit bitmap a memory DC holds, top row first.
std::vector<std::uint32_t> AllPixels(HDC dc) {
    // Reads the bitmap selected into the DC, so the DC must be a memory DC holding a bitmap.
    const HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    BITMAP info{};
    GetObjectA(bitmap, sizeof(info), &info);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = info.bmWidth;
    format.bmiHeader.biHeight = -info.bmHeight;  // top row first
    format.bmiHeader.biPlanes = 1;
    // Asks for 32 bits per pixel whatever the bitmap's own format, so each pixel fills one uint32
    // of the vector.
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    // Width times height, cast to size_t before multiplying so the count is computed in size_t.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(info.bmWidth) * info.bmHeight);
    GetDIBits(dc, static_cast<HBITMAP>(bitmap), 0, info.bmHeight, pixels.data(), &format,
              DIB_RGB_COLORS);
    return pixels;
}

// Strokes one 1-pixel rounded outline inset on all sides. For a 300 x 200 picture, inset 0 spans
// 0..299 by 0..199. Inset 1 spans 1..298 by 1..198, one pixel inside the first.
void StrokeWholeOutline(gdiplus::GraphicsWrapper& graphics, float inset, float width, float height,
                        int corner, Argb colour) {
    gdiplus::GraphicsPathWrapper path;
    path.CreatePath();
    AddRoundRectPathF(path, inset, inset, width - 1 - 2 * inset, height - 1 - 2 * inset, corner);
    gdiplus::PenWrapper pen;
    pen.CreatePen1(colour, 1.0f);
    graphics.DrawPath(pen, path);
}

TEST_F(RenderTest, BorderMatchesOneStrokeOfEachWholeOutlineOverAnyPicture) {
    // Stripes under the border, so that every pixel blends over its own colour.
    themeImage = DrawPng(64, 64, [](int x, int y) {
        // Both channels change with x and y, so neighbouring pixels under the border differ and
        // any change in coverage or blending alters the result.
        return 0xFF000000u | static_cast<std::uint32_t>((x * 37 + y * 11) % 256) << 16 |
               static_cast<std::uint32_t>((x * 5 + y * 53) % 256) << 8 | 0x40u;
    });
    themeImageMode = 3;
    // Sizes include odd ones, tiny ones (17 x 12, 5 wide) and a very large one, with and without a
    // shadow.
    const struct {
        int width;
        int height;
        bool shadowed;
    } cases[] = {{800, 600, false}, {641, 457, false},   {300, 200, true},
                 {17, 12, false},   {1500, 1100, false}, {22, 22, false},
                 {23, 700, false},  {700, 23, true},     {5, 900, false}};
    for (const auto& test : cases) {
        FrameWindow window(0, 0, test.width, test.height);
        // Rendered without a frame, so the frame DC holds only the background; the border is added
        // once below.
        const int index = SkinAndRender(window, NoFrame());
        SkinRegistryEntry& entry = *SkinEntryAt(index);
        // Set after the render, so it affects only the DrawFrameBorder call.
        entry.shadowWindow = test.shadowed ? window.hwnd() : nullptr;  // any window counts
        // The expected picture is a copy of that background, onto which the two whole outlines are
        // stroked directly.
        const PooledMemoryDc expected = CreateMemoryDcForRect({0, 0, test.width, test.height});
        BitBlt(expected.get(), 0, 0, test.width, test.height, entry.frameDc.get(), 0, 0, SRCCOPY);
        {
            // Each graphics object and canvas lives only in its block, which ends before AllPixels
            // reads the DC.
            gdiplus::GraphicsWrapper graphics;
            const DibCanvas canvas(expected.get(), graphics);
            const float w = static_cast<float>(test.width);
            const float h = static_cast<float>(test.height);
            // The dark outer outline uses corner 7. The light inner one uses corner 6 and inset 1,
            // only when unshadowed, matching BorderInnerLineOnlyWithoutShadow.
            StrokeWholeOutline(graphics, 0, w, h, 7, RgbToArgb(0, 155));
            if (!test.shadowed) {
                StrokeWholeOutline(graphics, 1, w, h, 6, RgbToArgb(0xFFFFFF, 140));
            }
        }
        {
            gdiplus::GraphicsWrapper graphics;
            const DibCanvas canvas(entry.frameDc.get(), graphics);
            // DrawFrameBorder must paint exactly what those two strokes paint, pixel for pixel, at
            // every listed size.
            DrawFrameBorder(index, graphics);
        }
        entry.shadowWindow = nullptr;
        // Compared whole: a mismatch would print every pixel.
        EXPECT_TRUE(AllPixels(entry.frameDc.get()) == AllPixels(expected.get()))
            << test.width << " x " << test.height;
    }
}

TEST_F(RenderTest, AVeryLargeWindowPaintsItsBorderAndLives) {
    themeBaseColour = kBase;
    FrameWindow window(0, 0, 300, 200);
    SkinWindow(window.hwnd());
    const int index = FrameIndexOf(window.hwnd());
    // Two large sizes, then back to 300 x 200, so a shrink is covered too.
    const SIZE sizes[] = {{4500, 4500}, {8000, 8000}, {300, 200}};
    for (const SIZE size : sizes) {
        SetWindowPos(window.hwnd(), nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // A smaller size uncovers nothing, so the window is asked to paint.
        RedrawWindow(window.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const SkinRegistryEntry& entry = *SkinEntryAt(index);
        // The render comes through the window's own painting, so messages are pumped until the
        // entry records a render at exactly the new client size. The test stops if PumpUntil
        // returns false.
        ASSERT_TRUE(vendaxo::test::PumpUntil([&] {
            return entry.renderedClientWidth == size.cx && entry.renderedClientHeight == size.cy;
        })) << size.cx
            << " x " << size.cy;
        // The middle of each edge must show the darker outer border line, even at 8000 x 8000.
        const POINT outerLine[] = {{0, size.cy / 2},
                                   {size.cx - 1, size.cy / 2},
                                   {size.cx / 2, 0},
                                   {size.cx / 2, size.cy - 1}};
        for (const POINT p : outerLine) {
            EXPECT_LT(GetBValue(FrameAt(index, p.x, p.y)), GetBValue(kBase))
                << size.cx << " x " << size.cy << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(RenderTest, TheNextRenderFollowsWhatTheBackgroundIsPaintedFrom) {
    const base::Bytes red = SolidPng(200, 100, kRedArgb);
    const base::Bytes halves =
        DrawPng(200, 100, [](int x, int) { return x < 100 ? kRedArgb : 0xFF0000FFu; });
    themeBaseColour = kBase;
    const struct {
        const char* change;
        // Each case changes one input to the render and names a point whose colour must follow
        // that change at the next RenderFrame.
        std::function<void(HWND window)> apply;
        POINT at;
        COLORREF before;
        COLORREF after;
    } cases[] = {
        {"theme picture",
         [&](HWND) { themeImage = SolidPng(200, 100, 0xFF00FF00u); },
         {10, 10},
         kRed,
         RGB(0, 255, 0)},
        {"mode", [](HWND) { themeImageMode = 3; }, {400, 300}, kBase, kRed},
        {"width of the tiled strip",
         [](HWND window) {
             // Widening from 400 to 800 makes the strip span four copies. (610, 50) falls in the
             // fourth, mirrored copy, where the blue half comes first.
             SetWindowPos(window, nullptr, 0, 0, 800, 600,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
         },
         {610, 50},
         CLR_INVALID /* beyond the 400 pixels */,
         RGB(0, 0, 255)},
        {"base colour",
         [](HWND) { themeBaseColour = RGB(0, 200, 0); },
         {400, 300},
         kBase,
         RGB(0, 200, 0)},
        {"fill colour",
         [](HWND window) { FrameEntryOf(window)->fillColour = RGB(0, 0, 255); },
         {400, 300},
         kBase,
         RGB(0, 0, 255)},
    };
    for (const auto& test : cases) {
        // The tiled case needs the half-and-half picture, mode 4 and a 400-wide window; every
        // other case starts from the red picture at mode 0 in an 800-wide window.
        const bool tiled = std::string(test.change) == "width of the tiled strip";
        // The theme globals are set again per case because earlier cases' apply changed them.
        themeBaseColour = kBase;
        themeImage = tiled ? halves : red;
        themeImageMode = tiled ? 4 : 0;
        FrameWindow window(0, 0, tiled ? 400 : 800, 600);
        const int index = SkinAndRender(window, NoFrame());
        EXPECT_EQ(FrameAt(index, test.at.x, test.at.y), test.before) << test.change;
        test.apply(window.hwnd());
        // There is no SkinWindow call in between, so the render itself must pick up the change.
        RenderFrame(index, nullptr, false);
        EXPECT_EQ(FrameAt(index, test.at.x, test.at.y), test.after) << test.change;
    }
}

TEST_F(RenderTest, ASecondRenderOfTheSameLookPaintsTheSamePixels) {
    // A varied picture, centred, with caption band, translucent fill, status bar and minimize box,
    // so most painters take part.
    themeImage = DrawPng(300, 120, [](int x, int y) {
        return 0xFF000000u | static_cast<std::uint32_t>(x % 256) << 16 |
               static_cast<std::uint32_t>(y * 2) << 8 | 0x80u;
    });
    themeImageMode = 2;
    themeBaseColour = kBase;
    FrameWindow window(0, 0, 500, 400, WS_MINIMIZEBOX);
    SkinWindowOptions options;
    options.captionHeight = 60;
    options.captionBand = true;
    options.fillColour = RGB(250, 250, 250);
    options.fillAlpha = 90;
    options.statusBarHeight = 24;
    const int index = SkinAndRender(window, options);
    const std::vector<std::uint32_t> first = AllPixels(SkinEntryAt(index)->frameDc.get());
    RenderFrame(index, nullptr, false);
    // Rendering the same state twice must give identical pixels.
    EXPECT_TRUE(AllPixels(SkinEntryAt(index)->frameDc.get()) == first);
}

// SkinWindow keeps its picture decoded for the render: drawn from that copy or decoded
// again from the bytes the entry keeps, the frame gets the same pixels.
TEST_F(RenderTest, TheKeptDecodedPictureDrawsWhatItsBytesDraw) {
    const base::Bytes picture = DrawPng(300, 200, [](int x, int y) {
        return 0xFF000000u | static_cast<std::uint32_t>(x % 256) << 16 |
               static_cast<std::uint32_t>(y) << 8 | static_cast<std::uint32_t>(x ^ y) % 256;
    });
    themeBaseColour = kBase;
    for (const int mode : {0, 1, 2}) {
        FrameWindow window(0, 0, 500, 400);
        SkinWindowOptions options = NoFrame();
        options.backgroundImage = picture;
        options.imageMode = mode;
        const int index = SkinAndRender(window, options);
        SkinRegistryEntry& entry = *SkinEntryAt(index);
        // The decoded copy must exist after SkinWindow, or the comparison below would prove
        // nothing.
        ASSERT_TRUE(entry.decodedBackgroundImage) << "mode " << mode;
        const std::vector<std::uint32_t> fromKept = AllPixels(entry.frameDc.get());
        // Dropping the decoded picture and the prepared background makes this render start again
        // from the entry's bytes.
        entry.decodedBackgroundImage.reset();
        entry.preparedBackground = {};
        RenderFrame(index, nullptr, false);
        EXPECT_TRUE(AllPixels(SkinEntryAt(index)->frameDc.get()) == fromKept) << "mode " << mode;
    }
}

TEST_F(RenderTest, PresentSetsTheRegionAndShowsTheFrameBesideTheChildren) {
    themeBaseColour = RGB(200, 30, 30);
    FrameWindow window(40, 40, 300, 200);
    // A black static child covering x 100..159, y 80..119 of the client area.
    HWND child = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, 100, 80, 60,
                                 40, window.hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
    // Paints the window and child before skinning, so the screen differs from the base colour
    // until something is presented.
    UpdateWindow(window.hwnd());
    SkinWindow(window.hwnd());
    const int index = FrameIndexOf(window.hwnd());
    const base::WindowDc screen = base::WindowDc::OfClient(window.hwnd());
    RenderFrame(index, nullptr, false);
    EXPECT_NE(PixelOf(screen.get(), 50, 150), RGB(200, 30, 30)) << "nothing shown yet";
    // An empty region for GetWindowRgn to copy into; ERROR means the window has no region.
    base::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(GetWindowRgn(window.hwnd(), region.get()), ERROR) << "no region yet";

    // With true, the frame reaches the screen and the window gets a region.
    RenderFrame(index, nullptr, true);
    EXPECT_EQ(PixelOf(screen.get(), 50, 150), RGB(200, 30, 30));
    // (130, 100) lies inside the child, which keeps its black, so the presented frame leaves
    // children uncovered.
    EXPECT_NE(PixelOf(screen.get(), 130, 100), RGB(200, 30, 30)) << "the child is left out";
    ASSERT_NE(GetWindowRgn(window.hwnd(), region.get()), ERROR);
    // (0, 0) lies outside the region while (150, 100) and (299, 100) lie inside, so the region
    // leaves out at least that corner.
    EXPECT_FALSE(PtInRegion(region.get(), 0, 0));
    EXPECT_TRUE(PtInRegion(region.get(), 150, 100));
    EXPECT_TRUE(PtInRegion(region.get(), 299, 100));
    DestroyWindow(child);
}

// SetWindowRgn calls the program made while the hook below is installed.
int regionSets = 0;
// Lets the replacement reach the real function through the installed hook; null while no hook is
// installed.
const vendaxo::test::ImportHook* setWindowRgnHook = nullptr;

// Stands in for SetWindowRgn: it counts the call, then passes it to the original so the window
// still gets its region.
int WINAPI CountingSetWindowRgn(HWND window, HRGN region, BOOL redraw) {
    ++regionSets;
    return vendaxo::test::OriginalOf<decltype(&SetWindowRgn)>(*setWindowRgnHook)(window, region,
                                                                                 redraw);
}

TEST_F(RenderTest, ThePresentedRegionIsMadeAgainOnlyForANewSizeOrWhenLost) {
    // Hooks the program's import of SetWindowRgn from user32.dll; the test stops if the hook could
    // not be installed.
    const vendaxo::test::ImportHook hook("user32.dll", "SetWindowRgn",
                                         reinterpret_cast<void*>(&CountingSetWindowRgn));
    ASSERT_TRUE(hook.installed());
    setWindowRgnHook = &hook;
    FrameWindow window(40, 40, 300, 200);
    SkinWindow(window.hwnd());
    const int index = FrameIndexOf(window.hwnd());
    base::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
    // regionSets is zeroed inside the lambda, so only calls made during the render count, not the
    // test's own SetWindowRgn call below.
    const auto presentCountingSets = [&] {
        regionSets = 0;
        RenderFrame(index, nullptr, true);
        return regionSets;
    };

    EXPECT_EQ(presentCountingSets(), 1) << "the first presented render: no region to clear";
    EXPECT_EQ(presentCountingSets(), 0) << "the same size again";
    EXPECT_EQ(presentCountingSets(), 0);

    // A new size must make the renderer set the region again.
    SetWindowPos(window.hwnd(), nullptr, 0, 0, 360, 250, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_GT(presentCountingSets(), 0) << "a new size";
    ASSERT_NE(GetWindowRgn(window.hwnd(), region.get()), ERROR);
    EXPECT_TRUE(PtInRegion(region.get(), 359, 125)) << "the region follows the size";
    EXPECT_FALSE(PtInRegion(region.get(), 0, 0));

    // Removing the region at an unchanged size must also make the next present set it again.
    SetWindowRgn(window.hwnd(), nullptr, TRUE);
    EXPECT_GT(presentCountingSets(), 0) << "the region was taken away";
    ASSERT_NE(GetWindowRgn(window.hwnd(), region.get()), ERROR);
    EXPECT_TRUE(PtInRegion(region.get(), 359, 125));
    // Cleared so the pointer does not outlive the hook object, which is destroyed at the end of
    // the test.
    setWindowRgnHook = nullptr;
}

TEST_F(RenderTest, AfterARenderTheListsPaintTheirFramesBackIntoTheCache) {
    themeBaseColour = kBase;
    FrameWindow window(40, 40, 300, 200);
    // A list box with a client edge covering x 100..219, y 60..149.
    const HWND list =
        CreateWindowExA(WS_EX_CLIENTEDGE, "ListBox", "", WS_CHILD | WS_VISIBLE, 100, 60, 120, 90,
                        window.hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
    // Without a shown frame no region is set, so the render invalidates only the lists'
    // client areas: their frames are not painted again.
    const int index = SkinAndRender(window, NoFrame());
    // Paints the window and all its children, the list included, before the render.
    RedrawWindow(window.hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RenderFrame(index, nullptr, true);
    EXPECT_EQ(PixelOf(SkinEntryAt(index)->backgroundCacheDc.get(), 100, 100), kBase)
        << "the render paints over the list's frame in the cache";
    // Painting the list alone puts its frame back into the cache: its grey outline at x 100, a
    // white ring at x 101, and its right outline at x 219 (100 + 120 - 1).
    UpdateWindow(list);
    const HDC cache = SkinEntryAt(index)->backgroundCacheDc.get();
    EXPECT_EQ(PixelOf(cache, 100, 100), RGB(165, 165, 165)) << "outline";
    EXPECT_EQ(PixelOf(cache, 101, 100), RGB(255, 255, 255)) << "ring";
    EXPECT_EQ(PixelOf(cache, 219, 100), RGB(165, 165, 165)) << "outline on the right";
}

TEST_F(RenderTest, ARenderReplacesEachDcAndThePoolStaysSteady) {
    themeBaseColour = kBase;
    FrameWindow window(0, 0, 300, 200, WS_MINIMIZEBOX);
    SkinWindowOptions options;
    options.statusBarHeight = 24;
    SkinWindow(window.hwnd(), options);
    const int index = FrameIndexOf(window.hwnd());
    RenderFrame(index, nullptr, false);
    const SkinRegistryEntry& entry = *SkinEntryAt(index);
    EXPECT_EQ(PoolSize(), 4u) << "frame, caption and status snapshots, background cache";
    const HDC firstFrame = entry.frameDc.get();
    // Five more renders, so the first frame DC has been replaced.
    for (int i = 0; i < 5; ++i) {
        RenderFrame(index, nullptr, false);
    }
    EXPECT_FALSE(InPool(firstFrame));
    // GetObjectType returns 0 for a handle that no longer names an object.
    EXPECT_EQ(GetObjectType(firstFrame), 0u) << "the replaced DC is deleted";
    // Pool size and live GDI objects are taken after the first renders and must be unchanged after
    // 1000 more, so each render frees what it replaces.
    const std::size_t pool = PoolSize();
    const int objects = vendaxo::test::LiveGdiObjectCount();
    for (int i = 0; i < 1000; ++i) {
        RenderFrame(index, nullptr, false);
    }
    EXPECT_EQ(PoolSize(), pool);
    EXPECT_EQ(vendaxo::test::LiveGdiObjectCount(), objects);
}

TEST_F(RenderTest, NoFrameDrawsNoCaptionButStillTheStatusBar) {
    themeBaseColour = kBase;
    FrameWindow window(0, 0, 300, 200);
    SkinWindowOptions options = NoFrame();
    options.statusBarHeight = 24;
    const int index = SkinAndRender(window, options);
    const SkinRegistryEntry& entry = *SkinEntryAt(index);
    // With no frame there is no caption snapshot DC, but the status bar still gets its own.
    EXPECT_FALSE(entry.captionSnapshotDc);
    EXPECT_TRUE(entry.statusSnapshotDc);
    EXPECT_EQ(FrameAt(index, 0, 100), kBase) << "no border";
    EXPECT_EQ(FrameAt(index, 290, 5), kBase) << "no caption buttons";
    // (150, 188) lies in the 24-high status bar at the bottom of the 200-high window, rows
    // 176..199.
    EXPECT_NE(FrameAt(index, 150, 188), kBase) << "the status sheen";
}

// One 800 x 600 window with minimize and maximize boxes and a shown frame, skinned and rendered in
// SetUp. Each test draws caption buttons into the frame DC and reads them back.
class CaptionTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        themeBaseColour = RGB(120, 120, 120);
        window_ = std::make_unique<FrameWindow>(0, 0, 800, 600, WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
        index_ = SkinAndRender(*window_, {});
    }
    void TearDown() override {
        // The window is destroyed before the base TearDown runs.
        window_.reset();
        RenderTest::TearDown();
    }

    SkinRegistryEntry& entry() const { return *SkinEntryAt(index_); }
    COLORREF At(int x, int y) const { return FrameAt(index_, x, y); }

    // The frame picture over a caption button's box and a pixel around it.
    std::vector<COLORREF> ButtonPixels(int button) const {
        const CaptionButton& record = *entry().captionButtons.At(button);
        std::vector<COLORREF> pixels;
        // The box starts 2 pixels left of the button's rect and spans width + 3 columns and the
        // top 21 rows, taking in the pixels around the button.
        const int x = static_cast<int>(record.rect.x) - 2;
        for (int y = 0; y < 21; ++y) {
            for (int dx = 0; dx < record.width + 3; ++dx) {
                pixels.push_back(At(x + dx, y));
            }
        }
        return pixels;
    }

    // Whether the pressed look appears also depends on the global lastCaptionButtonHit, which the
    // tests set.
    void Draw(int button, bool pressed, int glow) {
        gdiplus::GraphicsWrapper graphics;
        DrawCaptionButton(index_, button, graphics, false, pressed, glow);
    }

    std::unique_ptr<FrameWindow> window_;
    int index_ = 0;
};

TEST_F(CaptionTest, SeparatorsStandLeftOfEachButton) {
    const COLORREF base = RGB(120, 120, 120);
    // x 704 lies left of the separators and must be untouched base grey.
    EXPECT_EQ(At(704, 3), base);
    // Separators stand at 706, 733 and 760, 27 apart. Each is darker at row 3 than at row 16, so
    // it fades downwards.
    for (const int x : {706, 733, 760}) {
        EXPECT_LT(GetRValue(At(x, 3)), GetRValue(At(x, 16))) << "fading dark line at " << x;
    }
    EXPECT_LT(GetRValue(At(706, 3)), GetRValue(At(733, 3))) << "the first one is darker";
}

TEST_F(CaptionTest, GlowAtZeroRestoresTheCleanButton) {
    Draw(2, false, 0);
    const std::vector<COLORREF> clean = ButtonPixels(2);
    Draw(2, false, 240);
    const std::vector<COLORREF> glowing = ButtonPixels(2);
    // Glow 240 changes the button. Drawing at glow 0 again must give back exactly the clean
    // pixels, with no trace of the glow.
    EXPECT_NE(glowing, clean);
    Draw(2, false, 0);
    EXPECT_EQ(ButtonPixels(2), clean);
}

TEST_F(CaptionTest, PressedLooks) {
    // The pressed look is drawn for the button named by the global lastCaptionButtonHit.
    lastCaptionButtonHit = 3;
    Draw(3, true, 0);
    const COLORREF close = At(764, 4);
    // At (764, 4), right of the separator at 760, red clearly exceeds green.
    EXPECT_GT(GetRValue(close), GetGValue(close) + 60) << "red fill in the close button";
    lastCaptionButtonHit = 1;
    const COLORREF before = At(709, 17);
    Draw(1, true, 0);
    EXPECT_NE(At(709, 17), before) << "the dark-to-light fill";
    // A hit that names no button draws nothing.
    lastCaptionButtonHit = 9;
    const std::vector<COLORREF> untouched = ButtonPixels(2);
    Draw(2, true, 0);
    EXPECT_EQ(ButtonPixels(2), untouched);
    // Reset, since the global is shared by every test.
    lastCaptionButtonHit = 0;
}

TEST_F(CaptionTest, MaximisedShowsTheRestoreGlyph) {
    Draw(2, false, 0);
    const std::vector<COLORREF> maximize = ButtonPixels(2);
    // With maximized set, the same button must draw a different glyph; it is reset afterwards.
    entry().maximized = 1;
    Draw(2, false, 0);
    EXPECT_NE(ButtonPixels(2), maximize);
    entry().maximized = 0;
}

TEST_F(CaptionTest, SetTextDrawsTheNewTitleAndANullTextAnEmptyOne) {
    const HDC snapshot = entry().captionSnapshotDc.get();
    // Scans the title area (x 30..119, y 8..23) for any frame pixel that differs from the caption
    // snapshot, which holds the caption with no title.
    const auto titleDiffers = [&] {
        for (int y = 8; y < 24; ++y) {
            for (int x = 30; x < 120; ++x) {
                if (At(x, y) != PixelOf(snapshot, x, y)) {
                    return true;
                }
            }
        }
        return false;
    };
    // A non-ASCII title sent through the ANSI SendMessageA.
    SendMessageA(window_->hwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("标题文字"));
    EXPECT_TRUE(titleDiffers());
    // A null text pointer must draw an empty title, leaving the frame equal to the snapshot.
    SendMessageA(window_->hwnd(), WM_SETTEXT, 0, 0);
    EXPECT_FALSE(titleDiffers());
    EXPECT_EQ(window_->Count(WM_SETTEXT), 2) << "passed on";
}

TEST_F(RenderTest, StatusPanelsInverseTextAndLargeIcons) {
    themeBaseColour = 0xB57933;
    FrameWindow window(0, 0, 400, 300);
    SkinWindowOptions options;
    options.statusBarHeight = 25;
    StatusPanel text;
    text.width = 200;
    text.text = "■■■■";
    text.textColour = RGB(255, 0, 0);
    StatusPanel icon;
    icon.width = -1;
    icon.icon = SolidPng(40, 40, 0xFF00FF00);
    options.statusPanels = std::vector<StatusPanel>{text, icon};
    SkinWindow(window.hwnd(), options);
    const int index = FrameIndexOf(window.hwnd());
    SkinRegistryEntry& entry = *SkinEntryAt(index);
    // Set directly on the entry after SkinWindow and before the render: inverse text and font size
    // 20.
    entry.statusInverseText = 1;
    entry.statusFontSize = 20;
    RenderFrame(index, nullptr, false);
    const BoxRect& first = *entry.statusPanelRects.At(1);
    bool found = false;
    for (int x = first.x; x < first.x + 60 && !found; ++x) {
        // The base 0xB57933 inverted byte by byte (0xFF minus each) gives 0x4A86CC. A pixel within
        // 12 of it must appear in the first 60 columns of row y + 13.
        found = Near(FrameAt(index, x, first.y + 13), 0x4A86CC, 12);
    }
    EXPECT_TRUE(found) << "text in the inverse of the base colour";

    // The icon, as high as the bar, becomes a 17 x 17 square centred in it.
    const BoxRect& second = *entry.statusPanelRects.At(2);
    // The 17 x 17 square starts 2 right and 4 down in the panel. (left + 8, top + 8) is inside it
    // and (left + 20, top + 8) is past its right edge.
    const int left = second.x + 2;
    const int top = second.y + 4;
    EXPECT_TRUE(ColourNear(FrameAt(index, left + 8, top + 8), RGB(0, 255, 0), 30));
    EXPECT_FALSE(Near(FrameAt(index, left + 20, top + 8), RGB(0, 255, 0), 60));

    // Alone, a panel is restored from the snapshot and drawn again the same.
    const COLORREF before = FrameAt(index, left + 8, top + 8);
    // After the lone redraw of panel 2, the background cache must hold the same pixel as the
    // frame, so the redraw reaches the cache too.
    gdiplus::GraphicsWrapper graphics;
    DrawStatusPanel(index, graphics, false, 2);
    EXPECT_EQ(FrameAt(index, left + 8, top + 8), before);
    EXPECT_EQ(PixelOf(entry.backgroundCacheDc.get(), left + 8, top + 8), before);
}

TEST_F(RenderTest, CaptionGlyphsAndPanelIconsFollowThePicturesTheyAreGiven) {
    themeBaseColour = kBase;
    FrameWindow window(0, 0, 400, 300, WS_MINIMIZEBOX);
    SkinWindowOptions options;
    options.statusBarHeight = 24;
    StatusPanel panel;
    panel.width = -1;
    options.statusPanels = std::vector<StatusPanel>{panel};
    SkinWindow(window.hwnd(), options);
    const int index = FrameIndexOf(window.hwnd());
    SkinRegistryEntry& entry = *SkinEntryAt(index);
    CaptionButton& button = *entry.captionButtons.At(1);
    // The glyph covers the button's box; the icon stands 2 right and 4 down in its panel.
    const int glyphX = static_cast<int>(button.rect.x) - 1 + button.width / 2;
    const int glyphY = entry.buttonAreaY + 1 + button.height / 2;
    const BoxRect& place = *entry.statusPanelRects.At(1);
    // The 16 x 16 icon starts 2 right and 4 down in its panel; +8 is its middle.
    const int iconX = place.x + 2 + 8;
    const int iconY = place.y + 4 + 8;

    struct Look {
        std::uint32_t argb;
        COLORREF colour;
    };
    for (const Look look :
         {Look{0xFFFF0000, kRed}, Look{0xFF0000FF, RGB(0, 0, 255)}, Look{0xFFFF0000, kRed}}) {
        button.glyph = SolidPng(button.width, button.height, look.argb);
        entry.statusPanels.At(1)->icon = SolidPng(16, 16, look.argb);
        // The pictures are swapped straight in the entry with no SkinWindow call; the next render
        // must use them.
        RenderFrame(index, nullptr, false);
        EXPECT_EQ(FrameAt(index, glyphX, glyphY), look.colour) << "caption glyph";
        EXPECT_EQ(FrameAt(index, iconX, iconY), look.colour) << "status icon";
    }
}

TEST_F(RenderTest, ACachedPaintLeavesTheChildrenOutAndRepaintsTheTransparentOnes) {
    themeBaseColour = RGB(200, 30, 30);
    const vendaxo::test::PaintCountingClass counted;
    FrameWindow window(40, 40, 300, 200);
    const auto child = [&](const char* className, DWORD exStyle, DWORD style, int x, int y) {
        return CreateWindowExA(exStyle, className, "", WS_CHILD | WS_VISIBLE | style, x, y, 60, 40,
                               window.hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
    };
    // A black static child, a transparent counting child and a plain counting child, none
    // overlapping.
    const HWND opaque = child("Static", 0, SS_BLACKRECT, 100, 80);
    const HWND transparent =
        child(vendaxo::test::PaintCountingClass::kName, WS_EX_TRANSPARENT, 0, 20, 120);
    const HWND plain = child(vendaxo::test::PaintCountingClass::kName, 0, 0, 200, 120);
    SkinWindow(window.hwnd());
    const int index = FrameIndexOf(window.hwnd());
    RenderFrame(index, nullptr, true);
    // Lets the presented frame and the children's first paints finish before the marks are made.
    vendaxo::test::PumpFor(50);
    {
        // A mark on the opaque child that only a paint over it could remove.
        const base::WindowDc dc = base::WindowDc::OfClient(opaque);
        const RECT all{0, 0, 60, 40};
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    const base::WindowDc screen = base::WindowDc::OfClient(window.hwnd());
    // A black pixel on the parent that only a fresh copy of the frame can remove.
    SetPixel(screen.get(), 50, 30, RGB(0, 0, 0));
    vendaxo::test::PaintCountingClass::paints = 0;

    // RDW_NOCHILDREN invalidates only the parent, so any child paint counted below comes from the
    // skin's handling of that paint.
    RedrawWindow(window.hwnd(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_NOCHILDREN);
    // The screen pixel matches the frame DC again, so the black mark is gone.
    EXPECT_EQ(PixelOf(screen.get(), 50, 30), FrameAt(index, 50, 30)) << "the frame copied again";
    // The white mark on the opaque child stays, so the paint did not cover the child.
    EXPECT_EQ(PixelOf(screen.get(), 130, 100), RGB(255, 255, 255)) << "the child left out";
    EXPECT_EQ(vendaxo::test::PaintCountingClass::paints, 1)
        << "the transparent child alone repaints";
    DestroyWindow(transparent);
    DestroyWindow(plain);
    DestroyWindow(opaque);
    vendaxo::test::PaintCountingClass::paints = 0;
    RedrawWindow(window.hwnd(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_NOCHILDREN);
    // With all children destroyed, nothing repaints and the entry's transparent-children list is
    // empty.
    EXPECT_EQ(vendaxo::test::PaintCountingClass::paints, 0) << "a destroyed child is forgotten";
    EXPECT_TRUE(SkinEntryAt(index)->transparentChildren.empty());
}

}  // namespace
}  // namespace vendaxo::skin::test
