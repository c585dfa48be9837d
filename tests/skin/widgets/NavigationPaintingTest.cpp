// Painting navigation items: the zone arrow picture, where pictures and captions go,
// the state looks as pixel relations on a flat background, and the grey pictures of
// disabled items.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdiplus/Images.h"
#include "skin/widgets/GreyPictures.h"
#include "skin/widgets/NavigationBar.h"
#include "skin/widgets/NavigationItemLayout.h"
#include "skin/widgets/ZoneArrow.h"
#include "tests/skin/widgets/WidgetTestSupport.h"
#include "tests/support/GdiplusSession.h"

namespace vendaxo::skin::test {
namespace {

// A mid colour, so the lighter gloss and the darker outline both read as differences from it.
constexpr COLORREF kBackground = RGB(40, 80, 120);
// Opaque red in ARGB order, as the bitmap pixels are compared.
constexpr std::uint32_t kRed = 0xFFFF0000;

class NavigationPaintingTest : public vendaxo::test::GdiplusTest {};

// The table is what the picture decodes to; x runs across 7 columns and y down 5 rows.
TEST_F(NavigationPaintingTest, TheZoneArrowReadsBackAsItsTable) {
    // 0 stands for white at alpha 0.
    const int levels[5][7] = {
        {0x66, 0x33, 0x33, 0x33, 0x33, 0x33, 0x57},
        {0, 0x42, 0x3C, 0x33, 0x3D, 0x3F, 0},
        {0, 0, 0x3C, 0x33, 0x3D, 0, 0},
        {0, 0, 0, 0x41, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0},
    };
    gdiplus::BitmapWrapper arrow;
    ASSERT_TRUE(arrow.CreateBitmapFromBytes(ZoneArrowPicture()));
    ASSERT_EQ(arrow.GetImageWidth(), 7u);
    ASSERT_EQ(arrow.GetImageHeight(), 5u);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            const std::uint32_t level = static_cast<std::uint32_t>(levels[y][x]);
            // Level 0 means fully transparent white 0x00FFFFFF; any other level becomes an opaque
            // grey with that level in red, green and blue.
            const std::uint32_t expected =
                level == 0 ? 0x00FFFFFFu : 0xFF000000u | level << 16 | level << 8 | level;
            EXPECT_EQ(arrow.BitmapGetPixel(x, y), expected) << x << "," << y;
        }
    }
}

// Each row pairs a box with a client bottom and the expected cut box, whose last field is the
// uncut top.
TEST(ItemBoxTest, AnItemIsCutToEndThreePixelsAboveTheClientBottom) {
    const struct {
        Gdiplus::RectF box;
        int clientBottom;
        ItemBox expected;
    } cases[] = {
        {{0, 10, 85, 93}, 100, {0, 10, 85, 93, 10}},
        {{0, 10, 85, 94}, 100, {0, 10, 85, 87, 10}},
        {{-4.5f, -2, 85, 85}, 100, {0, 0, 85, 85, -2}},
        {{0, 180, 85, 85}, 100, {0, 180, 85, -83, 180}},
    };
    for (const auto& c : cases) {
        // Box y 10 with height 94 would end at 104, past 100 - 3, so the height becomes 100 - 3 -
        // 10 = 87; with height 93 it ends exactly at 103 and is kept.
        const ItemBox box = ItemBoxInClient(c.box, c.clientBottom);
        EXPECT_EQ(box.x, c.expected.x);
        EXPECT_EQ(box.y, c.expected.y);
        EXPECT_EQ(box.width, c.expected.width);
        EXPECT_EQ(box.height, c.expected.height) << c.box.Height;
        // The third row clamps x -4.5 and y -2 to 0 but keeps top at -2; the fourth row, starting
        // at 180, gets height 100 - 3 - 180 = -83.
        EXPECT_EQ(box.top, c.expected.top);
    }
}

