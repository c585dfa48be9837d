// The frame window procedure, driven by sent messages: the entry's flags, painting,
// the close sequence, track sizes, the full-screen fit, and what it hands on.
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <vector>

#include "gdiplus/Wrappers.h"
#include "skin/core/ControlTable.h"
#include "skin/core/PopupMenuSkin.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinStartup.h"
#include "skin/core/SkinState.h"
#include "skin/frame/CloseAnimations.h"
#include "skin/frame/DropShadow.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/FrameForwarding.h"
#include "skin/frame/FrameRenderer.h"
#include "skin/frame/SkinWindow.h"
#include "tests/skin/frame/FrameTestSupport.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/GdiplusSession.h"

namespace vendaxo::skin::test {
namespace {

// Each test skins FrameWindow objects and then works on their registry entries directly, sending
// messages to the frame procedure.
class ProcTest : public FrameTest {
protected:
    // A skinned window of the given size and style; its registry index.
    int Skin(FrameWindow& window, SkinWindowOptions options = {}) {
        // Skins the window with the given options and returns the index that the registry gives
        // it.
        SkinWindow(window.hwnd(), options);
        return FrameIndexOf(window.hwnd());
    }

    static SkinRegistryEntry& Entry(const FrameWindow& window) {
        // Dereferences the entry, so the window must already be skinned.
        return *FrameEntryOf(window.hwnd());
    }

