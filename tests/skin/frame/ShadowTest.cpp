// Drop shadows: the shadow window, its computed outline and picture, its place, and the
// drag through it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "gdiplus/Wrappers.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinRegistry.h"
#include "skin/frame/DropShadow.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/SkinWindow.h"
#include "tests/skin/frame/FrameTestSupport.h"
#include "tests/support/GdiObjectCount.h"

namespace vendaxo::skin::test {
namespace {

// Shadow tests check alpha both in pool DCs produced by ComposeShadow and in GDI+ bitmaps drawn
// directly.
class ShadowTest : public FrameTest {
protected:
    // The alpha of a pixel of a premultiplied pool DC.
    static int AlphaAt(HDC dc, int x, int y) {
        DIBSECTION dib{};
        GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof(dib), &dib);
        const auto* bits = static_cast<const std::uint8_t*>(dib.dsBm.bmBits);
        // A positive biHeight means a bottom-up DIB, so row y is stored at bmHeight − 1 − y.
        const int row = dib.dsBmih.biHeight > 0 ? dib.dsBm.bmHeight - 1 - y : y;
        // 32-bit pixels are 4 bytes each in blue, green, red, alpha order, so alpha is byte 3.
        return bits[row * dib.dsBm.bmWidthBytes + x * 4 + 3];
    }

