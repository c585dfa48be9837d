// The button painters on known backgrounds: gradient and theme push buttons, toggle
// and classic check boxes, radio buttons, image and picture buttons, the check mark.
#include <windows.h>

#include <gtest/gtest.h>

#include "gdiplus/Graphics.h"
#include "gdiplus/Images.h"
#include "skin/controls/basic/BasicRegistrations.h"
#include "skin/controls/basic/ButtonProc.h"
#include "skin/controls/basic/ButtonStates.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/ImageButtonPainters.h"
#include "skin/controls/basic/PushButtonPainters.h"
#include "skin/controls/basic/ToggleButtonPainters.h"
#include "skin/core/Fades.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"
#include "tests/skin/controls/basic/BasicTestSupport.h"
#include "tests/support/MessagePump.h"
#include "tests/support/Pixels.h"

namespace vendaxo::skin::test {
namespace {

using vendaxo::test::MemoryCanvas;
using vendaxo::test::PixelAt;

// Accepts a pixel whose green beats both red and blue by more than 40; kTickGreen (93, 151, 2)
// passes, as 151 > 133 and 151 > 42, while the pale box fills and the frame colour do not.
bool IsGreen(COLORREF c) {
    return GetGValue(c) > GetRValue(c) + 40 && GetGValue(c) > GetBValue(c) + 40;
}

// Each test here gets a fresh skinned host; buttons are added to it as children and read back
// either from a memory canvas or from the host's background cache.
class ButtonPaintTest : public HostedSkinTest {
protected:
    // Keeps this fixture's host at 40..680 by 600..1020 on the screen, so its window does not lie
    // over or under windows of test programs running at the same time.
    RECT HostPlace() const override { return {40, 600, 680, 1020}; }
    // A button registered by the registrations, at (x, y) of the host.
    HWND AddButton(DWORD type, int x, int y, int width, int height, const char* text = "") {
        // Both registration passes run over the whole host after each new child, so the new button
        // has its record before ItemOf reads it.
        const HWND button = host_->AddChild("BUTTON", type, x, y, width, height, text);
        SkinButtons(host_->index(), host_->hwnd());
        SkinCheckBoxesAndRadios(host_->index(), host_->hwnd());
        return button;
    }
    // Only for buttons that the registrations took: the record pointer is dereferenced as it
    // comes.
    ButtonItem& ItemOf(HWND button) { return *ButtonItemOf(button); }

    // A kind-1 button as the application makes them, with no caption.
    HWND AddGradientButton(int width, int height, int framed) {
        // Stacks gradient buttons 70 pixels apart at x 10: the first at y 10, the second at y 80,
        // so buttons up to 70 high never overlap.
        const HWND button = AddButton(BS_PUSHBUTTON, 10, 10 + 70 * count_++, width, height);
        ButtonItem& item = ItemOf(button);
        // The registrations gave the button a record of their own; these fields are overwritten
        // afterwards to make it a gradient button with horizontal layout.
        item.kind = kGradientButton;
        item.framed = framed;
        item.horizontalLayout = 1;
        return button;
    }