    static void Paint(HWND window) {
        // Invalidates without an erase and lets UpdateWindow send WM_PAINT straight away, so the
        // paint has run before the checks that follow.
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
};

// Only the first WM_SIZE after firstSizePending is set leaves renderPending at 0 and clears the
// flag and the hovered caption button; every later size sets renderPending to 1, on either window.
TEST_F(ProcTest, TheFirstSizeOfAllLeavesTheRenderPendingCleared) {
    FrameWindow first(0, 0, 300, 200);
    FrameWindow second(0, 0, 300, 200);
    Skin(first);
    Skin(second);
    firstSizePending = 1;
    Entry(first).hoveredCaptionButton = 2;
    // Clears the recorded messages, so the count below covers this one WM_SIZE only.
    first.ClearMessages();
    SendMessageA(first.hwnd(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
    EXPECT_EQ(Entry(first).renderPending, 0);
    EXPECT_EQ(firstSizePending, 0);
    EXPECT_EQ(Entry(first).hoveredCaptionButton, 0);
    EXPECT_EQ(first.Count(WM_SIZE), 1) << "passed on";
    for (FrameWindow* window : {&first, &second}) {
        Entry(*window).renderPending = 0;
        SendMessageA(window->hwnd(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
        EXPECT_EQ(Entry(*window).renderPending, 1);
    }
}

TEST_F(ProcTest, ASizeWhileMinimisedMarksNoPicturesButRedocks) {
    FrameWindow window(0, 0, 400, 300);
    const int index = Skin(window);
    HWND panel = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50,
                                 window.hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND page = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, window.hwnd(),
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    // The panel goes into container item 1 and the page into docked slot 1, so that both the face
    // marking and the re-docking can be checked from one size message.
    SkinRegistryEntry& entry = *SkinEntryAt(index);
    entry.containerItems.At(1)->window = panel;
    *entry.dockedChildren.At(1) = {page, 100, 0, 1};
    entry.minimized = 1;
    // While the entry is minimised, a size leaves the container's face clean but still marks a
    // render and places the docked page again; the page is expected to be 396 wide afterwards.
    SendMessageA(window.hwnd(), WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_EQ(entry.containerItems.At(1)->faceDirty, 0);
    EXPECT_EQ(entry.renderPending, 1);
    RECT placed{};
    GetWindowRect(page, &placed);
    EXPECT_EQ(placed.right - placed.left, 396) << "re-docked";
    entry.minimized = 0;
    SendMessageA(window.hwnd(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(400, 300));
    EXPECT_EQ(entry.containerItems.At(1)->faceDirty, 1);
    // The container's window is cleared before the panel is destroyed, so the entry keeps no
    // handle to a destroyed window.
    entry.containerItems.At(1)->window = nullptr;
    DestroyWindow(panel);
    DestroyWindow(page);
}

TEST_F(ProcTest, SystemCommandsAndRestores) {
    FrameWindow window(0, 0, 300, 200);
    // The interceptor swallows WM_SYSCOMMAND with result 0, so the window is not really maximised
    // or minimised, while the message is still counted as passed on.
    window.SetInterceptor([](UINT message, WPARAM, LPARAM, LRESULT& result) {
        result = 0;
        return message == WM_SYSCOMMAND;
    });
    Skin(window);
    SkinRegistryEntry& entry = Entry(window);
    const struct {
        WPARAM command;
        int maximizedBefore;
        int maximized;
        int minimized;
        int renderPending;
    } cases[] = {
        {SC_MAXIMIZE, 0, 1, 0, 1},
        {SC_RESTORE, 1, 1, 0, 1},  // maximized is left as it is
        {SC_MINIMIZE, 0, 0, 1, 1},
        {0xF032, 0, 0, 0, 0},  // compared whole: matches nothing
    };
    for (const auto& test : cases) {
        entry.maximized = test.maximizedBefore;
        // Minimised is set only for the SC_RESTORE case, which shows that a restore clears it.
        entry.minimized = test.command == SC_RESTORE ? 1 : 0;
        entry.renderPending = 0;
        SendMessageA(window.hwnd(), WM_SYSCOMMAND, test.command, 0);
        EXPECT_EQ(entry.maximized, test.maximized) << std::hex << test.command;
        EXPECT_EQ(entry.minimized, test.minimized) << std::hex << test.command;
        EXPECT_EQ(entry.renderPending, test.renderPending) << std::hex << test.command;
    }
    EXPECT_EQ(window.Count(WM_SYSCOMMAND), 4) << "every command is passed on";
}

TEST_F(ProcTest, ActivationOpeningAndShadowVisibility) {
    FrameWindow window(100, 100, 300, 200);
    Skin(window);
    SkinRegistryEntry& entry = Entry(window);
    ShadowOptions options;
    options.depth = 8;
    AttachShadow(window.hwnd(), options);
    // With a depth of 8, the shadow window is created and stored in the entry.
    const HWND shadow = entry.shadowWindow;
    ASSERT_NE(shadow, nullptr);

    entry.minimized = 1;
    entry.maximized = 1;
    // WM_QUERYOPEN clears minimised and marks the list views dirty; the shadow is hidden when the
    // entry is maximised and shown otherwise.
    SendMessageA(window.hwnd(), WM_QUERYOPEN, 0, 0);
    EXPECT_EQ(entry.minimized, 0);
    EXPECT_EQ(entry.listViewsDirty, 1);
    EXPECT_FALSE(IsWindowVisible(shadow)) << "hidden while maximised";
    entry.maximized = 0;
    SendMessageA(window.hwnd(), WM_QUERYOPEN, 0, 0);
    EXPECT_TRUE(IsWindowVisible(shadow));

    const struct {
        UINT message;
        WPARAM wParam;
        int active;
    } activations[] = {
        {WM_ACTIVATE, WA_CLICKACTIVE, 1},
        {WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), 0},  // minimised and inactive
        {WM_ACTIVATE, WA_ACTIVE, 1},
        {WM_ACTIVATEAPP, 5, 1},  // neither 0 nor 1: no change
        {WM_ACTIVATEAPP, FALSE, 0},
        {WM_ACTIVATEAPP, TRUE, 1},
    };
    // The cases run in order and each one starts from the state the one before it left, so the
    // wParam of 5 is seen to keep the 1 set just before.
    for (const auto& test : activations) {
        SendMessageA(window.hwnd(), test.message, test.wParam, 0);
        EXPECT_EQ(entry.active, test.active) << test.message << " " << test.wParam;
    }
    // Disabling the frame disables its shadow as well.
    SendMessageA(window.hwnd(), WM_ENABLE, FALSE, 0);
    EXPECT_FALSE(IsWindowEnabled(shadow));
}

// The answer and the count are globals because the close query callback is a plain function with
// no context.
LONG_PTR closeAnswer = 0;
int closeQuestions = 0;

LONG_PTR CALLBACK AnswerCloseQuery() {
    ++closeQuestions;
    return closeAnswer;
}

TEST_F(ProcTest, CloseQueryAndAnimation) {
    int frames = 0;
    // The output is replaced: capture returns no bytes, present counts frames and pause does not
    // wait, so the animation runs at once.
    CloseAnimationOutput output;
    output.capture = [](HWND) { return base::Bytes{}; };
    output.present = [&frames](HWND, const LayeredPresentation&) { ++frames; };
    output.pause = [](DWORD) {};
    SetCloseAnimationOutput(output);
    const struct {
        LONG_PTR answer;
        int animation;
        bool closes;
        int frames;
    } cases[] = {
        {0, 1, false, 0}, {2, 1, false, 0}, {1, 0, true, 0}, {1, 10, true, 0}, {1, 1, true, 10},
    };
    for (const auto& test : cases) {
        // Each case gets a fresh window, because the interceptor keeps a swallowed close from
        // destroying it.
        FrameWindow window(0, 0, 200, 100);
        window.SetInterceptor([](UINT message, WPARAM, LPARAM, LRESULT& result) {
            result = 0;
            return message == WM_CLOSE;  // the window stays for the checks
        });
        Skin(window);
        Entry(window).closeQueryCallback = reinterpret_cast<RoutineAddress>(&AnswerCloseQuery);
        Entry(window).closeAnimation = test.animation;
        closeAnswer = test.answer;
        closeQuestions = 0;
        frames = 0;
        SendMessageA(window.hwnd(), WM_CLOSE, 0, 0);
        // The query is asked exactly once, whatever it answers.
        EXPECT_EQ(closeQuestions, 1);
        EXPECT_EQ(window.Count(WM_CLOSE), test.closes ? 1 : 0) << test.answer;
        EXPECT_EQ(frames, test.frames) << test.answer << " " << test.animation;
    }
}

TEST_F(ProcTest, TrackSizesOnlyWhileMaximisedOrLimited) {
    FrameWindow window(0, 0, 300, 200);
    Skin(window);
    SkinRegistryEntry& entry = Entry(window);
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    MINMAXINFO info{};
    info.ptMinTrackSize = {1, 2};
    info.ptMaxTrackSize = {3, 4};
    // A window that is neither maximised nor limited keeps whatever values it was given.
    SendMessageA(window.hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 1) << "unchanged";
    EXPECT_EQ(info.ptMaxTrackSize.y, 4);
    entry.maximized = 1;
    SendMessageA(window.hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // When maximised, the minimum becomes 200 by 150 and the maximum becomes the size of the work
    // area.
    EXPECT_EQ(info.ptMinTrackSize.x, 200);
    EXPECT_EQ(info.ptMinTrackSize.y, 150);
    EXPECT_EQ(info.ptMaxTrackSize.x, work.right - work.left);
    EXPECT_EQ(info.ptMaxTrackSize.y, work.bottom - work.top);
    entry.maximized = 0;
    // With limits set, the maximum comes from maxTrackWidth and maxTrackHeight. The same info is
    // reused, so this call starts from the values the maximised call wrote.
    entry.sizeLimitsSet = 1;
    entry.maxTrackWidth = 640;
    entry.maxTrackHeight = 480;
    SendMessageA(window.hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMaxTrackSize.x, 640);
    EXPECT_EQ(info.ptMaxTrackSize.y, 480);
}

TEST_F(ProcTest, AWindowCoveringTheScreenIsFittedToTheWorkAreaWhenItCanMaximise) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    for (const bool maximizable : {true, false}) {
        FrameWindow window(30, 20, screenWidth, screenHeight, maximizable ? WS_MAXIMIZEBOX : 0);
        Skin(window);
        // SWP_FRAMECHANGED sends WM_NCCALCSIZE without moving or sizing the window, which is what
        // makes the procedure check whether the window covers the screen.
        SetWindowPos(window.hwnd(), nullptr, 30, 20, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        const RECT placed = WindowRectOf(window.hwnd());
        if (maximizable) {
            EXPECT_EQ(Entry(window).maximized, 1);
            EXPECT_EQ(placed.left, 0);
            EXPECT_EQ(placed.top, 0);
            // With the left edge at 0, the right edge equals the width of the work area.
            EXPECT_EQ(placed.right, work.right - work.left);
            EXPECT_EQ(placed.bottom, work.bottom - work.top);
        } else {
            EXPECT_EQ(Entry(window).maximized, 0);
            EXPECT_EQ(placed.left, 30);
        }
    }
}

TEST_F(ProcTest, PaintRendersWhenPendingAndBlitsOtherwise) {
    themeBaseColour = RGB(0, 120, 0);
    FrameWindow window(40, 40, 300, 200);
    const int index = Skin(window);
    SkinRegistryEntry& entry = *SkinEntryAt(index);
    // A first render gives the entry a frame DC before any paint.
    RenderFrame(index, nullptr, false);
    entry.renderPending = 1;
    entry.erasedAfterRender = 1;
    entry.shown = 1;
    // The old handle is kept so the test can show that a pending render replaces it and that
    // GetObjectType then reports it as no longer a GDI object.
    const HDC before = entry.frameDc.get();
    Paint(window.hwnd());
    EXPECT_NE(entry.frameDc.get(), before) << "a render replaces the frame picture";
    EXPECT_EQ(GetObjectType(before), 0u);
    // The paint render also clears erasedAfterRender and shown.
    EXPECT_EQ(entry.renderPending, 0);
    EXPECT_EQ(entry.erasedAfterRender, 0);
    EXPECT_EQ(entry.shown, 0);
    const HDC rendered = entry.frameDc.get();
    // With no render pending, a paint only copies the existing picture to the window.
    Paint(window.hwnd());
    EXPECT_EQ(entry.frameDc.get(), rendered) << "a blit keeps it";
    const base::WindowDc screen = base::WindowDc::OfClient(window.hwnd());
    // The centre of the client area shows the theme base colour.
    EXPECT_EQ(PixelOf(screen.get(), 150, 100), RGB(0, 120, 0));
    EXPECT_EQ(window.Count(WM_PAINT), 0) << "the own procedure never paints";

    // While the entry is minimised, a paint drops the pending render and draws nothing.
    entry.minimized = 1;
    entry.renderPending = 1;
    Paint(window.hwnd());
    EXPECT_EQ(entry.renderPending, 0);
    EXPECT_EQ(entry.frameDc.get(), rendered) << "nothing drawn while minimised";
}

TEST_F(ProcTest, EraseRepaintsFromTheCacheOncePerRender) {
    FrameWindow window(40, 40, 300, 200);
    const int index = Skin(window);
    SkinRegistryEntry& entry = *SkinEntryAt(index);
    RenderFrame(index, nullptr, false);
    entry.renderPending = 1;
    // Fills the background cache with one colour, so the test can see whether an erase copied it
    // to the screen.
    const auto fillCache = [&](COLORREF colour) {
        const base::UniqueBrush brush(CreateSolidBrush(colour));
        RECT all{0, 0, 300, 200};
        FillRect(entry.backgroundCacheDc.get(), &all, brush.get());
    };
    const base::WindowDc screen = base::WindowDc::OfClient(window.hwnd());
    fillCache(RGB(200, 0, 0));
    window.ClearMessages();
    // The erase copies the red cache to the screen, returns 1 and sets erasedAfterRender.
    EXPECT_EQ(SendMessageA(window.hwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(screen.get()), 0),
              1);
    EXPECT_EQ(entry.erasedAfterRender, 1);
    EXPECT_EQ(PixelOf(screen.get(), 150, 100), RGB(200, 0, 0));
    fillCache(RGB(0, 0, 200));
    EXPECT_EQ(SendMessageA(window.hwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(screen.get()), 0),
              1);
    // After the cache turns blue, a second erase before the next render leaves the red on the
    // screen.
    EXPECT_EQ(PixelOf(screen.get(), 150, 100), RGB(200, 0, 0)) << "no second repaint";
    EXPECT_EQ(window.Count(WM_ERASEBKGND), 0);
}

TEST_F(ProcTest, FirstShowRendersAndAHideClearsTheShownState) {
    FrameWindow window(40, 40, 300, 200, 0, false);
    const int index = Skin(window);
    SkinRegistryEntry& entry = *SkinEntryAt(index);
    // The first show renders at once, so renderPending is 0 and a frame DC exists.
    ShowWindow(window.hwnd(), SW_SHOWNOACTIVATE);
    EXPECT_EQ(entry.shown, 1);
    EXPECT_EQ(entry.renderPending, 0);
    EXPECT_TRUE(entry.frameDc);
    ShowWindow(window.hwnd(), SW_HIDE);
    EXPECT_EQ(entry.hiddenSinceShow, 1);
    EXPECT_EQ(entry.shown, 0);
    const HDC frame = entry.frameDc.get();
    ShowWindow(window.hwnd(), SW_SHOWNOACTIVATE);
    // The frame DC is unchanged, so the show after the hide did not render again.
    EXPECT_EQ(entry.hiddenSinceShow, 1) << "a show after a hide counts as a hide";
    EXPECT_EQ(entry.frameDc.get(), frame);
    // Each of the three ShowWindow calls sends one WM_SHOWWINDOW, and each is passed on.
    EXPECT_EQ(window.Count(WM_SHOWWINDOW), 3);
    (void)index;
}

TEST_F(ProcTest, ARenderLeavesTheActivationAlone) {
    FrameWindow window(40, 40, 300, 200);
    const int index = Skin(window);
    const HWND activeBefore = GetActiveWindow();
    ASSERT_NE(activeBefore, window.hwnd());
    // A render with its last argument true must neither activate the window nor send it
    // WM_ACTIVATE.
    RenderFrame(index, nullptr, true);
    EXPECT_EQ(GetActiveWindow(), activeBefore);
    EXPECT_EQ(window.Count(WM_ACTIVATE), 0);
}

// The items are kept in a global for the same reason as the close query answer.
std::vector<LONG_PTR> menuItems;

LONG_PTR CALLBACK RecordMenuItem(LONG_PTR item) {
    menuItems.push_back(item);
    return 0;
}

TEST_F(ProcTest, MenuCommandsAreDecodedFromTheirDecimalText) {
    const struct {
        WPARAM command;
        int menu;
        int item;
    } cases[] = {{30012, 3, 12},
                 {12, 0, 12},
                 {65541, 6, 5541},
                 {static_cast<WPARAM>(-12345), -1, 2345},
                 {static_cast<WPARAM>(0x100000000ull + 30012), 3, 12}};
    for (const auto& test : cases) {
        const MenuCommand decoded = DecodeMenuCommand(test.command);
        EXPECT_EQ(decoded.menu, test.menu) << test.command;
        EXPECT_EQ(decoded.item, test.item) << test.command;
    }
    FrameWindow window(0, 0, 200, 100);
    Skin(window);
    for (int i = 0; i < 3; ++i) {
        // Three new menus are appended so that At(3) names a menu that can take a callback.
        skinnedMenuRegistry.AppendNew();
    }
    skinnedMenuRegistry.At(3)->commandCallback = reinterpret_cast<RoutineAddress>(&RecordMenuItem);
    menuItems.clear();
    // 30012 reaches menu 3 with item 12; 12 names menu 0, which has no callback; and a command
    // whose lParam is a window handle comes from a control and reaches no menu.
    SendMessageA(window.hwnd(), WM_COMMAND, 30012, 0);
    SendMessageA(window.hwnd(), WM_COMMAND, 12, 0);
    SendMessageA(window.hwnd(), WM_COMMAND, 30012, reinterpret_cast<LPARAM>(window.hwnd()));
    EXPECT_EQ(menuItems, std::vector<LONG_PTR>{12}) << "a control's command is no menu's";
    EXPECT_EQ(window.Count(WM_COMMAND), 3);
}

TEST_F(ProcTest, NotificationsMarkTheNamedContainers) {
    FrameWindow window(0, 0, 300, 200);
    const int index = Skin(window);
    SkinRegistryEntry& entry = *SkinEntryAt(index);
    HWND tab = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD, 0, 0, 100, 100, window.hwnd(),
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND upDown = CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD, 0, 0, 20, 20, tab, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    entry.containerItems.At(1)->window = tab;
    // These props tie the tab to the frame's registry index and to container item 1, which lets a
    // notification find the container.
    WriteProp(tab, prop::kHwFuId, index);
    WriteProp(tab, prop::kHwLbId, 1);
    // Builds an NMHDR whose hwndFrom is the sender, then sends it to the frame as WM_NOTIFY.
    const auto notify = [&](HWND from, UINT code) {
        NMHDR header{from, 0, code};
        SendMessageA(window.hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    };
    ContainerItem& container = *entry.containerItems.At(1);
    notify(tab, TCN_SELCHANGING);
    EXPECT_EQ(container.faceDirty, 1);
    container.faceDirty = 0;
    // The up-down control has no props of its own, yet its notification marks the container
    // through the tab control that is its parent.
    notify(upDown, UDN_DELTAPOS);
    EXPECT_EQ(container.faceDirty, 1) << "through the tab control it lies in";
    container.faceDirty = 0;
    notify(window.hwnd(), TCN_SELCHANGING);
    EXPECT_EQ(container.faceDirty, 0) << "a window that names no container";
    EXPECT_EQ(window.Count(WM_NOTIFY), 3);
    container.window = nullptr;
    DestroyWindow(tab);
}

TEST_F(ProcTest, ListBoxColoursGiveAFreshPatternBrush) {
    FrameWindow window(0, 0, 300, 200);
    const int index = Skin(window);
    RenderFrame(index, nullptr, false);
    HWND list = CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE, 10, 40, 100, 80,
                                window.hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND dropList = CreateWindowExA(0, "ComboLBox", "", WS_CHILD, 10, 40, 100, 80, window.hwnd(),
                                    nullptr, GetModuleHandleA(nullptr), nullptr);
    const base::WindowDc dc = base::WindowDc::OfClient(list);
    const auto colour = [&](HWND control) {
        return SendMessageA(window.hwnd(), WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc.get()),
                            reinterpret_cast<LPARAM>(control));
    };
    // The brush returned for a list box is also stored on the list box as a property.
    const auto first = reinterpret_cast<HBRUSH>(colour(list));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ReadHandleProp<HBRUSH>(list, prop::kKjDxjb), first);
    // Counted after the first brush exists, so the check below shows that the second call frees
    // one object for each one it makes.
    const int objects = vendaxo::test::LiveGdiObjectCount();
    const auto second = reinterpret_cast<HBRUSH>(colour(list));
    EXPECT_EQ(GetObjectType(first), 0u) << "the last brush is deleted";
    EXPECT_EQ(GetObjectType(second), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_EQ(vendaxo::test::LiveGdiObjectCount(), objects);
    EXPECT_EQ(window.Count(WM_CTLCOLORLISTBOX), 0);

    // A ComboLBox, and any list box while child skinning is off, goes to the window's own
    // procedure and is not coloured.
    colour(dropList);
    EXPECT_EQ(window.Count(WM_CTLCOLORLISTBOX), 1) << "a drop list goes to the own procedure";
    childSkinningEnabled = 0;
    colour(list);
    EXPECT_EQ(window.Count(WM_CTLCOLORLISTBOX), 2);
    childSkinningEnabled = 1;
    // Frees the brush that is still stored on the list box before the window goes.
    FreePropertyObject(list, prop::kKjDxjb);
    DestroyWindow(list);
    DestroyWindow(dropList);
}

TEST_F(ProcTest, QuitShutsGdiplusDownOnce) {
    FrameWindow window(0, 0, 200, 100);
    Skin(window);
    // A session of its own for the skin to shut down; the program's stays.
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
    const ULONG_PTR programToken = startupGdiplusToken;
    // The skin's own tokens are pointed at a separate session, and the program's token is put back
    // at the end.
    startupGdiplusToken = token;
    gdiplusToken = token;
    SendMessageA(window.hwnd(), WM_QUIT, 0, 0);
    EXPECT_EQ(startupGdiplusToken, 0u);
    EXPECT_EQ(gdiplusToken, 0u);
    // With both tokens already 0, a second WM_QUIT shuts nothing down, so the program's session
    // still creates bitmaps.
    SendMessageA(window.hwnd(), WM_QUIT, 0, 0);
    gdiplus::BitmapWrapper bitmap;
    EXPECT_TRUE(bitmap.CreateEmptyBitmap(4, 4)) << "GDI+ still runs for the rest";
    EXPECT_EQ(window.Count(WM_QUIT), 2);
    startupGdiplusToken = programToken;
}

TEST_F(ProcTest, DestroyingTheWindowUnskinsIt) {
    auto window = std::make_unique<FrameWindow>(0, 0, 200, 100);
    Skin(*window);
    const HWND handle = window->hwnd();
    // A timer is still running when the window is destroyed.
    SetTimer(handle, reinterpret_cast<UINT_PTR>(handle), 20, nullptr);
    EXPECT_EQ(skinRegistry.Count(), 1);
    // Destroying the window removes its registry entry and returns its pooled DCs.
    window.reset();
    EXPECT_EQ(skinRegistry.Count(), 0);
    EXPECT_EQ(PoolSize(), 0u);
}

}  // namespace
}  // namespace vendaxo::skin::test