// Worked centring values: 30.5 = (85 - 24) / 2 for the 24-pixel picture, 10.5 = (85 - 64) / 2,
// 26.5 = (85 - 32) / 2, and the small item's 60 = 50 + 20 / 2.
TEST(ItemContentTest, PicturesAreDrawnSquareWithinTheirLimitsAndCaptionsFollowThem) {
    const ItemBox item{0, 0, 85, 85, 0};
    const struct {
        const char* name;
        ItemContentInput input;
        bool drawsContent;
        Gdiplus::RectF picture;
        Gdiplus::RectF text;
        int alignment;
        int lineAlignment;
    } cases[] = {
        {"48 x 24 in layout 0",
         {item, 0, true, false, false, 0, 0, 12, 48, 24},
         true,
         {30.5f, 2, 24, 24},
         {0, 29, 85, 61},
         1,
         0},
        {"no caption, left of the zone",
         {item, 5, false, false, false, 13, 0, 12, 64, 64},
         true,
         {4, 10.5f, 64, 64},
         {},
         0,
         0},
        {"layout 0 caption without picture",
         {item, 0, true, true, false, 0, 3, 12, 0, 0},
         true,
         {42.5f, 5, 0, 0},
         {3, 0, 79, 85},
         1,
         1},
        {"layout 1 with an inset",
         {item, 1, true, false, false, 0, 3, 12, 32, 40},
         true,
         {6, 26.5f, 32, 32},
         {34, 5, 46, 80},
         0,
         1},
        {"layout 1 disabled icon file",
         {item, 1, true, false, true, 0, 3, 12, 32, 32},
         true,
         {3, 26.5f, 32, 32},
         {34, 5, 46, 80},
         0,
         1},
        {"layout 2 with a caption",
         {item, 2, true, false, false, 0, 0, 12, 32, 32},
         false,
         {},
         {},
         0,
         0},
        {"a small item: limits below 0 become 0",
         {{50, 0, 20, 20, 0}, 0, true, false, false, 0, 0, 12, 64, 64},
         true,
         {60, 2, 0, 0},
         {50, 5, 20, 20},
         1,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemContentLayout layout = LayOutItemContent(c.input);
        // ASSERT inside the loop ends the whole test at the first case whose drawing decision
        // differs.
        ASSERT_EQ(layout.drawsContent, c.drawsContent);
        if (!c.drawsContent) {
            continue;
        }
        EXPECT_FLOAT_EQ(layout.picture.X, c.picture.X);
        EXPECT_FLOAT_EQ(layout.picture.Y, c.picture.Y);
        EXPECT_FLOAT_EQ(layout.picture.Width, c.picture.Width);
        EXPECT_FLOAT_EQ(layout.picture.Height, c.picture.Height);
        // The text box and alignments are compared only when the layout itself says a caption is
        // drawn.
        if (layout.drawsCaption) {
            EXPECT_FLOAT_EQ(layout.text.X, c.text.X);
            EXPECT_FLOAT_EQ(layout.text.Y, c.text.Y);
            EXPECT_FLOAT_EQ(layout.text.Width, c.text.Width);
            EXPECT_FLOAT_EQ(layout.text.Height, c.text.Height);
            EXPECT_EQ(layout.alignment, c.alignment);
            EXPECT_EQ(layout.lineAlignment, c.lineAlignment);
        }
    }
}

// Pixels of the grey rules: a red disc, opaque white, half-transparent black and a
// transparent pixel.
TEST_F(NavigationPaintingTest, GreyPicturesAndIconsFollowTheirRules) {
    const std::uint32_t source[] = {kRed, 0xFFFFFFFF, 0x80000000, 0x00000000};
    // Builds a 4 by 1 picture whose pixel x is source[x].
    const base::Bytes png = DrawPng(4, 1, [&](int x, int) { return source[x]; });
    const base::Bytes grey = GreyImageBytes(png);

    gdiplus::BitmapWrapper picture;
    ASSERT_TRUE(picture.CreateBitmapFromBytes(png));
    // The icon is made from the same four pixels, so the picture rules and the icon rules meet
    // identical input.
    base::UniqueIcon icon(picture.CreateHICONFromBitmap());
    ASSERT_TRUE(icon);
    const base::Bytes greyIcon = GreyIconToPng(icon.get(), true);
    // The second call passes false, which keeps the colours, as the last case expects red
    // unchanged.
    const base::Bytes plainIcon = GreyIconToPng(icon.get(), false);

    const struct {
        const char* name;
        const base::Bytes& result;
        int x;
        std::uint32_t expected;
    } cases[] = {
        {"picture: red to grey 85", grey, 0, 0xFF555555},
        {"picture: opaque white to transparent", grey, 1, 0x00FFFFFF},
        {"picture: half black to grey 128 at 128", grey, 2, 0x80808080},
        {"picture: transparent stays transparent", grey, 3, 0x00000000},
        {"icon: red to grey 85", greyIcon, 0, 0xFF555555},
        {"icon: opaque white kept", greyIcon, 1, 0xFFFFFFFF},
        {"icon: half black to grey 128 at 128", greyIcon, 2, 0x80808080},
        {"icon without grey: red kept", plainIcon, 0, kRed},
    };
    for (const auto& c : cases) {
        // Opaque white is where the two rules part: the grey picture turns it transparent, the
        // grey icon keeps it white.
        EXPECT_TRUE(vendaxo::test::ArgbNear(PngPixel(c.result, c.x, 0), c.expected, 1))
            << c.name << ": " << std::hex << PngPixel(c.result, c.x, 0);
    }

    gdiplus::BitmapWrapper inPlace;
    ASSERT_TRUE(inPlace.CreateBitmapFromBytes(png));
    // Greying in place returns 1 and must give the same first two pixels as the byte version.
    EXPECT_EQ(GreyImageInPlace(inPlace), 1);
    EXPECT_TRUE(vendaxo::test::ArgbNear(inPlace.BitmapGetPixel(0, 0), 0xFF555555, 1));
    EXPECT_TRUE(vendaxo::test::ArgbNear(inPlace.BitmapGetPixel(1, 0), 0x00FFFFFF, 1));
}

TEST_F(NavigationPaintingTest, IconFilesLoadAndMissingOnesGiveNoIcon) {
    EXPECT_TRUE(LoadIconFromFile(VENDAXO_TEST_ICON));
    // An empty path and a missing file both yield no icon.
    EXPECT_FALSE(LoadIconFromFile(""));
    EXPECT_FALSE(LoadIconFromFile("no such file.ico"));
}

// A bar on a flat background whose items are drawn one at a time.
class ItemLookTest : public vendaxo::test::GdiplusTest {
protected:
    void SetUp() override {
        // Tab mode, so item 1, added with its zone and the selected flag, shows the selected look.
        ASSERT_GE(bar_.Attach(canvas_, 85, 85, 0xFFFFFF, 0, 255, 1), 1);
        bar_.AddItem({}, "A", 0, {}, 1, 0, 1);
        bar_.AddItem({}, "B");
        bar_.AddItem(SolidPng(48, 24, kRed), "C");
        // Item 4 has no caption and takes its picture from the test icon file.
        bar_.AddItem({}, {}, 0, {}, 0, 0, 0, {}, {}, nullptr, std::nullopt, VENDAXO_TEST_ICON);
        PaintNow(canvas_);
    }
    COLORREF At(int x, int y) { return PixelAt(bar_.GetMemoryDc(), x, y); }

    SkinGlobalsScope globals_;
    SkinnedHost host_{600, 500, kBackground};
    // 100 pixels high, so the shadow band at y 86 below the 85-pixel items stays inside the client
    // area.
    HWND canvas_ = CreateChild(host_.window(), 0, 0, 460, 100);
    NavigationBar bar_;
};

TEST_F(ItemLookTest, APlainItemShowsOnlyItsCaption) {
    // Item 2's gloss, outline and shadow band.
    for (auto [x, y] : {std::pair{132, 4}, {90, 40}, {132, 86}, {132, 70}}) {
        EXPECT_EQ(At(x, y), kBackground) << x << "," << y;
    }
}

TEST_F(ItemLookTest, TheSelectedLookHasAGlossAnOutlineAndAShadowBand) {
    EXPECT_GT(Brightness(At(42, 4)), Brightness(kBackground)) << "gloss";
    EXPECT_LT(Brightness(At(0, 40)), Brightness(kBackground)) << "outline";
    EXPECT_GT(Brightness(At(1, 40)), Brightness(kBackground)) << "inner edge";
    EXPECT_LT(Brightness(At(42, 86)), Brightness(kBackground)) << "shadow band";
    // The zone divider, under the gloss: darker, then lighter than its neighbour.
    EXPECT_LT(Brightness(At(70, 40)), Brightness(At(68, 40))) << "zone divider";
    EXPECT_GT(Brightness(At(71, 40)), Brightness(At(68, 40)));
}

TEST_F(ItemLookTest, ThePressedLookIsLightAtTheBottom) {
    // Only the press is sent, so the item stays in its pressed look while the pixels are read.
    SendMessageA(canvas_, WM_LBUTTONDOWN, MK_LBUTTON, PointAt(132, 40));
    EXPECT_LT(Brightness(At(132, 4)) - Brightness(kBackground), 10) << "clear at the top";
    EXPECT_GT(Brightness(At(132, 80)) - Brightness(kBackground), 60) << "light at the bottom";
}

TEST_F(ItemLookTest, ADisabledSelectedItemHasNoLookButKeepsItsZoneArrow) {
    bar_.SetItemDisabled(1);
    for (auto [x, y] : {std::pair{42, 4}, {0, 40}, {42, 86}, {70, 40}}) {
        EXPECT_EQ(At(x, y), kBackground) << x << "," << y;
    }
    // The arrow's first row at (X + zoneX + 2, (H - 5) / 2) = (72, 40).
    EXPECT_EQ(At(72, 40), RGB(0x66, 0x66, 0x66));
    EXPECT_EQ(At(75, 43), RGB(0x41, 0x41, 0x41));
    // The caption is grey 0x606060 where it covers whole pixels.
    int greyPixels = 0;
    for (int y = 0; y < 85; ++y) {
        for (int x = 0; x < 70; ++x) {
            // Counts pixels within 12 of the caption grey, so pixels only partly covered by text
            // may fall outside it.
            greyPixels += ColourNear(At(x, y), RGB(0x60, 0x60, 0x60), 12) ? 1 : 0;
        }
    }
    EXPECT_GT(greyPixels, 0);
}

TEST_F(ItemLookTest, A48By24PictureIsDrawn24By24AboveItsCaption) {
    // Item 3 starts at x 180: the picture covers x 210.5 to 234.5, y 2 to 26.
    EXPECT_EQ(At(212, 4), RGB(255, 0, 0));
    EXPECT_EQ(At(232, 24), RGB(255, 0, 0));
    EXPECT_EQ(At(208, 14), kBackground);
    EXPECT_EQ(At(237, 14), kBackground);
    EXPECT_EQ(At(222, 28), kBackground);
    bar_.SetItemDisabled(3);
    // A tolerance of 2 allows for rounding in the grey conversion of a red that becomes grey 85.
    EXPECT_TRUE(ColourNear(At(222, 14), RGB(85, 85, 85), 2)) << "a disabled picture is grey";
}

TEST_F(ItemLookTest, AnIconFileIsDrawnAsAnIconAndGreyWhenDisabled) {
    // Item 4 at x 270, without a caption: the 16 x 16 icon is centred at (304, 34).
    const COLORREF iconColour = RGB(0x22, 0xCA, 0xDD);
    const auto countIconColour = [&] {
        int count = 0;
        for (int y = 34; y < 50; ++y) {
            for (int x = 304; x < 320; ++x) {
                // The icon's own colour must cover more than 100 of the 256 pixels of its 16 by 16
                // square.
                count += At(x, y) == iconColour ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(countIconColour(), 100);
    bar_.SetItemDisabled(4);
    EXPECT_EQ(countIconColour(), 0);
    // After disabling, a pixel inside the icon has equal red, green and blue, meaning it is drawn
    // grey.
    const COLORREF grey = At(305, 35);
    EXPECT_TRUE(GetRValue(grey) == GetGValue(grey) && GetGValue(grey) == GetBValue(grey))
        << std::hex << grey;
}

TEST_F(ItemLookTest, AnItemTooSmallForItsPictureDrawsNoPicture) {
    // The 20 by 20 limits make this item too small for its 64 by 64 picture, as in the last layout
    // case where the limits fall to 0.
    bar_.AddItem(SolidPng(64, 64, kRed), "D", 0, {}, 0, 0, 0, 20, 20);
    bar_.RedrawItem(5);
    const RECT box = bar_.GetItemRect(5);
    for (int y = 0; y < 20; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            EXPECT_NE(At(x, y), RGB(255, 0, 0)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace vendaxo::skin::test
