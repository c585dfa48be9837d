// Un-skinning with real controls on the windows, and the skin settings.
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/GdiObjects.h"
#include "gdiplus/Wrappers.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/FrameRenderer.h"
#include "skin/frame/FrameWindowProc.h"
#include "skin/frame/ImageColours.h"
#include "skin/frame/SkinSettings.h"
#include "skin/frame/SkinWindow.h"
#include "skin/frame/UnskinWindow.h"
#include "tests/skin/frame/FrameTestSupport.h"
#include "tests/support/GdiObjectCount.h"

namespace vendaxo::skin::test {
namespace {

// Creates a visible child of the given class. Its caption is "text", and it has no menu id. The
// width and height default to 80 by 24 unless given.
HWND AddChild(HWND parent, const char* className, DWORD style, int x, int y, int width = 80,
              int height = 24) {
    return CreateWindowExA(0, className, "text", WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                           parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// A skinned window with a button, an edit box, a list box, a toolbar and a panel (with a
// button of its own) that it passes the skin on to.
struct WindowWithControls {
    // Each frame is 320 by 240 at (x, 20). Tests space their windows 330 apart so that they never
    // overlap. The skin is applied only after all children exist, so SkinWindow and SkinPanel find
    // them. The frame is rendered once so that the entry's DCs are filled.
    explicit WindowWithControls(int x) : window(x, 20, 320, 240, WS_MINIMIZEBOX) {
        const HWND parent = window.hwnd();
        button = AddChild(parent, "Button", BS_PUSHBUTTON, 10, 40);
        edit = AddChild(parent, "Edit", WS_VSCROLL | ES_MULTILINE, 10, 70, 100, 60);
        list = AddChild(parent, "ListBox", 0, 120, 40, 80, 60);
        toolbar =
            AddChild(parent, TOOLBARCLASSNAMEA, CCS_NORESIZE | CCS_NOPARENTALIGN, 10, 140, 200, 30);
        panel = AddChild(parent, "Static", 0, 210, 110, 100, 100);
        panelButton = AddChild(panel, "Button", BS_PUSHBUTTON, 5, 5);
        SkinWindow(parent);
        SkinPanel(panel, 1, 0xFAF4E7);
        RenderFrame(FrameIndexOf(parent), nullptr, false);
    }

    // These are the controls expected to carry kHwFuId. The toolbar is left out because it is
    // checked through kKjFuId instead.
    std::vector<HWND> OwnedByHwFuId() const { return {button, edit, list, panel, panelButton}; }

    FrameWindow window;
    HWND button;
    HWND edit;
    HWND list;
    HWND toolbar;
    HWND panel;
    HWND panelButton;
};

class SettingsTest : public FrameTest {};

TEST_F(SettingsTest, RemovingTheFirstAMiddleOrTheLastOfThreeWindowsRenumbers) {
    // Removes the first, then the middle, then the last of three windows, building all three
    // afresh each time.
    for (int removed = 1; removed <= 3; ++removed) {
        std::vector<std::unique_ptr<WindowWithControls>> windows;
        for (int i = 0; i < 3; ++i) {
            // The windows are placed at x 10, 340 and 670. They are skinned in order, so their
            // numbers are 1, 2 and 3.
            windows.push_back(std::make_unique<WindowWithControls>(10 + 330 * i));
        }
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(ReadNumberProp(windows[i]->button, prop::kHwFuId), i + 1);
            ASSERT_EQ(ReadNumberProp(windows[i]->toolbar, prop::kKjFuId), i + 1);
        }
        // The DC and tooltip handles are copied out before the erase, because the entry they live
        // in goes away with the skin.
        const SkinRegistryEntry& gone = *FrameEntryOf(windows[removed - 1]->window.hwnd());
        const std::vector<HDC> dcs = {gone.frameDc.get(), gone.captionSnapshotDc.get(),
                                      gone.backgroundCacheDc.get()};
        const HWND tooltip = gone.tooltip.GetWindow();
        ASSERT_TRUE(IsWindow(tooltip));
        // Erasing the holder ends that window's skin, as the checks after it expect.
        windows.erase(windows.begin() + (removed - 1));

        EXPECT_EQ(skinRegistry.Count(), 2) << "removed " << removed;
        for (const HDC dc : dcs) {
            // GetObjectType returns 0 for a handle that no longer names a GDI object, so this
            // shows each DC of the removed entry was deleted.
            EXPECT_EQ(GetObjectType(dc), 0u) << "removed " << removed;
        }
        EXPECT_FALSE(IsWindow(tooltip)) << "the caption tooltip goes with the skin";
        // The survivors keep their order but close the gap. For example, removing window 2 leaves
        // the old window 3 numbered 2 on its frame, its controls, its panel's button and its
        // toolbar.
        for (int i = 0; i < 2; ++i) {
            const WindowWithControls& left = *windows[i];
            EXPECT_EQ(FrameIndexOf(left.window.hwnd()), i + 1) << "removed " << removed;
            for (const HWND control : left.OwnedByHwFuId()) {
                EXPECT_EQ(ReadNumberProp(control, prop::kHwFuId), i + 1)
                    << "removed " << removed << " window " << i;
            }
            EXPECT_EQ(ReadNumberProp(left.toolbar, prop::kKjFuId), i + 1) << "removed " << removed;
        }
        windows.clear();
        // Once every window is gone, the pool holds no DCs, so nothing leaked across the three
        // rounds.
        EXPECT_EQ(PoolSize(), 0u);
    }
}

TEST_F(SettingsTest, UnskinningGivesTheProcedureBackAndFreesTheEditBrushes) {
    FrameWindow window(10, 10, 300, 200);
    HWND edit = AddChild(window.hwnd(), "Edit", 0, 10, 40);
    SkinWindowOptions options;
    // The frame is not shown here, yet the window procedure is still replaced, as the assertion
    // below checks.
    options.frameShown = false;
    SkinWindow(window.hwnd(), options);
    RenderFrame(FrameIndexOf(window.hwnd()), nullptr, false);
    ASSERT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC)),
              &FrameWindowProc);
    // A brush and a bitmap are planted on the edit box under kKjDxjb and kKjWtjb. Unskinning must
    // delete whatever those two properties hold.
    const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    WriteHandleProp(edit, prop::kKjDxjb, brush);
    WriteHandleProp(edit, prop::kKjWtjb, bitmap);
    UnskinWindow(window.hwnd());
    // Unskinning restores the procedure the window had before it was skinned.
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC)),
              FrameWindow::OwnProcedure());
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_EQ(GetObjectType(bitmap), 0u);
    EXPECT_TRUE(skinRegistry.Empty());
    EXPECT_EQ(PoolSize(), 0u);
}

