// Attaching the skin to a frame window: the registry entry, caption buttons, layout of
// the caption buttons and the status bar, and the picture routines.
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "gdiplus/Images.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"
#include "skin/frame/BackgroundPicture.h"
#include "skin/frame/CaptionButtons.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/FrameLayout.h"
#include "skin/frame/FrameWindowProc.h"
#include "skin/frame/ImageColours.h"
#include "skin/frame/SkinWindow.h"
#include "tests/skin/frame/FrameTestSupport.h"

namespace vendaxo::skin::test {
namespace {

using AttachTest = FrameTest;

// Collects the button kinds in the order ForEach visits captionButtons, so each case's kinds list
// also checks the left-to-right order.
std::vector<int> KindsOf(const SkinRegistryEntry& entry) {
    std::vector<int> kinds;
    entry.captionButtons.ForEach(
        [&](const CaptionButton& button) { kinds.push_back(button.kind); });
    return kinds;
}

// One attach case. kinds lists the expected button order, areaWidth the expected button-area
// width, and tooltip whether a caption tooltip window is made.
struct ButtonSetCase {
    const char* name;
    DWORD style;
    SkinWindowOptions options;
    int captionHeight;
    std::vector<int> kinds;
    int areaWidth;
    bool tooltip;
};

// Starts from default options and changes only what the case sets, so each table row shows just
// its difference.
SkinWindowOptions With(const std::function<void(SkinWindowOptions&)>& change) {
    SkinWindowOptions options;
    change(options);
    return options;
}

// The default caption height is 25, and a smaller one such as 10 is raised to 25. With frameShown
// false, no close button or tooltip is made, but the style's minimise and maximise buttons stay.
TEST_F(AttachTest, CaptionHeightAndButtonSets) {
    const ButtonSetCase cases[] = {
        {"caption 10 is raised to 25, close button only",
         0,
         With([](auto& o) { o.captionHeight = 10; }),
         25,
         {kCloseButton},
         41,
         true},
        {"caption 80 stays",
         0,
         With([](auto& o) { o.captionHeight = 80; }),
         80,
         {kCloseButton},
         41,
         true},
        {"minimise, maximise and close",
         WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
         {},
         25,
         {kMinimizeButton, kMaximizeButton, kCloseButton},
         95,
         true},
        {"help and menu come first",
         WS_MINIMIZEBOX,
         With([](auto& o) {
             o.hasHelpButton = true;
             o.hasMenuButton = true;
         }),
         25,
         {kHelpButton, kMenuButton, kMinimizeButton, kCloseButton},
         122,
         true},
        {"no buttons at all", 0, With([](auto& o) { o.noCloseButton = true; }), 25, {}, 2, true},
        {"frame not shown: no close button and no tooltip, the style's buttons stay",
         WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
         With([](auto& o) { o.frameShown = false; }),
         25,
         {kMinimizeButton, kMaximizeButton},
         56,
         false},
    };
    for (const ButtonSetCase& test : cases) {
        FrameWindow window(10, 10, 300, 200, test.style);
        SkinWindow(window.hwnd(), test.options);
        const SkinRegistryEntry* entry = FrameEntryOf(window.hwnd());
        ASSERT_NE(entry, nullptr) << test.name;
        EXPECT_EQ(entry->captionHeight, test.captionHeight) << test.name;
        EXPECT_EQ(KindsOf(*entry), test.kinds) << test.name;
        EXPECT_EQ(entry->buttonAreaWidth, test.areaWidth) << test.name;
        EXPECT_EQ(entry->buttonAreaHeight, 22) << test.name;
        EXPECT_EQ(entry->frameShown, test.options.frameShown ? 1 : 0) << test.name;
        // When a tooltip exists it holds one tool per caption button, so its tool count equals the
        // number of kinds.
        EXPECT_EQ(entry->tooltip.GetWindow() != nullptr, test.tooltip) << test.name;
        EXPECT_EQ(entry->tooltip.GetToolCount(),
                  test.tooltip ? static_cast<int>(test.kinds.size()) : 0)
            << test.name;
    }
}

TEST_F(AttachTest, EntryDefaultsSubclassAndStyleBits) {
    FrameWindow window(10, 10, 320, 240, WS_CLIPCHILDREN);
    SkinWindow(window.hwnd());
    const int index = FrameIndexOf(window.hwnd());
    // Registry indexes start at 1, so the only skinned window is entry 1.
    ASSERT_EQ(index, 1);
    const SkinRegistryEntry& entry = *SkinEntryAt(index);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC)),
              &FrameWindowProc);
    // The caption tooltip subclasses the window first; the chain still ends in its own
    // procedure.
    EXPECT_NE(entry.previousProc, nullptr);
    EXPECT_EQ(PreviousProcedure(window.hwnd()), entry.previousProc);
    window.ClearMessages();
    // A user message must pass through FrameWindowProc and the rest of the chain to the window's
    // own procedure, which records it once.
    SendMessageA(window.hwnd(), WM_USER + 5, 0, 0);
    EXPECT_EQ(window.Count(WM_USER + 5), 1);
    const LONG style = GetWindowLongA(window.hwnd(), GWL_STYLE);
    // Skinning clears WS_CLIPCHILDREN and adds WS_SYSMENU.
    EXPECT_EQ(style & WS_CLIPCHILDREN, 0);
    EXPECT_NE(style & WS_SYSMENU, 0);
    EXPECT_EQ(sizingBorderWidth, 3);
    EXPECT_EQ(entry.registered, 1);
    EXPECT_EQ(entry.renderPending, 1);
    EXPECT_EQ(entry.renderedClientWidth, 320);
    EXPECT_EQ(entry.renderedClientHeight, 240);
    EXPECT_EQ(entry.sizable, 1);
    EXPECT_EQ(entry.draggable, 1);
    EXPECT_EQ(entry.drawTitle, 1);
    // fillColour holds all bits set, which reads as -1 once cast to LONG.
    EXPECT_EQ(static_cast<LONG>(entry.fillColour), -1);
    EXPECT_EQ(entry.fillAlpha, 255);
    EXPECT_EQ(entry.minTrackWidth, 200);
    EXPECT_EQ(entry.minTrackHeight, 150);
    EXPECT_EQ(entry.maxTrackWidth, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(entry.maxTrackHeight, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(entry.titleColour, 0xFFFFFFu);
    EXPECT_EQ(entry.titleHaloColour, 0x808080u);
    EXPECT_EQ(entry.titleFontSize, 12);
    EXPECT_EQ(entry.titleStyle, 1);
    EXPECT_EQ(entry.statusBarHeight, 0);
    EXPECT_EQ(entry.statusPanels.Count(), 1) << "the blank record stays without a status bar";
    EXPECT_TRUE(entry.followerWindows.Empty());
    EXPECT_TRUE(entry.backgroundImage.empty());
    EXPECT_EQ(entry.baseColour, 0u);
}

// With frameShown false there is no caption tooltip, so the only procedure before the skin's is
// the window's own.
TEST_F(AttachTest, WithoutTooltipTheSkinReplacesTheOwnProcedure) {
    FrameWindow window(10, 10, 320, 240);
    SkinWindowOptions options;
    options.frameShown = false;
    SkinWindow(window.hwnd(), options);
    EXPECT_EQ(PreviousProcedure(window.hwnd()), FrameWindow::OwnProcedure());
    EXPECT_EQ(FrameEntryOf(window.hwnd())->previousProc, FrameWindow::OwnProcedure());
}

// The second call, with other options and WS_CLIPCHILDREN set again in between, must leave the
// single entry, its options and the style as the first call made them.
TEST_F(AttachTest, ASecondCallChangesNothing) {
    FrameWindow window(10, 10, 300, 200, WS_MINIMIZEBOX);
    SkinWindow(window.hwnd(), With([](auto& o) { o.captionHeight = 40; }));
    const LONG style = GetWindowLongA(window.hwnd(), GWL_STYLE);
    SetWindowLongA(window.hwnd(), GWL_STYLE, style | WS_CLIPCHILDREN);
    SkinWindow(window.hwnd(), With([](auto& o) {
                   o.captionHeight = 90;
                   o.hasHelpButton = true;
                   o.statusBarHeight = 25;
               }));
    ASSERT_EQ(skinRegistry.Count(), 1);
    const SkinRegistryEntry& entry = *skinRegistry.At(1);
    EXPECT_EQ(entry.captionHeight, 40);
    // Two buttons: WS_MINIMIZEBOX gave the minimise button, plus close. The help button asked for
    // the second time is not added.
    EXPECT_EQ(entry.captionButtons.Count(), 2);
    EXPECT_EQ(entry.statusBarHeight, 0);
    EXPECT_NE(GetWindowLongA(window.hwnd(), GWL_STYLE) & WS_CLIPCHILDREN, 0)
        << "no style change either";
}

TEST_F(AttachTest, CaptionButtonsAndToolsAtTheTopRight) {
    FrameWindow window(10, 10, 800, 600, WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    SkinWindow(window.hwnd());
    const SkinRegistryEntry& entry = *FrameEntryOf(window.hwnd());
    EXPECT_EQ(entry.buttonAreaWidth, 95);
    EXPECT_EQ(entry.buttonAreaX, 706);
    EXPECT_EQ(entry.buttonAreaY, 0);
    const struct {
        float x;
        float width;
        RECT tool;
        const char* tip;
    } expected[] = {{708, 26, {708, 1, 734, 19}, "最小化"},
                    {735, 26, {735, 1, 761, 19}, "最大化"},
                    {762, 40, {762, 1, 802, 19}, "关闭"}};
    // Buttons begin 2 pixels into the area (706 + 2 = 708) and each begins 1 pixel after the
    // previous one ends (708 + 26 + 1 = 735, 735 + 26 + 1 = 762). Each tool spans its button: top
    // 1, bottom 1 + 18 = 19.
    for (int i = 1; i <= 3; ++i) {
        const CaptionButton& button = *entry.captionButtons.At(i);
        const auto& want = expected[i - 1];
        EXPECT_EQ(button.rect.x, want.x) << i;
        EXPECT_EQ(button.rect.y, 1) << i;
        EXPECT_EQ(button.rect.width, want.width) << i;
        EXPECT_EQ(button.rect.height, 18) << i;
        const RECT tool = ToolRect(entry.tooltip.GetWindow(), window.hwnd(), i);
        EXPECT_EQ(tool.left, want.tool.left) << i;
        EXPECT_EQ(tool.top, want.tool.top) << i;
        EXPECT_EQ(tool.right, want.tool.right) << i;
        EXPECT_EQ(tool.bottom, want.tool.bottom) << i;
        EXPECT_EQ(button.tipText, want.tip) << i;
        EXPECT_FALSE(button.glyph.empty()) << i;
    }
    // Only the maximise button, number 2, needs a second glyph for the restore state.
    EXPECT_FALSE(entry.captionButtons.At(2)->restoreGlyph.empty());
}

// A width of -1 asks for a share of what the fixed panels leave. std::nullopt gives no
// statusPanels option at all.
struct StatusCase {
    const char* name;
    int width;
    bool frameShown;
    std::optional<std::vector<int>> panelWidths;
    BoxRect strip;
    std::vector<std::pair<int, int>> panels;  // x, width
};

TEST_F(AttachTest, StatusStripAndPanels) {
    // With the frame shown, the strip is inset 3 pixels at each side (800 - 6 = 794) and y = 600 -
    // 3 - 25 - 1 = 571. The fixed panels take 200 + 150, leaving 794 - 350 = 444 for the share.
    // Two shares of 795 get 795 / 2 = 397 each, rounded down.
    const StatusCase cases[] = {
        {"fixed panels and one share",
         800,
         true,
         std::vector<int>{200, -1, 150},
         {3, 571, 794, 25},
         {{3, 200}, {203, 444}, {647, 150}}},
        {"two shares of a 795-wide strip leave its last column",
         801,
         true,
         std::vector<int>{-1, -1},
         {3, 571, 795, 25},
         {{3, 397}, {400, 397}}},
        {"no panels given: one over the whole strip",
         800,
         true,
         std::nullopt,
         {3, 571, 794, 25},
         {{3, 794}}},
        {"no frame: the strip is full width, 1 pixel above the bottom",
         800,
         false,
         std::vector<int>{-1},
         {0, 574, 800, 25},
         {{0, 800}}},
    };
    for (const StatusCase& test : cases) {
        FrameWindow window(0, 0, test.width, 600);
        SkinWindowOptions options;
        options.frameShown = test.frameShown;
        options.statusBarHeight = 25;
        if (test.panelWidths) {
            std::vector<StatusPanel> panels;
            for (const int width : *test.panelWidths) {
                StatusPanel panel;
                panel.width = width;
                panel.text = "text";
                panels.push_back(panel);
            }
            options.statusPanels = panels;
        }
        SkinWindow(window.hwnd(), options);
        const SkinRegistryEntry& entry = *FrameEntryOf(window.hwnd());
        const BoxRect& strip = entry.statusStripRect;
        EXPECT_EQ(strip.x, test.strip.x) << test.name;
        EXPECT_EQ(strip.y, test.strip.y) << test.name;
        EXPECT_EQ(strip.width, test.strip.width) << test.name;
        EXPECT_EQ(strip.height, test.strip.height) << test.name;
        // Both the panel records and their rectangles must match the panels given, or one when
        // none were given.
        ASSERT_EQ(entry.statusPanelRects.Count(), static_cast<int>(test.panels.size()))
            << test.name;
        ASSERT_EQ(entry.statusPanels.Count(), static_cast<int>(test.panels.size())) << test.name;
        for (int i = 1; i <= entry.statusPanelRects.Count(); ++i) {
            const BoxRect& rect = *entry.statusPanelRects.At(i);
            EXPECT_EQ(rect.x, test.panels[i - 1].first) << test.name << " panel " << i;
            EXPECT_EQ(rect.width, test.panels[i - 1].second) << test.name << " panel " << i;
            EXPECT_EQ(rect.y, strip.y) << test.name << " panel " << i;
            EXPECT_EQ(rect.height, 25) << test.name << " panel " << i;
        }
        EXPECT_EQ(entry.statusHaloColour, 0xFFFFFFu) << test.name;
        EXPECT_EQ(entry.statusFontSize, 12) << test.name;
    }
}

// The status bar height stays 0 by default, so the two given panels are dropped.
TEST_F(AttachTest, StatusHeightZeroIgnoresThePanels) {
    FrameWindow window(0, 0, 400, 300);
    SkinWindowOptions options;
    StatusPanel panel;
    panel.width = 100;
    options.statusPanels = std::vector<StatusPanel>{panel, panel};
    SkinWindow(window.hwnd(), options);
    const SkinRegistryEntry& entry = *FrameEntryOf(window.hwnd());
    EXPECT_EQ(entry.statusBarHeight, 0);
    EXPECT_EQ(entry.statusPanels.Count(), 1);
    EXPECT_EQ(entry.statusPanels.At(1)->width, 0) << "still the blank record";
}

TEST_F(AttachTest, OwnPictureIsFadedOrKeptByModeWithItsAverageColour) {
    // White with blue where the edge columns are read (x 44 to 49): the edge blends into blue.
    const base::Bytes picture =
        DrawPng(50, 40, [](int x, int) { return x >= 44 ? 0xFF336699u : 0xFFFFFFFFu; });
    FrameWindow kept(0, 0, 300, 200);
    SkinWindowOptions keep;
    keep.backgroundImage = picture;
    // Mode 2 keeps the picture's bytes as given, but the average colour of its right edge is still
    // taken as baseColour.
    keep.imageMode = 2;
    SkinWindow(kept.hwnd(), keep);
    const SkinRegistryEntry& keptEntry = *FrameEntryOf(kept.hwnd());
    EXPECT_EQ(keptEntry.backgroundImage, picture);
    EXPECT_EQ(keptEntry.baseColour, RGB(0x33, 0x66, 0x99));
    EXPECT_EQ(keptEntry.imageMode, 2);

    // Set before the next window, whose options give no mode, so its entry takes this theme mode.
    themeImageMode = 0;
    FrameWindow faded(0, 0, 300, 200);
    SkinWindowOptions fade;
    fade.backgroundImage = picture;
    SkinWindow(faded.hwnd(), fade);
    const SkinRegistryEntry& fadedEntry = *FrameEntryOf(faded.hwnd());
    EXPECT_EQ(fadedEntry.imageMode, 0) << "the theme's mode when none is given";
    EXPECT_EQ(PngPixel(fadedEntry.backgroundImage, 10, 5), 0xFFFFFFFFu);
    EXPECT_LT(PngPixel(fadedEntry.backgroundImage, 42, 5) & 0xFF, 0xF0u)
        << "the right band fades into the average colour";

    FrameWindow left(0, 0, 300, 200);
    fade.imageMode = 1;
    SkinWindow(left.hwnd(), fade);
    const SkinRegistryEntry& leftEntry = *FrameEntryOf(left.hwnd());
    EXPECT_LT(PngPixel(leftEntry.backgroundImage, 0, 5) & 0xFF, 0xF0u) << "faded at the left";
    EXPECT_EQ(PngPixel(leftEntry.backgroundImage, 30, 5), 0xFFFFFFFFu);
}

// The picture made on a worker thread while a window is built is what SkinWindow would
// make itself, and only for the same picture in the same mode; it is used once.
TEST_F(AttachTest, APictureMadeAheadIsTakenOnlyForTheSamePictureAndMode) {
    const base::Bytes edged =
        DrawPng(50, 40, [](int x, int) { return x >= 44 ? 0xFF336699u : 0xFFFFFFFFu; });
    const base::Bytes solid = SolidPng(50, 40, 0xFF204060u);
    const struct {
        const char* name;
        const base::Bytes& picture;
        int mode;
        bool taken;
    } cases[] = {
        {"same picture and mode", edged, 0, true},
        {"another mode", edged, 2, false},
        {"another picture", solid, 0, false},
    };
    for (const auto& test : cases) {
        // Made ahead for (edged, 0) on every pass. The check below shows a take with another
        // picture or mode still uses up what was made.
        MakeFramePictureAhead(edged, 0);
        const std::optional<FramePicture> made = TakeFramePictureMadeAhead(test.picture, test.mode);
        ASSERT_EQ(made.has_value(), test.taken) << test.name;
        EXPECT_FALSE(TakeFramePictureMadeAhead(edged, 0)) << test.name << ": used up";
        if (!made) {
            continue;
        }
        // The picture made ahead must match what MakeFramePicture makes on the spot, in both its
        // colour and its bytes.
        const FramePicture here = MakeFramePicture(edged, 0);
        EXPECT_EQ(made->baseColour, RGB(0x33, 0x66, 0x99)) << test.name;
        EXPECT_EQ(made->image, here.image) << test.name;
        ASSERT_TRUE(made->decoded) << test.name;
    }

    MakeFramePictureAhead(edged, 0);
    DropFramePictureMadeAhead();
    EXPECT_FALSE(TakeFramePictureMadeAhead(edged, 0)) << "dropped";

    // SkinWindow takes it: the entry holds the faded picture and its decoded copy.
    themeImageMode = 0;
    // SkinWindow gets no mode here, so it uses theme mode 0, which matches the picture made ahead
    // for (edged, 0).
    MakeFramePictureAhead(edged, 0);
    FrameWindow window(0, 0, 300, 200);
    SkinWindowOptions options;
    options.backgroundImage = edged;
    SkinWindow(window.hwnd(), options);
    EXPECT_FALSE(TakeFramePictureMadeAhead(edged, 0)) << "taken by SkinWindow";
    const SkinRegistryEntry& entry = *FrameEntryOf(window.hwnd());
    EXPECT_EQ(entry.baseColour, RGB(0x33, 0x66, 0x99));
    EXPECT_EQ(entry.backgroundImage, MakeFramePicture(edged, 0).image);
    ASSERT_TRUE(entry.decodedBackgroundImage);
    // Points at the corners and in the faded band: the decoded copy must hold the faded bytes, not
    // the original picture.
    for (const POINT p : {POINT{0, 0}, POINT{42, 5}, POINT{20, 39}, POINT{49, 39}}) {
        EXPECT_EQ(entry.decodedBackgroundImage->BitmapGetPixel(p.x, p.y),
                  PngPixel(entry.backgroundImage, p.x, p.y))
            << p.x << "," << p.y;
    }
}

TEST_F(AttachTest, AverageImageColourReadsOnlyTheRightEdge) {
    // A single-colour picture averages to its own colour.
    EXPECT_EQ(AverageImageColour(SolidPng(30, 20, 0xFF123456), 2000), RGB(0x12, 0x34, 0x56));
    // Columns from x 179 on are one colour, everything left of them another.
    const base::Bytes picture =
        DrawPng(200, 100, [](int x, int) { return x >= 179 ? 0xFF204060u : 0xFFFFFFFFu; });
    // Only columns from x 179 on are blue-grey, so an exact result shows that no column to the
    // left of them was read.
    EXPECT_EQ(AverageImageColour(picture, 2000), RGB(0x20, 0x40, 0x60));
    // A given edge width and bottom band read only there.
    const base::Bytes corner = DrawPng(
        100, 100, [](int x, int y) { return x >= 90 && y >= 80 ? 0xFF0000FFu : 0xFFFF0000u; });
    // Only the region x 90 up and y 80 up is blue, so getting pure blue shows the other arguments
    // limit the read to that corner.
    EXPECT_EQ(AverageImageColour(corner, 500, 9, 19), RGB(0, 0, 0xFF));
}

TEST_F(AttachTest, AverageImageColourOfNothingIsBlackWithoutSampling) {
    // Bytes that don't decode as a picture, and a zero or negative second argument, all give 0.
    EXPECT_EQ(AverageImageColour({1, 2, 3}, 2000), 0u);
    EXPECT_EQ(AverageImageColour(SolidPng(10, 10, 0xFFFFFFFF), 0), 0u);
    EXPECT_EQ(AverageImageColour(SolidPng(10, 10, 0xFFFFFFFF), -5), 0u);
}

TEST_F(AttachTest, MakeFadedImageFadesTheRightAndBottomBands) {
    const base::Bytes picture = SolidPng(200, 100, 0xFF0000FF);  // blue
    // Fades toward red from the default right side: pixels left of x 140 keep their blue, and the
    // colour nears red toward x 199.
    const base::Bytes faded = MakeFadedImage(picture, std::nullopt, RGB(255, 0, 0));
    ASSERT_FALSE(faded.empty());
    // The side band fills x 141 to 200; its gradient runs from x 140 to 200.
    EXPECT_EQ(PngPixel(faded, 140, 20), 0xFF0000FFu) << "left of the band";
    EXPECT_EQ(PngPixel(faded, 100, 20), 0xFF0000FFu);
    const std::uint32_t edge = PngPixel(faded, 199, 20);
    EXPECT_GE(edge >> 16 & 0xFF, 240u) << "red at the right edge";
    EXPECT_LE(edge & 0xFF, 15u);
    const std::uint32_t middle = PngPixel(faded, 170, 20);
    EXPECT_GT(middle >> 16 & 0xFF, 60u);
    EXPECT_GT(middle & 0xFF, 60u) << "half way";
    // The bottom band fills y 41 to 100.
    EXPECT_EQ(PngPixel(faded, 50, 40), 0xFF0000FFu);
    EXPECT_GE(PngPixel(faded, 50, 99) >> 16 & 0xFF, 240u);

    // The same fade with the side band on the left: x 0 is nearly red and x 199 keeps its blue.
    const base::Bytes left = MakeFadedImage(picture, std::nullopt, RGB(255, 0, 0), false);
    EXPECT_GE(PngPixel(left, 0, 20) >> 16 & 0xFF, 240u) << "faded at the left edge";
    EXPECT_EQ(PngPixel(left, 199, 20), 0xFF0000FFu);
    // Two bytes decode as no picture, so no faded image is made.
    EXPECT_TRUE(MakeFadedImage({9, 9}, std::nullopt, 0).empty());
}

// Skinning decodes the background once for its colour and its faded copy: both read the
// decoded picture as they read its bytes.
TEST_F(AttachTest, DecodedPictureGivesWhatItsBytesGive) {
    const base::Bytes picture =
        DrawPng(200, 100, [](int x, int y) { return 0xFF000000u | ((x * 0x010203u) ^ (y << 8)); });
    gdiplus::BitmapWrapper decoded;
    ASSERT_TRUE(decoded.CreateBitmapFromBytes(picture));
    for (const bool right : {true, false}) {
        EXPECT_EQ(MakeFadedImage(decoded, std::nullopt, RGB(255, 0, 0), right),
                  MakeFadedImage(picture, std::nullopt, RGB(255, 0, 0), right))
            << (right ? "right" : "left");
    }
    gdiplus::BitmapWrapper solid;
    ASSERT_TRUE(solid.CreateBitmapFromBytes(SolidPng(30, 20, 0xFF123456)));
    EXPECT_EQ(AverageImageColour(solid, 2000), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(AverageImageColour(solid, 0), 0u);
    // An empty BitmapWrapper gives an empty result, just as undecodable bytes do.
    EXPECT_TRUE(MakeFadedImage(gdiplus::BitmapWrapper(), std::nullopt, 0).empty());
}

}  // namespace
}  // namespace vendaxo::skin::test