    // A computed shadow drawn into a transparent bitmap; the alpha at (x, y).
    struct Drawn {
        gdiplus::BitmapWrapper bitmap;
        // BitmapGetPixel returns ARGB, so alpha is the top byte.
        int AlphaAt(int x, int y) const { return bitmap.BitmapGetPixel(x, y) >> 24; }
    };
    // The shadow is drawn in black with transparency 20 over the whole bitmap from (0, 0). Only
    // sides, depth, size and corner shape vary.
    static Drawn Draw(int sides, int depth, int width, int height, bool square) {
        Drawn drawn;
        drawn.bitmap.CreateEmptyBitmap(width, height, PixelFormat32bppARGB);
        gdiplus::GraphicsWrapper graphics;
        graphics.GetImageGraphicsContext(drawn.bitmap);
        DrawComputedShadow(graphics, sides, depth, 0x000000, 20, 0, 0, width, height, square);
        return drawn;
    }
};

// With depth 15, the shadow grows the 300 by 150 window by 15 on every side. That places it at 200
// − 15 = 185 and gives a size of 300 + 30 = 330 by 150 + 30 = 180.
TEST_F(ShadowTest, AMessageBoxShadowAroundA300By150Window) {
    FrameWindow window(200, 200, 300, 150);
    SkinWindow(window.hwnd());
    ShadowOptions options;
    options.depth = 15;
    options.transparency = 20;
    ASSERT_EQ(AttachShadow(window.hwnd(), options), 1);
    const SkinRegistryEntry& entry = *FrameEntryOf(window.hwnd());
    const HWND shadow = entry.shadowWindow;
    ASSERT_NE(shadow, nullptr);
    const RECT place = WindowRectOf(shadow);
    EXPECT_EQ(place.left, 185);
    EXPECT_EQ(place.top, 185);
    EXPECT_EQ(place.right - place.left, 330);
    EXPECT_EQ(place.bottom - place.top, 180);
    EXPECT_EQ(GetClassNameText(shadow), "yinyWindow");
    EXPECT_EQ(GetWindowLongA(shadow, GWL_EXSTYLE) & (WS_EX_LAYERED | WS_EX_TRANSPARENT),
              WS_EX_LAYERED | WS_EX_TRANSPARENT);
    const LONG style = GetWindowLongA(shadow, GWL_STYLE);
    EXPECT_EQ(style & (WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VISIBLE),
              WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VISIBLE);
    EXPECT_EQ(GetWindow(shadow, GW_OWNER), window.hwnd());
    // The shadow records its owner, its depth (twice) and its transparency as window properties.
    EXPECT_EQ(ReadHandleProp<HWND>(shadow, prop::kYyckGlck), window.hwnd());
    EXPECT_EQ(ReadNumberProp(shadow, prop::kYyckYysd), 15);
    EXPECT_EQ(ReadNumberProp(shadow, prop::kYyckYyWz), 15);
    EXPECT_EQ(ReadNumberProp(shadow, prop::kYyckTmd), 20);
    EXPECT_EQ(entry.shadowDepth, 15);
    EXPECT_EQ(entry.shadowImageClip, 1);

    const PooledMemoryDc picture = ComposeShadow(shadow);
    // In shadow coordinates the window covers x 15 to 314 and y 15 to 164. So (13, 90) is in the
    // left band, y 167 is in the bottom band, and (165, 90) is under the window.
    EXPECT_GT(AlphaAt(picture.get(), 13, 90), 0) << "the ring left of the window";
    EXPECT_GT(AlphaAt(picture.get(), 165, 167), 0) << "below it";
    EXPECT_EQ(AlphaAt(picture.get(), 165, 90), 0) << "nothing under the window";
    EXPECT_EQ(AlphaAt(picture.get(), 0, 0) + AlphaAt(picture.get(), 329, 179), 0)
        << "the blur fades out at the corners";
}

TEST_F(ShadowTest, SquareCornersWithoutAShownFrame) {
    // Both shadows are ring depth 15 on 330 by 180. Point (15, 15) is the window's top-left
    // corner, which the round shape leaves shaded and the square shape covers.
    const Drawn round = Draw(kShadowRing, 15, 330, 180, false);
    const Drawn square = Draw(kShadowRing, 15, 330, 180, true);
    EXPECT_GT(round.AlphaAt(15, 15), 0) << "outside the rounded inner corner";
    EXPECT_EQ(square.AlphaAt(15, 15), 0) << "inside the square one";
    EXPECT_GT(square.AlphaAt(13, 90), 0);

    FrameWindow window(200, 200, 300, 150);
    SkinWindowOptions options;
    options.frameShown = false;
    // A frame that is not shown gets the square shape, so the same corner stays empty.
    SkinWindow(window.hwnd(), options);
    ShadowOptions shadowOptions;
    shadowOptions.depth = 15;
    shadowOptions.transparency = 20;
    AttachShadow(window.hwnd(), shadowOptions);
    const PooledMemoryDc picture = ComposeShadow(FrameEntryOf(window.hwnd())->shadowWindow);
    EXPECT_EQ(AlphaAt(picture.get(), 15, 15), 0);
}

TEST_F(ShadowTest, OneSideDrawsOnlyItsStripAndNoDepthNothing) {
    const Drawn top = Draw(kShadowTop, 10, 220, 120, false);
    EXPECT_GT(top.AlphaAt(110, 8), 0) << "the top strip (10, 0, 200, 10)";
    EXPECT_EQ(top.AlphaAt(110, 11), 0);
    EXPECT_EQ(top.AlphaAt(5, 60), 0) << "no left strip";
    EXPECT_EQ(top.AlphaAt(110, 115), 0) << "no bottom strip";
    EXPECT_EQ(top.AlphaAt(8, 8), 0) << "the strip starts at x 10";
    // Depth 0 draws nothing anywhere: not on a side, not at the top, not in the middle.
    const Drawn none = Draw(kShadowRing, 0, 220, 120, false);
    for (const POINT p : {POINT{5, 60}, POINT{110, 5}, POINT{110, 60}}) {
        EXPECT_EQ(none.AlphaAt(p.x, p.y), 0);
    }
}

TEST_F(ShadowTest, ThePictureIsPlacedByTheSignsOfItsPosition) {
    FrameWindow window(200, 200, 300, 150);
    SkinWindow(window.hwnd());
    ShadowOptions options;
    options.depth = 15;
    options.picture = SolidPng(10, 10, 0xFFFF0000);
    // A negative pictureX places the picture from the right edge, and a positive pictureY places
    // it from the top. The check at x 281 is opaque red, while x 278 is still empty.
    options.pictureX = -20;
    options.pictureY = 4;
    options.pictureOnly = true;
    options.pictureClip = false;
    AttachShadow(window.hwnd(), options);
    const HWND shadow = FrameEntryOf(window.hwnd())->shadowWindow;
    const PooledMemoryDc picture = ComposeShadow(shadow);
    EXPECT_EQ(PixelOf(picture.get(), 281, 6), RGB(255, 0, 0)) << "330 - 20 - 30 = 280";
    EXPECT_EQ(AlphaAt(picture.get(), 281, 6), 255);
    EXPECT_EQ(AlphaAt(picture.get(), 278, 6), 0);
    EXPECT_EQ(AlphaAt(picture.get(), 6, 90), 0) << "the picture only";

    // Attaching again updates the existing shadow window instead of creating another.
    options.pictureMode = 2;  // draws no picture
    AttachShadow(window.hwnd(), options);
    EXPECT_EQ(FrameEntryOf(window.hwnd())->shadowWindow, shadow) << "updated in place";
    const PooledMemoryDc none = ComposeShadow(shadow);
    EXPECT_EQ(AlphaAt(none.get(), 281, 6), 0);
}

TEST_F(ShadowTest, OnlyAVisibleShadowIsMoved) {
    FrameWindow window(200, 200, 300, 150);
    SkinWindow(window.hwnd());
    AttachShadow(window.hwnd());
    const HWND shadow = FrameEntryOf(window.hwnd())->shadowWindow;
    // A hidden shadow is skipped by PlaceShadow. After the move to (250, 260) it keeps its old
    // left of 200 − 10 = 190, which shows a depth of 10 here.
    ShowWindow(shadow, SW_HIDE);
    SetWindowPos(window.hwnd(), nullptr, 250, 260, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceShadow(window.hwnd());
    EXPECT_EQ(WindowRectOf(shadow).left, 190) << "the hidden shadow stays";
    ShowWindow(shadow, SW_SHOWNA);
    PlaceShadow(window.hwnd());
    EXPECT_EQ(WindowRectOf(shadow).left, 240);
    EXPECT_EQ(WindowRectOf(shadow).top, 250);
    // A given rectangle is used instead of the window's own. Its left becomes 10 − 10 = 0, its
    // width 100 + 20 = 120, and its height 50 + 20 = 70.
    PlaceShadow(window.hwnd(), false, RECT{10, 20, 110, 70});
    const RECT given = WindowRectOf(shadow);
    EXPECT_EQ(given.left, 0);
    EXPECT_EQ(given.right - given.left, 120);
    EXPECT_EQ(given.bottom - given.top, 70);
}

TEST_F(ShadowTest, TheShadowGoesAheadOfAMoveOrAResize) {
    FrameWindow window(200, 200, 300, 150);
    SkinWindow(window.hwnd());
    AttachShadow(window.hwnd());
    const HWND shadow = FrameEntryOf(window.hwnd())->shadowWindow;
    ASSERT_TRUE(IsWindowVisible(shadow));
    ExpectShadowFollowsChanges(window.hwnd(), shadow, 10);
}

TEST_F(ShadowTest, AShadowThatDragsTakesTheClick) {
    FrameWindow window(200, 200, 300, 150);
    SkinWindow(window.hwnd());
    AttachShadow(window.hwnd());
    const HWND shadow = FrameEntryOf(window.hwnd())->shadowWindow;
    // A shadow without drag passes no click on to its owner.
    SendMessageA(shadow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(window.Count(WM_NCLBUTTONDOWN), 0);
    ShadowOptions drag;
    drag.drag = true;
    // Turning drag on removes WS_EX_TRANSPARENT, so the shadow can be hit. A click on it reaches
    // the owner as a caption press.
    AttachShadow(window.hwnd(), drag);
    EXPECT_EQ(GetWindowLongA(shadow, GWL_EXSTYLE) & WS_EX_TRANSPARENT, 0);
    SendMessageA(shadow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ASSERT_EQ(window.Count(WM_NCLBUTTONDOWN), 1);
    EXPECT_EQ(window.Of(WM_NCLBUTTONDOWN)[0].wParam, static_cast<WPARAM>(HTCAPTION));
    AttachShadow(window.hwnd());
    EXPECT_EQ(GetWindowLongA(shadow, GWL_EXSTYLE) & WS_EX_TRANSPARENT, 0) << "stays lost";
}

TEST_F(ShadowTest, StrangersGetNoShadowAndAnOwnerlessShadowDrawsFromItsProperties) {
    FrameWindow stranger(200, 200, 300, 150);
    EXPECT_EQ(AttachShadow(stranger.hwnd()), 0);
    const int objects = vendaxo::test::LiveGdiObjectCount();
    // A shadow window built directly for a window with no entry takes depth, colour, transparency
    // and sides as arguments and draws from its own properties. At depth 10 it is 320 by 170, so
    // (8, 85) is in the ring and (160, 85) is under the window.
    const HWND lone = CreateShadowWindow(stranger.hwnd(), 10, 0x000000, 80, kShadowRing);
    ASSERT_NE(lone, nullptr);
    const PooledMemoryDc picture = ComposeShadow(lone);
    EXPECT_GT(AlphaAt(picture.get(), 8, 85), 0);
    EXPECT_EQ(AlphaAt(picture.get(), 160, 85), 0);
    DestroyWindow(lone);
    // Destroying the shadow window returns its DCs to the pool. Only the picture composed above is
    // still held.
    EXPECT_EQ(PoolSize(), 1u) << "only the composed picture above";
    (void)objects;
}

}  // namespace
}  // namespace vendaxo::skin::test