TEST_F(SettingsTest, AListBoxBrushGoesWithTheListBoxOrTheSkin) {
    struct Ending {
        const char* name;
        void (*end)(HWND window, HWND list);
    };
    // The same brush must be freed by either of two independent endings: destroying the list box
    // alone, or unskinning its window.
    const Ending endings[] = {
        {"the list box destroyed", [](HWND, HWND list) { DestroyWindow(list); }},
        {"the window un-skinned", [](HWND window, HWND) { UnskinWindow(window); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        FrameWindow window(10, 10, 300, 200);
        const HWND list = AddChild(window.hwnd(), "ListBox", 0, 10, 40, 80, 60);
        SkinWindow(window.hwnd());
        RenderFrame(FrameIndexOf(window.hwnd()), nullptr, false);
        HBRUSH brush = nullptr;
        {
            const base::WindowDc dc = base::WindowDc::OfClient(list);
            // Asks the skinned window for a list box brush three times, so repeated answers are
            // exercised. Only the handle returned last is checked.
            for (int answer = 0; answer < 3; ++answer) {
                brush = reinterpret_cast<HBRUSH>(SendMessageA(window.hwnd(), WM_CTLCOLORLISTBOX,
                                                              reinterpret_cast<WPARAM>(dc.get()),
                                                              reinterpret_cast<LPARAM>(list)));
            }
        }
        ASSERT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
        ending.end(window.hwnd(), list);
        EXPECT_EQ(GetObjectType(brush), 0u);
        // The property is cleared as well as the brush deleted, so no stale handle stays on the
        // list box.
        EXPECT_EQ(ReadProp(list, prop::kKjDxjb), 0);
    }
}

TEST_F(SettingsTest, UnskinningAWindowWithoutEntryOnlyRenumbers) {
    FrameWindow skinned(10, 10, 200, 100);
    FrameWindow stranger(10, 10, 200, 100);
    SkinWindow(skinned.hwnd());
    // The skinned window's kHwLbId is set out of step to 7. The check below then shows that
    // unskinning a window without an entry still renumbers the registered one, back to 1.
    WriteProp(skinned.hwnd(), prop::kHwLbId, 7);
    UnskinWindow(stranger.hwnd());
    EXPECT_EQ(skinRegistry.Count(), 1);
    EXPECT_EQ(FrameIndexOf(skinned.hwnd()), 1);
}

TEST_F(SettingsTest, ThemeWithABaseColourAloneRendersTheVisibleWindowsAgain) {
    FrameWindow shown(10, 10, 200, 100);
    // The last argument leaves this window hidden. Rendering must skip it.
    FrameWindow hidden(10, 10, 200, 100, 0, false);
    SkinWindow(shown.hwnd());
    SkinWindow(hidden.hwnd());
    RenderFrame(1, nullptr, false);
    RenderFrame(2, nullptr, false);
    // The frame DCs are remembered so that a fresh render shows up as a changed DC handle.
    const HDC shownFrame = SkinEntryAt(1)->frameDc.get();
    const HDC hiddenFrame = SkinEntryAt(2)->frameDc.get();
    // The theme state is preset so that the call's effect on each part can be seen: the image is
    // dropped, the mode is kept, and the colour is reset.
    themeImage = SolidPng(4, 4, 0xFFFFFFFF);
    themeImageMode = 7;
    themeColour = 0x123456;
    SkinTheme theme;
    theme.baseColour = 0xB57933;
    SetSkinTheme(theme);
    EXPECT_TRUE(themeImage.empty());
    EXPECT_EQ(themeBaseColour, 0xB57933u);
    EXPECT_EQ(themeColour, 0xDDCA22u) << "reset without a theme colour";
    EXPECT_EQ(themeImageMode, 7);
    EXPECT_NE(SkinEntryAt(1)->frameDc.get(), shownFrame);
    // Point (100, 60) lies inside the 200 by 100 window, so the new render is filled with the base
    // colour.
    EXPECT_EQ(PixelOf(SkinEntryAt(1)->frameDc.get(), 100, 60), 0xB57933u);
    EXPECT_EQ(SkinEntryAt(2)->frameDc.get(), hiddenFrame) << "a hidden window is left";
}

TEST_F(SettingsTest, ThemeColourOfMinusOneAloneChangesNothing) {
    themeColour = 0x123456;
    themeBaseColour = 0x654321;
    themeImage = {1, 2, 3};
    SkinTheme theme;
    // Only the follow-base sentinel is given, and every global stays as it was.
    theme.themeColour = kFollowBaseColour;
    SetSkinTheme(theme);
    EXPECT_EQ(themeColour, 0x123456u);
    EXPECT_EQ(themeBaseColour, 0x654321u);
    EXPECT_EQ(themeImage, (base::Bytes{1, 2, 3}));
    theme.themeColour = 0x00FF00;
    SetSkinTheme(theme);
    EXPECT_EQ(themeColour, 0x00FF00u) << "a given theme colour always counts";
    EXPECT_EQ(themeBaseColour, 0x654321u);
}

TEST_F(SettingsTest, ThemePictureBytesFileAndFadedMode) {
    // The picture is 100 by 50. Only columns 89 to 99 are not white, and the base colour read from
    // the picture comes out as their colour.
    const base::Bytes picture =
        DrawPng(100, 50, [](int x, int) { return x >= 89 ? 0xFF102030u : 0xFFFFFFFFu; });
    SkinTheme theme;
    theme.pictureBytes = picture;
    theme.themeColour = kFollowBaseColour;
    SetSkinTheme(theme);
    EXPECT_EQ(themeBaseColour, RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(themeColour, themeBaseColour);
    // Without a pictureMode the mode becomes 4, and the bytes are stored unchanged.
    EXPECT_EQ(themeImageMode, 4);
    EXPECT_EQ(themeImage, picture);

    // Mode 0 stores a faded copy, so the image no longer equals the input. Resetting themeColour
    // drops the follow request.
    theme.pictureMode = 0;
    theme.themeColour.reset();
    SetSkinTheme(theme);
    EXPECT_EQ(themeImageMode, 0);
    EXPECT_EQ(PngPixel(themeImage, 10, 5), 0xFFFFFFFFu);
    // x 85 falls in the right 30 % of a 100-pixel width, which is columns 70 to 99, while x 10
    // stays white.
    EXPECT_NE(PngPixel(themeImage, 85, 5), 0xFFFFFFFFu) << "the right 30 % fades";
    EXPECT_NE(PngPixel(themeImage, 10, 49), 0xFFFFFFFFu) << "and a bottom band";

    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    const std::string file = std::string(folder) + "frame_theme.png";
    FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(picture.data(), 1, picture.size(), out);
    std::fclose(out);
    SkinTheme fromFile;
    fromFile.pictureFile = file;
    // Both a file and bytes are given. The black bytes must lose, since base colour and pixel
    // still come from the file's picture.
    fromFile.pictureBytes = SolidPng(3, 3, 0xFF000000);  // the file wins
    fromFile.pictureMode = 2;
    SetSkinTheme(fromFile);
    EXPECT_EQ(themeBaseColour, RGB(0x10, 0x20, 0x30));
    // x 95 is inside the dark strip, and mode 2 keeps it unfaded.
    EXPECT_EQ(PngPixel(themeImage, 95, 5), 0xFF102030u) << "the file, as a PNG";
    DeleteFileA(file.c_str());
}

TEST_F(SettingsTest, ResetControlBrushesDeletesTheListAndEditBrushes) {
    FrameWindow window(10, 10, 300, 200);
    HWND list = AddChild(window.hwnd(), "ListBox", 0, 10, 40);
    HWND edit = AddChild(window.hwnd(), "Edit", 0, 100, 40);
    // A Static control that also gets a brush. Listing it in droppedListWindows lets the second
    // reset reach it.
    HWND dropped = AddChild(window.hwnd(), "Static", 0, 200, 40);
    SkinWindow(window.hwnd());
    const auto giveBrush = [](HWND control) {
        const HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
        WriteHandleProp(control, prop::kKjDxjb, brush);
        return brush;
    };
    const HBRUSH listBrush = giveBrush(list);
    const HBRUSH editBrush = giveBrush(edit);
    const HBRUSH droppedBrush = giveBrush(dropped);
    // Bitmaps under kKjWtjb are not touched by the reset. This one is freed by hand at the end.
    const HBITMAP kept = CreateBitmap(2, 2, 1, 32, nullptr);
    WriteHandleProp(list, prop::kKjWtjb, kept);
    droppedListWindows.push_back(dropped);
    // With false, the dropped windows keep their brushes and stay listed. Only the list box and
    // edit brushes go.
    ResetControlBrushes(window.hwnd(), false);
    EXPECT_EQ(GetObjectType(listBrush), 0u);
    EXPECT_EQ(GetObjectType(editBrush), 0u);
    EXPECT_EQ(ReadProp(list, prop::kKjDxjb), 0);
    EXPECT_EQ(GetObjectType(kept), static_cast<DWORD>(OBJ_BITMAP)) << "bitmaps stay";
    EXPECT_EQ(GetObjectType(droppedBrush), static_cast<DWORD>(OBJ_BRUSH));
    // The default call also deletes the dropped windows' brushes and empties the list.
    ResetControlBrushes(window.hwnd());
    EXPECT_EQ(GetObjectType(droppedBrush), 0u);
    EXPECT_TRUE(droppedListWindows.empty());
    ResetControlBrushes(dropped);  // not a skinned window: nothing
    FreePropertyObject(list, prop::kKjWtjb);
}

TEST_F(SettingsTest, SetterDefaultsAndStrangers) {
    FrameWindow window(10, 10, 300, 200);
    FrameWindow stranger(10, 10, 300, 200);
    SkinWindowOptions options;
    options.statusBarHeight = 20;
    SkinWindow(window.hwnd(), options);
    HWND child = AddChild(window.hwnd(), "Static", 0, 0, 0);
    SkinRegistryEntry& entry = *FrameEntryOf(window.hwnd());
    // The font and size are preset because a call with no style must reset the flags and colours
    // but leave these two alone.
    entry.statusFont = "黑体";
    entry.statusFontSize = 15;
    entry.statusHaloColour = 0x123456;
    // With no style given: inverse text is on, halo is off, text colour is 0 and halo colour is
    // 0xFFFFFF.
    EXPECT_EQ(SetStatusBarTextStyle(window.hwnd()), 1);
    EXPECT_EQ(entry.statusInverseText, 1);
    EXPECT_EQ(entry.statusHalo, 0);
    EXPECT_EQ(entry.statusTextColour, 0u);
    EXPECT_EQ(entry.statusHaloColour, 0xFFFFFFu);
    EXPECT_EQ(entry.statusFont, "黑体") << "unchanged";
    EXPECT_EQ(entry.statusFontSize, 15);
    StatusTextStyle halo;
    halo.halo = true;
    // A style with only halo set turns the halo on while inverse text stays on.
    SetStatusBarTextStyle(window.hwnd(), halo);
    EXPECT_EQ(entry.statusInverseText, 1);
    EXPECT_EQ(entry.statusHalo, 1);
    // As the checks show, the first field maps to statusInverseText, the fourth to the halo colour
    // and the fifth to the font.
    StatusTextStyle application{false, true, 0xFFFFFF, 0xFF8800, "宋体", 15};
    SetStatusBarTextStyle(window.hwnd(), application);
    EXPECT_EQ(entry.statusInverseText, 0);
    EXPECT_EQ(entry.statusHaloColour, 0xFF8800u);
    EXPECT_EQ(entry.statusFont, "宋体");

    EXPECT_EQ(SetCloseAnimation(window.hwnd(), 4), 1);
    EXPECT_EQ(entry.closeAnimation, 4);
    // Both setters return 0 and change nothing, both for an unrelated window and for a child of a
    // skinned one.
    for (const HWND other : {stranger.hwnd(), child}) {
        EXPECT_EQ(SetCloseAnimation(other, 4), 0);
        EXPECT_EQ(SetStatusBarTextStyle(other), 0);
    }
}

TEST_F(SettingsTest, SkinPanelTwiceRegistersOnce) {
    FrameWindow window(10, 10, 300, 200);
    HWND panel = AddChild(window.hwnd(), "Static", 0, 10, 10, 150, 150);
    HWND inner = AddChild(panel, "Button", BS_PUSHBUTTON, 5, 5);
    FrameWindow unskinned(10, 10, 300, 200);
    HWND loose = AddChild(unskinned.hwnd(), "Static", 0, 10, 10, 150, 150);
    SkinWindow(window.hwnd());
    SkinPanel(panel, 1, 0xFAF4E7);
    // A second call on the same panel is ignored. The colour stays 0xFAF4E7, and the alpha stays
    // at 255 rather than 30.
    SkinPanel(panel, 1, 0x000000, 30);
    const SkinRegistryEntry& entry = *FrameEntryOf(window.hwnd());
    ASSERT_EQ(entry.containerItems.Count(), 1);
    EXPECT_EQ(entry.containerItems.At(1)->window, panel);
    EXPECT_EQ(entry.containerItems.At(1)->fillColour, 0xFAF4E7u);
    EXPECT_EQ(entry.containerItems.At(1)->fillAlpha, 255);
    // SkinPanel passes the skin on to the panel's own children, numbering them with the owning
    // frame's index.
    EXPECT_EQ(ReadNumberProp(inner, prop::kHwFuId), 1) << "its children are skinned";
    // A panel whose top window is not skinned is left without a subclass.
    SkinPanel(loose, 1, 0xFAF4E7);
    EXPECT_EQ(PreviousProcedure(loose), nullptr) << "no skinned window above it";
}

TEST_F(SettingsTest, APresentedRenderRepaintsTheDirectChildrenOnly) {
    WindowWithControls window(10);
    // The window is shown and painted, then the controls are validated. Any update region found
    // later can then come only from the presented render.
    ShowWindow(window.window.hwnd(), SW_SHOWNOACTIVATE);
    UpdateWindow(window.window.hwnd());
    for (const HWND control : {window.button, window.list, window.panelButton}) {
        ValidateRect(control, nullptr);
    }
    SkinRegistryEntry& entry = *FrameEntryOf(window.window.hwnd());
    const int list = entry.listControlItems.FindIndex(
        [&](const ListControlItem& item) { return item.window == window.list; });
    ASSERT_GE(list, 1);
    // repaintDue is cleared so that the render can be seen to set it back to 1.
    entry.listControlItems.At(list)->repaintDue = 0;
    // The last argument true presents the render, which invalidates the frame's direct children.
    RenderFrame(FrameIndexOf(window.window.hwnd()), nullptr, true);
    EXPECT_TRUE(GetUpdateRect(window.button, nullptr, FALSE));
    EXPECT_TRUE(GetUpdateRect(window.list, nullptr, FALSE));
    EXPECT_EQ(entry.listControlItems.At(list)->repaintDue, 1);
    // The panel's button is a grandchild, so the render leaves it alone.
    EXPECT_FALSE(GetUpdateRect(window.panelButton, nullptr, FALSE)) << "left to its panel";
}

TEST_F(SettingsTest, OwnerDrawnSkinnedButtonsArePaintedByTheirSkin) {
    WindowWithControls window(10);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.hwndItem = window.button;
    item.hDC = GetDC(window.button);
    GetClientRect(window.button, &item.rcItem);
    // The recorded messages are cleared so the counts below reflect only these sends.
    window.window.ClearMessages();
    // The button is a skinned control, so the skin draws it and returns TRUE. The message never
    // reaches the window's own procedure.
    EXPECT_EQ(SendMessageA(window.window.hwnd(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item)),
              TRUE);
    EXPECT_EQ(window.window.Count(WM_DRAWITEM), 0);
    HWND plain = AddChild(window.window.hwnd(), "Static", 0, 200, 10);
    item.hwndItem = plain;
    // The same item, now naming a control the skin never saw, is passed on to the window.
    SendMessageA(window.window.hwnd(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(window.window.Count(WM_DRAWITEM), 1) << "not a skinned control";
    ReleaseDC(window.button, item.hDC);
}

TEST_F(SettingsTest, CaptionGlyphsHaveTheirSizes) {
    FrameWindow window(10, 10, 400, 300, WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    SkinWindowOptions options;
    options.hasHelpButton = true;
    options.hasMenuButton = true;
    SkinWindow(window.hwnd(), options);
    // Each caption button may carry a glyph and a restore glyph as PNG bytes. Empty ones are
    // skipped. Each decoded glyph must be as wide as its button, 18 pixels high, and 32-bit ARGB.
    FrameEntryOf(window.hwnd())->captionButtons.ForEach([](const CaptionButton& button) {
        for (const base::Bytes* glyph : {&button.glyph, &button.restoreGlyph}) {
            if (glyph->empty()) {
                continue;
            }
            gdiplus::BitmapWrapper picture;
            ASSERT_TRUE(picture.CreateBitmapFromBytes(*glyph));
            EXPECT_EQ(picture.GetImageWidth(), static_cast<UINT>(button.width)) << button.kind;
            EXPECT_EQ(picture.GetImageHeight(), 18u);
            EXPECT_EQ(picture.GetImagePixelFormat(), PixelFormat32bppARGB);
        }
    });
}

}  // namespace
}  // namespace vendaxo::skin::test