    // How many gradient buttons this test has added; it picks the next one's row.
    int count_ = 0;
};

TEST_F(ButtonPaintTest, GradientButtonLooksOverTheBackground) {
    const int w = 80;
    const int h = 30;
    const HWND framed = AddGradientButton(w, h, 1);
    const HWND bare = AddGradientButton(w, h, 0);
    struct Case {
        const char* name;
        HWND button;
        int state;
        COLORREF top;     // at (w/2, 0)
        COLORREF second;  // at (w/2, 1)
    };
    // A framed button shows black at alpha 60 on row 0 and white at 120 on row 1 over the frame
    // colour; an unframed one leaves the frame colour on both rows, normal or disabled.
    const Case cases[] = {
        {"framed, normal", framed, 0, Blend(kBlack, 60, kFrameColour),
         Blend(kWhite, 120, kFrameColour)},
        {"unframed, normal", bare, 0, kFrameColour, kFrameColour},
        {"unframed, disabled", bare, kDisabledState, kFrameColour, kFrameColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryCanvas canvas(w, h);
        // The painter composes from the host's frame picture, which is why a blank canvas shows
        // kFrameColour wherever nothing is drawn.
        PaintGradientButton(c.button, canvas.dc(), c.state, {0, 0, w, h});
        EXPECT_TRUE(ColourNear(PixelAt(canvas.dc(), w / 2, 0), c.top, 3));
        EXPECT_TRUE(ColourNear(PixelAt(canvas.dc(), w / 2, 1), c.second, 3));
        // Only the normal unframed case checks the middle too: it must still be the frame colour.
        if (c.state == 0 && c.button == bare) {
            EXPECT_EQ(PixelAt(canvas.dc(), w / 2, h / 2), kFrameColour) << "no face at all";
        }
    }
    // Hot: the shine line is opaque white in its middle, three pixels above the bottom.
    MemoryCanvas hot(w, h);
    PaintGradientButton(framed, hot.dc(), kHotState, {0, 0, w, h});
    // The shine line is checked at h - 3, that is row 27 of the 30-high button, with a looser
    // tolerance of 8.
    EXPECT_TRUE(ColourNear(PixelAt(hot.dc(), w / 2, h - 3), kWhite, 8));
    // The picture went into the owner's cache at the button's place too.
    EXPECT_EQ(host_->CacheAt(10 + w / 2, 10 + h - 3), PixelAt(hot.dc(), w / 2, h - 3));
}

TEST_F(ButtonPaintTest, PictureBesideTheCaptionShrinksOnlyWhenTooTall) {
    constexpr COLORREF kPictureColour = RGB(0, 200, 0);
    struct Case {
        int height;
        RECT drawn;  // the picture's pixels
    };
    // Centred, as the caption is empty: 100 x 50 fits a button 60 high, not one 40 high.
    const Case cases[] = {{60, {50, 5, 150, 55}}, {40, {68, 4, 132, 36}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        const HWND button = AddGradientButton(200, c.height, 0);
        ItemOf(button).image = SolidPicture(100, 50, kPictureColour);
        MemoryCanvas canvas(200, c.height);
        PaintGradientButton(button, canvas.dc(), 0, {0, 0, 200, c.height});
        // The wide tolerance of 60 lets in the blended edge pixels of the scaled picture; each
        // edge may still be one pixel off.
        const RECT bounds = BoundsOf(canvas.dc(), {0, 0, 200, c.height}, [&](COLORREF pixel) {
            return ColourNear(pixel, kPictureColour, 60);
        });
        EXPECT_NEAR(bounds.left, c.drawn.left, 1);
        EXPECT_NEAR(bounds.top, c.drawn.top, 1);
        EXPECT_NEAR(bounds.right, c.drawn.right, 1);
        EXPECT_NEAR(bounds.bottom, c.drawn.bottom, 1);
    }
}

TEST_F(ButtonPaintTest, APictureOnAButtonTooLowForItIsNotDrawnMirrored) {
    // A 20 x 20 picture on a button only 6 high: no strongly red pixel may appear anywhere.
    const HWND button = AddGradientButton(100, 6, 0);
    ItemOf(button).image = SolidPicture(20, 20, RGB(255, 0, 0));
    MemoryCanvas canvas(100, 6);
    PaintGradientButton(button, canvas.dc(), 0, {0, 0, 100, 6});
    const RECT red = BoundsOf(canvas.dc(), {0, 0, 100, 6}, [](COLORREF pixel) {
        return GetRValue(pixel) > 200 && GetGValue(pixel) < 100;
    });
    EXPECT_TRUE(IsRectEmpty(&red));

    // A picture GDI+ cannot read takes no room: the caption box starts at x 5.
    const HWND unreadable = AddGradientButton(100, 30, 0);
    // Four bytes that are no image: the painter must go on as if there were no picture, and the
    // caption's ink starts between x 5 and x 9.
    ItemOf(unreadable).image = {1, 2, 3, 4};
    ItemOf(unreadable).caption = "WWWW";
    MemoryCanvas text(100, 30);
    PaintGradientButton(unreadable, text.dc(), 0, {0, 0, 100, 30});
    // Ink is any pixel more than 30 away from the frame colour in some channel.
    const RECT ink = BoundsOf(text.dc(), {0, 0, 100, 30},
                              [](COLORREF pixel) { return !ColourNear(pixel, kFrameColour, 30); });
    EXPECT_GE(ink.left, 5);
    EXPECT_LE(ink.left, 9);
}

TEST_F(ButtonPaintTest, HotThemeButtonFadesInWhileTheCacheHasItsPictureAtOnce) {
    const HWND first = AddButton(BS_PUSHBUTTON, 10, 10, 80, 26);
    const HWND second = AddButton(BS_PUSHBUTTON, 10, 50, 80, 26);
    // The pool's size is taken first so that, after the fade ends, it can be checked that every
    // pooled DC the fade took was given back.
    const size_t poolBefore = memoryDcPool.size();

    // This paint starts a fade: exactly one entry is listed, for this button, and the list is read
    // from index 1.
    PaintSkinnedButton(first, 0, true);
    ASSERT_EQ(fadeList.Count(), 1);
    EXPECT_EQ(fadeList.At(1)->window, first);
    // (50, 23) is the middle of the first button, placed at (10, 10) and 80 x 26: 10 + 40 and 10 +
    // 13. The cache holds the finished hot picture at once, not a frame of the fade.
    const COLORREF hotInCache = host_->CacheAt(50, 23);
    EXPECT_NE(hotInCache, kCacheMarker);

    // The next paint of any button stops the running fade.
    PaintSkinnedButton(second, 0, true);
    // Still one entry, now for the second button: the first button's fade was stopped and replaced
    // rather than run alongside.
    ASSERT_EQ(fadeList.Count(), 1);
    EXPECT_EQ(fadeList.At(1)->window, second);
    // Pumps messages for up to 2000 ms until the fade ends by itself.
    EXPECT_TRUE(vendaxo::test::PumpUntil([] { return fadeList.Empty(); }, 2000));
    EXPECT_EQ(memoryDcPool.size(), poolBefore) << "the fade gave its picture back";

    // Not hot: no fade, straight onto the DC.
    MemoryCanvas canvas(80, 26);
    // State 0 is not hot, so no fade is started and the face goes straight onto the canvas: its
    // middle (40, 13) is no longer the frame colour.
    PaintThemeButton(first, canvas.dc(), 0, {0, 0, 80, 26});
    EXPECT_TRUE(fadeList.Empty());
    EXPECT_NE(PixelAt(canvas.dc(), 40, 13), kFrameColour);
}

TEST_F(ButtonPaintTest, ThemeButtonFocusGlowKeepsItsColourAndDisabledIsGrey) {
    const HWND button = AddButton(BS_PUSHBUTTON, 10, 10, 80, 26, "");
    // Each canvas lives behind a unique_ptr, so all three stay alive for the pixel-by-pixel
    // comparison below.
    const auto paint = [&](int state) {
        auto canvas = std::make_unique<MemoryCanvas>(80, 26);
        PaintThemeButton(button, canvas->dc(), state, {0, 0, 80, 26});
        return canvas;
    };
    const auto focusedA = paint(kFocusState);
    // The theme colour is changed between the two focused paints; every pixel must still match, so
    // the focus glow cannot take its colour from themeColour.
    themeColour = 0x0000FF;
    const auto focusedB = paint(kFocusState);
    const auto normal = paint(0);
    bool sameGlow = true;
    bool differsFromNormal = false;
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 80; ++x) {
            sameGlow &= PixelAt(focusedA->dc(), x, y) == PixelAt(focusedB->dc(), x, y);
            differsFromNormal |= PixelAt(focusedA->dc(), x, y) != PixelAt(normal->dc(), x, y);
        }
    }
    EXPECT_TRUE(sameGlow) << "the focus glow does not follow themeColour";
    EXPECT_TRUE(differsFromNormal);

    // A caption is set only now, so that the disabled paint has text to draw grey.
    ButtonItemOf(button)->caption = "WWW";
    const auto disabled = paint(kDisabledState);
    // (5, 20) lies on the disabled face, which must be close to light grey 0xC0C0C0.
    EXPECT_TRUE(ColourNear(PixelAt(disabled->dc(), 5, 20), 0xC0C0C0, 12));
    const RECT caption = BoundsOf(disabled->dc(), {0, 0, 80, 26},
                                  [](COLORREF pixel) { return ColourNear(pixel, 0x606060, 24); });
    EXPECT_FALSE(IsRectEmpty(&caption)) << "a grey caption";
    // The search stays 2 pixels inside the button's edges and requires that no near-black pixel,
    // in the face or in the caption, shows.
    const RECT black = BoundsOf(disabled->dc(), {2, 2, 78, 24},
                                [](COLORREF pixel) { return ColourNear(pixel, kBlack, 40); });
    EXPECT_TRUE(IsRectEmpty(&black));
}

// Points of a check box 16 high in its own coordinates: one on the box's fill that no
// tick covers, one that the small tick covers.
constexpr POINT kFillPoint{4, 12};
constexpr POINT kTickPoint{13, 3};
// The colour the tick has at kTickPoint when the box is checked.
constexpr COLORREF kTickGreen = RGB(93, 151, 2);

TEST_F(ButtonPaintTest, ToggleCheckBoxShowsTheStripCellsOfEachState) {
    const int x0 = 20;
    const int y0 = 20;
    const HWND box = AddButton(BS_AUTOCHECKBOX, x0, y0, 120, 16, "WW");
    // Light grey at alpha 191 over the frame colour: the box fill expected in the normal, pressed
    // and focused states.
    const COLORREF paleFill = Blend(RGB(233, 233, 233), 191, kFrameColour);
    struct Case {
        const char* name;
        int state;
        COLORREF fill;
    };
    // Hot and disabled each have their own fill; pairing hot with pressed gives the hot fill, and
    // pairing disabled with hot gives the disabled one, so disabled wins over hot.
    const Case cases[] = {
        {"normal", 0, paleFill},
        {"pressed", kPressedState, paleFill},
        {"focused", kFocusState, paleFill},
        {"hot", kHotState, RGB(230, 234, 237)},
        {"hot and pressed", kHotState | kPressedState, RGB(230, 234, 237)},
        {"disabled", kDisabledState, RGB(208, 216, 221)},
        {"disabled and hot", kDisabledState | kHotState, RGB(208, 216, 221)},
    };
    for (bool checked : {false, true}) {
        SendMessageA(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (checked ? ", checked" : ""));
            // The cache is reset before every case, so pixels left by the previous case cannot
            // pass this case's checks.
            host_->FillCache(kCacheMarker);
            PaintCheckBox(box, c.state);
            EXPECT_TRUE(
                ColourNear(host_->CacheAt(x0 + kFillPoint.x, y0 + kFillPoint.y), c.fill, 2));
            // The tick point shows the green tick only when the box is checked; otherwise it shows
            // the same fill as the fill point.
            EXPECT_TRUE(ColourNear(host_->CacheAt(x0 + kTickPoint.x, y0 + kTickPoint.y),
                                   checked ? kTickGreen : c.fill, 2));
            // Near-black pixels in the box's area are the caption; none may start before x0 + 17,
            // that is x 37.
            const RECT ink = BoundsOf(host_->cacheDc(), {x0, y0, x0 + 120, y0 + 16},
                                      [](COLORREF p) { return ColourNear(p, kBlack, 60); });
            EXPECT_GE(ink.left, x0 + 17) << "the caption starts 17 pixels in";
        }
    }
}

TEST_F(ButtonPaintTest, ClickAnimationGrowsOrShrinksTheTick) {
    const int x0 = 20;
    const int y0 = 20;
    const HWND box = AddButton(BS_AUTOCHECKBOX, x0, y0, 120, 16);
    // The tick is found as green pixels in the first 21 columns of the box, which leaves the
    // caption out.
    const auto tickBounds = [&] {
        return BoundsOf(host_->cacheDc(), {x0, y0, x0 + 21, y0 + 16}, &IsGreen);
    };
    struct Frame {
        DWORD pause;
        RECT tick;
    };
    const auto play = [&](bool wasChecked) {
        std::vector<Frame> frames;
        // The callback is given each pause before it is waited out, so every recorded frame is the
        // picture just drawn; one more bounds call after the return records the final state, which
        // gives 3 pauses + 1 = 4 frames.
        PlayCheckBoxClickAnimation(box, wasChecked, [&](DWORD pause) {
            frames.push_back({pause, tickBounds()});
        });
        frames.push_back({0, tickBounds()});
        return frames;
    };
    const auto width = [](const RECT& r) { return r.right - r.left; };

    // Checking: small (cell 4 at 50 %), normal, large, normal.
    SendMessageA(box, BM_SETCHECK, BST_UNCHECKED, 0);
    std::vector<Frame> checking = play(false);
    ASSERT_EQ(checking.size(), 4u);
    EXPECT_EQ(checking[0].pause + checking[1].pause + checking[2].pause, 135u);
    // 50 % of the 12-wide tick is 6 pixels wide, starting about 7 pixels into the box.
    EXPECT_NEAR(width(checking[0].tick), 6, 1) << "12 x 11 tick at 50 %";
    EXPECT_NEAR(checking[0].tick.left - x0, 7, 1);
    EXPECT_EQ(width(checking[1].tick), 12);
    EXPECT_EQ(width(checking[2].tick), 16);
    EXPECT_EQ(width(checking[3].tick), 12);

    // Clearing: large, normal, smaller (60 %), none.
    SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
    std::vector<Frame> clearing = play(true);
    ASSERT_EQ(clearing.size(), 4u);
    // Clearing pauses 125 ms in all, 10 less than checking.
    EXPECT_EQ(clearing[0].pause + clearing[1].pause + clearing[2].pause, 125u);
    EXPECT_EQ(width(clearing[0].tick), 16);
    EXPECT_EQ(width(clearing[1].tick), 12);
    // 60 % of 12 is 7.2, which gives about 7 pixels wide, starting about 6 in.
    EXPECT_NEAR(width(clearing[2].tick), 7, 1) << "12 x 11 tick at 60 %";
    EXPECT_NEAR(clearing[2].tick.left - x0, 6, 1);
    EXPECT_TRUE(IsRectEmpty(&clearing[3].tick)) << "cell 5 alone";
    // Once cleared, the tick point shows the normal pale fill again.
    EXPECT_TRUE(ColourNear(host_->CacheAt(x0 + kTickPoint.x, y0 + kTickPoint.y),
                           Blend(RGB(233, 233, 233), 191, kFrameColour), 2));

    // A press plays it and ends on the tick of the box about to be checked.
    SendMessageA(box, BM_SETCHECK, BST_UNCHECKED, 0);
    host_->FillCache(kCacheMarker);
    // A left press at (5, 5) plays the whole animation inside SendMessage: on return the cache
    // already shows the tick of a checked box.
    SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(ColourNear(host_->CacheAt(x0 + kTickPoint.x, y0 + kTickPoint.y), kTickGreen, 2));
    SendMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    // Releases whatever capture the press may have taken, so the mouse is free for the tests that
    // follow.
    ReleaseCapture();
}

TEST_F(ButtonPaintTest, TintCheckMarkRecoloursByBrightness) {
    // The tinted mark is tested at two theme colours: one with colour, then 0.
    themeColour = 0xDDCA22;
    const base::Bytes tinted = TintCheckMark();
    gdiplus::BitmapWrapper bitmap;
    ASSERT_TRUE(bitmap.CreateBitmapFromBytes(tinted));
    EXPECT_EQ(bitmap.GetImageWidth(), 13u);
    EXPECT_EQ(bitmap.GetImageHeight(), 12u);
    // (5, 7) of the check mark is (68, 137, 72); (0, 0) is transparent white.
    EXPECT_EQ(bitmap.BitmapGetPixel(5, 7), 0xA3096C3Eu);
    EXPECT_EQ(bitmap.BitmapGetPixel(0, 0) >> 24, 0u);

    // With a black theme, the colour channels become 0 while the alpha stays A3, just as with the
    // coloured theme.
    themeColour = 0;
    gdiplus::BitmapWrapper black;
    ASSERT_TRUE(black.CreateBitmapFromBytes(TintCheckMark()));
    EXPECT_EQ(black.BitmapGetPixel(5, 7), 0xA3000000u) << "alpha still from the brightness";
}

TEST_F(ButtonPaintTest, ClassicCheckBoxDrawsTheTintedMarkWhenChecked) {
    ToggleFace face;
    face.width = 100;
    face.height = 16;
    face.fontName = "宋体";
    face.fontSize = 12;
    MemoryCanvas unchecked(100, 16);
    gdiplus::GraphicsWrapper g1;
    g1.CreateFromHDC(unchecked.dc());
    // First draw is unchecked and passes no clip rectangle.
    DrawCheckBox(g1, face);
    g1.DeleteGraphics();
    face.checked = true;
    MemoryCanvas checked(100, 16);
    gdiplus::GraphicsWrapper g2;
    g2.CreateFromHDC(checked.dc());
    // The clip is passed as all zeros; DrawCheckBox writes back its default, which is one pixel
    // past the face on each side: 100 + 1 and 16 + 1.
    RECT clip{};
    DrawCheckBox(g2, face, &clip);
    g2.DeleteGraphics();
    EXPECT_EQ(clip.right, 101) << "the default clip is written back";
    EXPECT_EQ(clip.bottom, 17);
    const RECT mark = BoundsOf(checked.dc(), {0, 0, 16, 16}, [](COLORREF p) {
        return GetBValue(p) > GetRValue(p) + 30;  // themeColour leans to blue-green
    });
    EXPECT_FALSE(IsRectEmpty(&mark));
    // (7, 9) lies inside the 16 x 16 box, where the mark must change the pixel.
    EXPECT_NE(PixelAt(checked.dc(), 7, 9), PixelAt(unchecked.dc(), 7, 9));
}

TEST_F(ButtonPaintTest, RadioButtonDotGlowAndDisabledGrey) {
    const int x0 = 20;
    const int y0 = 60;
    const HWND radio = AddButton(BS_AUTORADIOBUTTON, x0, y0, 100, 16, "WW");
    // The 12-pixel circle is centred on (8, 8); the dot's edge at (6, 8); the hot ring
    // between the circle and the 18-pixel ellipse at (1, 8).
    const auto at = [&](int x, int y) { return host_->CacheAt(x0 + x, y0 + y); };
    // A pixel counts as teal when its blue beats its red by more than 60; grey means red and blue
    // within 24 of each other and red below 0xB0.
    const auto teal = [](COLORREF c) { return GetBValue(c) > GetRValue(c) + 60; };
    const auto grey = [](COLORREF c) {
        return std::abs(GetRValue(c) - GetBValue(c)) < 24 && GetRValue(c) < 0xB0;
    };

    // Unchecked and normal: the dot's edge at (6, 8) stays light (red above 200), and the ring
    // spot at (1, 8) keeps the frame colour.
    PaintRadioButton(radio, 0);
    EXPECT_GT(GetRValue(at(6, 8)), 200) << "no dot";
    EXPECT_EQ(at(1, 8), kFrameColour) << "no ring";

    // BM_SETCHECK checks the radio; the later paints read its check state.
    SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
    PaintRadioButton(radio, 0);
    EXPECT_TRUE(teal(at(6, 8)));
    PaintRadioButton(radio, kHotState);
    EXPECT_NE(at(1, 8), kFrameColour) << "the hot ring";
    // Disabled wins over hot: the dot turns grey and no ring is drawn.
    PaintRadioButton(radio, kDisabledState | kHotState);
    EXPECT_TRUE(grey(at(6, 8)));
    EXPECT_EQ(at(1, 8), kFrameColour) << "disabled: no ring";
    // The caption is searched from x0 + 15, past the circle, for mid-grey ink.
    const RECT caption = BoundsOf(host_->cacheDc(), {x0 + 15, y0, x0 + 100, y0 + 16},
                                  [](COLORREF p) { return ColourNear(p, 0x606060, 30); });
    EXPECT_FALSE(IsRectEmpty(&caption)) << "grey caption";
}

TEST_F(ButtonPaintTest, ImageButtonUsesItsStatePictureOrAFramedFallback) {
    constexpr COLORREF kNormal = RGB(0, 0, 255);
    constexpr COLORREF kHot = RGB(0, 255, 0);
    const HWND button = AddButton(BS_PUSHBUTTON, 10, 10, 60, 40);
    ButtonItem& item = ItemOf(button);
    // The blue picture is the normal one and the green one is for hot; both are 20 x 20.
    item.kind = kImageButton;
    item.image = SolidPicture(20, 20, kNormal);
    item.hotImage = SolidPicture(20, 20, kHot);
    const auto paint = [&](int state, int width, int height) {
        auto canvas = std::make_unique<MemoryCanvas>(width, height);
        PaintImageButton(button, canvas->dc(), state, {0, 0, width, height});
        return canvas;
    };
    // The hot picture is drawn at (2, 2), so (2, 2) and (21, 21) are its first and last pixels;
    // column 0 shows the background, since no frame is drawn.
    const auto hot = paint(kHotState, 60, 40);
    EXPECT_EQ(PixelAt(hot->dc(), 2, 2), kHot);
    EXPECT_EQ(PixelAt(hot->dc(), 21, 21), kHot);
    EXPECT_EQ(PixelAt(hot->dc(), 0, 10), kFrameColour) << "no frame";

    // With no hot picture the hot state falls back to the normal picture, and a frame appears at
    // the edge.
    ButtonItemOf(button)->hotImage.clear();
    const auto framed = paint(kHotState, 60, 40);
    EXPECT_EQ(PixelAt(framed->dc(), 2, 2), kNormal);
    EXPECT_NE(PixelAt(framed->dc(), 0, 10), kFrameColour) << "a theme-coloured frame";

    // Stretching fills the button from (2, 2); column 1 keeps the background, and the drawn box
    // runs to the canvas edge.
    ButtonItemOf(button)->stretchImages = 1;
    const auto stretched = paint(0, 100, 30);
    EXPECT_EQ(PixelAt(stretched->dc(), 1, 15), kFrameColour);
    EXPECT_EQ(PixelAt(stretched->dc(), 50, 15), kNormal);
    const RECT drawn = BoundsOf(stretched->dc(), {0, 0, 100, 30},
                                [](COLORREF p) { return ColourNear(p, kNormal, 60); });
    EXPECT_EQ(drawn.left, 2);
    EXPECT_EQ(drawn.top, 2);
    EXPECT_NEAR(drawn.right, 100, 1) << "99 x 29 from (2, 2), cut at the edge";
    EXPECT_NEAR(drawn.bottom, 30, 1);
}

TEST_F(ButtonPaintTest, PictureButtonFollowsItsCheckStateAndIsVeiledWhenDisabled) {
    constexpr COLORREF kUnchecked = RGB(0, 0, 255);
    constexpr COLORREF kChecked = RGB(0, 255, 0);
    const int x0 = 30;
    const int y0 = 100;
    // A check-box style, so that BM_SETCHECK changes which picture is shown.
    const HWND button = AddButton(BS_AUTOCHECKBOX, x0, y0, 40, 30);
    ButtonItem& item = ItemOf(button);
    item.kind = kPictureButton;
    item.image = SolidPicture(20, 20, kUnchecked);
    // pressedImage is the picture for the checked state.
    item.pressedImage = SolidPicture(20, 20, kChecked);
    // This paint goes into the host's cache at the button's place: the picture starts at the
    // button's own corner, and x0 + 25 lies past its 20-pixel width.
    PaintPictureButton(button, 0);
    EXPECT_EQ(host_->CacheAt(x0, y0), kUnchecked);
    EXPECT_EQ(host_->CacheAt(x0 + 25, y0 + 10), kFrameColour);
    // Nothing is painted by hand after this message: the checked picture must already be in the
    // cache.
    SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(host_->CacheAt(x0 + 19, y0 + 19), kChecked) << "BM_SETCHECK repaints";
    PaintPictureButton(button, kDisabledState);
    // Disabled: the test expects light grey at alpha 120 over the frame colour at a point inside
    // the picture's 20 x 20.
    EXPECT_TRUE(ColourNear(host_->CacheAt(x0 + 5, y0 + 5), Blend(0xC0C0C0, 120, kFrameColour), 2));
}

}  // namespace
}  // namespace vendaxo::skin::test
