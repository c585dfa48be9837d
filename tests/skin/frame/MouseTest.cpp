// The frame's hit tests, presses, caption-button hover fades and clicks, and the docked
// children, driven by sent mouse and timer messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <vector>

#include "gdiplus/Wrappers.h"
#include "skin/core/ControlTable.h"
#include "skin/core/SkinGlobals.h"
#include "skin/frame/CaptionButtonMouse.h"
#include "skin/frame/CaptionPainting.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/FrameHitTests.h"
#include "skin/frame/FrameRenderer.h"
#include "skin/frame/SkinWindow.h"
#include "tests/skin/frame/FrameTestSupport.h"
#include "tests/support/MessagePump.h"

namespace vendaxo::skin::test {
namespace {

// Packs client coordinates into the LPARAM of a mouse message.
LPARAM Point(int x, int y) {
    return MAKELPARAM(x, y);
}

class MouseTest : public FrameTest {
protected:
    // An 800 x 600 window with minimise, maximise and close buttons and a status bar of
    // panels 200, -1 and 150 wide, rendered.
    void MakeWindow(DWORD style = WS_MINIMIZEBOX | WS_MAXIMIZEBOX, SkinWindowOptions options = {}) {
        // Placed at (0, 0), so window, client and screen coordinates coincide in these tests.
        window_ = std::make_unique<FrameWindow>(0, 0, 800, 600, style);
        options.statusBarHeight = 25;
        std::vector<StatusPanel> panels(3);
        panels[0].width = 200;
        // A width of -1 gives the middle panel whatever the two fixed panels leave.
        panels[1].width = -1;
        panels[2].width = 150;
        options.statusPanels = panels;
        SkinWindow(window_->hwnd(), options);
        index_ = FrameIndexOf(window_->hwnd());
        // Renders once so frameDc exists for the pixel comparisons.
        RenderFrame(index_, nullptr, false);
    }

    // The fade timer is stopped while the window still exists, and the global lastCaptionButtonHit
    // is reset so the next test starts with no hit.
    void TearDown() override {
        if (window_ && window_->hwnd()) {
            StopCaptionFadeTimer(window_->hwnd());
        }
        window_.reset();
        lastCaptionButtonHit = 0;
        FrameTest::TearDown();
    }

    SkinRegistryEntry& entry() const { return *SkinEntryAt(index_); }
    HWND hwnd() const { return window_->hwnd(); }
    // Takes lParam before wParam, since most calls pass only a point.
    void Send(UINT message, LPARAM lParam = 0, WPARAM wParam = 0) {
        SendMessageA(hwnd(), message, wParam, lParam);
    }
    // The caption fade timer uses the window handle as its id, so this WM_TIMER looks like one of
    // its ticks.
    void Tick() { Send(WM_TIMER, 0, reinterpret_cast<WPARAM>(hwnd())); }

    // The button's own columns; the separator left of them is shared with its neighbour.
    std::vector<COLORREF> ButtonPixels(int button) const {
        const CaptionButton& record = *entry().captionButtons.At(button);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 21; ++y) {
            for (int x = static_cast<int>(record.rect.x) - 1; x < record.rect.x + record.width - 2;
                 ++x) {
                pixels.push_back(PixelOf(entry().frameDc.get(), x, y));
            }
        }
        return pixels;
    }

    // Draws the button with a given glow into the frame picture itself, then reads it back as the
    // reference for a fade step.
    std::vector<COLORREF> PixelsAtGlow(int button, int glow) {
        gdiplus::GraphicsWrapper graphics;
        DrawCaptionButton(index_, button, graphics, false, false, glow);
        return ButtonPixels(button);
    }

    std::unique_ptr<FrameWindow> window_;
    int index_ = 0;
};

// The commands are SC_SIZE (0xF000) plus a WMSZ edge: 1 left, 2 right, 3 top, 4 top-left, 5
// top-right, 6 bottom, 7 bottom-left, 8 bottom-right. In a 300 x 200 client the edges are x 0 to
// 3, x 297 and up, y 0 to 3 and y 197 and up. A left point at y 190 or more counts as bottom-left,
// and a top point at x 10 or less as top-left.
TEST_F(MouseTest, SizingZones) {
    const RECT client{0, 0, 300, 200};
    const struct {
        POINT point;
        WPARAM command;
    } cases[] = {
        {{3, 11}, 0xF001},    {{3, 189}, 0xF001}, {{3, 190}, 0xF007},  {{4, 50}, 0},
        {{297, 50}, 0xF002},  {{296, 50}, 0},     {{11, 3}, 0xF003},   {{10, 3}, 0xF004},
        {{289, 3}, 0xF003},   {{290, 3}, 0xF005}, {{50, 197}, 0xF006}, {{50, 196}, 0},
        {{295, 195}, 0xF008}, {{150, 100}, 0},    {{2, 5}, 0xF004},    {{2, 50}, 0xF001},
    };
    for (const auto& test : cases) {
        // A point in no zone gives a null pointer, checked here as command 0.
        const SizingZone* zone = FindSizingZone(test.point, client);
        EXPECT_EQ(zone ? zone->command : 0, test.command) << test.point.x << "," << test.point.y;
    }
}

// In the 800-wide window button 1 covers x 709 to 733 and rows 2 to 18. x 734 and 735 are a gap,
// and button 2 starts at 736. x 801, beyond the window's right edge, still hits button 3.
TEST_F(MouseTest, CaptionButtonAndStatusPanelHitTests) {
    MakeWindow();
    const struct {
        int x;
        int y;
        int button;
    } buttons[] = {{708, 10, 0}, {709, 10, 1}, {733, 10, 1}, {734, 10, 0},
                   {735, 10, 0}, {736, 10, 2}, {709, 1, 0},  {709, 2, 1},
                   {709, 18, 1}, {709, 19, 0}, {801, 10, 3}, {705, 10, 0}};
    for (const auto& test : buttons) {
        EXPECT_EQ(HitTestCaptionButton(index_, test.x, test.y), test.button)
            << test.x << "," << test.y;
    }
    // The button area starts at x 704 and reaches down to row 22.
    EXPECT_TRUE(IsInCaptionButtonArea(index_, Point(704, 5))) << "2 pixels left of the area";
    EXPECT_FALSE(IsInCaptionButtonArea(index_, Point(703, 5)));
    EXPECT_TRUE(IsInCaptionButtonArea(index_, Point(801, 22)));
    EXPECT_FALSE(IsInCaptionButtonArea(index_, Point(750, 23)));
    EXPECT_EQ(FindMaximizeButton(index_), 2);

    // Panel 1 covers x 4 to 202, x 203 falls between panels, and panel 2 starts at 204. Rows 572
    // to 595 belong to the bar, and x 797 is past the last panel.
    const struct {
        int x;
        int y;
        int panel;
    } panels[] = {{3, 571, 0},   {4, 572, 1},   {203, 580, 0}, {204, 580, 2},
                  {797, 580, 0}, {700, 580, 3}, {700, 570, 0}, {700, 596, 0}};
    for (const auto& test : panels) {
        EXPECT_EQ(HitTestStatusPanel(index_, test.x, test.y), test.panel)
            << test.x << "," << test.y;
    }
    // Without a status bar no point hits a panel.
    entry().statusBarHeight = 0;
    EXPECT_EQ(HitTestStatusPanel(index_, 300, 580), 0);
}

TEST_F(MouseTest, PressesSizeDragOrPressAButton) {
    MakeWindow();
    // A hidden child at (100, 100); a press over it is neither a drag nor a sizing command.
    HWND hidden = CreateWindowExA(0, "Static", "", WS_CHILD, 100, 100, 50, 50, hwnd(), nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    const struct {
        POINT point;
        WPARAM command;  // WM_SYSCOMMAND sent, 0 for none
        bool drag;
        int button;
    } cases[] = {
        {{795, 5}, 0, false, 3},       // the caption buttons hold the press
        {{795, 1}, 0xF005, false, 0},  // the top rows stay free for sizing
        {{2, 5}, 0xF004, false, 0},   {{2, 50}, 0xF001, false, 0},
        {{6, 50}, 0, true, 0},      // nothing under the point: a drag
        {{110, 110}, 0, false, 0},  // a hidden child lies there
        {{400, 585}, 0, false, 0},  // the status bar
    };
    for (const auto& test : cases) {
        window_->ClearMessages();
        // Cleared so each case shows whether its press asked for a render; only sizing commands
        // do.
        entry().renderPending = 0;
        Send(WM_LBUTTONDOWN, Point(test.point.x, test.point.y), MK_LBUTTON);
        const std::vector<RecordedMessage> commands = window_->Of(WM_SYSCOMMAND);
        EXPECT_EQ(commands.empty() ? 0 : commands[0].wParam, test.command)
            << test.point.x << "," << test.point.y;
        EXPECT_EQ(entry().renderPending, test.command ? 1 : 0) << test.point.x;
        const std::vector<RecordedMessage> drags = window_->Of(WM_NCLBUTTONDOWN);
        EXPECT_EQ(!drags.empty() && drags[0].wParam == HTCAPTION, test.drag) << test.point.x;
        EXPECT_EQ(lastCaptionButtonHit, test.button) << test.point.x;
        // Every press still reaches the window's own procedure, whatever the skin did with it.
        EXPECT_EQ(window_->Count(WM_LBUTTONDOWN), 1) << "passed on";
    }
    // When maximised, neither the left edge at (2, 50) nor the empty point at (6, 50) may size or
    // drag.
    entry().maximized = 1;
    window_->ClearMessages();
    Send(WM_LBUTTONDOWN, Point(2, 50), MK_LBUTTON);
    Send(WM_LBUTTONDOWN, Point(6, 50), MK_LBUTTON);
    EXPECT_EQ(window_->Count(WM_SYSCOMMAND) + window_->Count(WM_NCLBUTTONDOWN), 0)
        << "a maximised window neither sizes nor drags";
    DestroyWindow(hidden);
}

TEST_F(MouseTest, AWindowThatCannotBeSizedOrDraggedStaysPut) {
    SkinWindowOptions options;
    options.sizable = false;
    options.draggable = false;
    MakeWindow(WS_MINIMIZEBOX | WS_MAXIMIZEBOX, options);
    Send(WM_LBUTTONDOWN, Point(2, 5), MK_LBUTTON);
    Send(WM_LBUTTONDOWN, Point(6, 50), MK_LBUTTON);
    EXPECT_EQ(window_->Count(WM_SYSCOMMAND) + window_->Count(WM_NCLBUTTONDOWN), 0);
    // The latest hit test decides: a release over a button after a press elsewhere.
    window_->SetInterceptor([](UINT message, WPARAM, LPARAM, LRESULT& result) {
        result = 0;
        return message == WM_SYSCOMMAND;
    });
    // The move sets the latest hit to button 1, so the release acts on it even though the press
    // before it was elsewhere.
    Send(WM_MOUSEMOVE, Point(720, 10));
    Send(WM_LBUTTONUP, Point(720, 10));
    EXPECT_EQ(entry().minimized, 1);
    // SC_MINIMIZE is posted rather than sent, so the queue is pumped until it arrives.
    EXPECT_TRUE(vendaxo::test::PumpUntil([&] { return window_->Count(WM_SYSCOMMAND) == 1; }));
    EXPECT_EQ(window_->Of(WM_SYSCOMMAND)[0].wParam, static_cast<WPARAM>(SC_MINIMIZE));
}

// Globals filled by the plain callbacks below, which get no context of their own.
LONG_PTR lastPanel = 0;
int calls = 0;

LONG_PTR CALLBACK RecordPanel(LONG_PTR panel) {
    lastPanel = panel;
    ++calls;
    return 0;
}

LONG_PTR CALLBACK RecordCall() {
    ++calls;
    return 0;
}

// With help and menu buttons shown, the buttons are numbered help 1, menu 2, minimise 3, maximise
// 4 and close 5.
TEST_F(MouseTest, CaptionButtonsCarryOutTheirKindsAndPostTheirCommands) {
    SkinWindowOptions options;
    options.hasHelpButton = true;
    options.hasMenuButton = true;
    MakeWindow(WS_MINIMIZEBOX | WS_MAXIMIZEBOX, options);
    window_->SetInterceptor([](UINT message, WPARAM, LPARAM, LRESULT& result) {
        result = 0;
        return message == WM_SYSCOMMAND;
    });
    entry().helpCallback = reinterpret_cast<RoutineAddress>(&RecordCall);
    entry().menuCallback = reinterpret_cast<RoutineAddress>(&RecordCall);
    calls = 0;
    CaptionButtonAction(index_, 1);  // help
    CaptionButtonAction(index_, 2);  // main menu
    EXPECT_EQ(calls, 2);
    CaptionButtonAction(index_, 3);  // minimise
    EXPECT_EQ(entry().minimized, 1);
    CaptionButtonAction(index_, 4);  // maximise
    EXPECT_EQ(entry().maximized, 1);
    EXPECT_EQ(entry().minimized, 0);
    EXPECT_EQ(entry().renderPending, 1);
    EXPECT_EQ(entry().captionButtons.At(4)->tipText, "还原");
    CaptionButtonAction(index_, 4);  // restore
    EXPECT_EQ(entry().maximized, 0);
    EXPECT_EQ(entry().captionButtons.At(4)->tipText, "最大化");
    CaptionButtonAction(index_, 5);  // close
    // There is no button 9, so it posts nothing, and exactly four commands arrive.
    CaptionButtonAction(index_, 9);  // no such button
    ASSERT_TRUE(vendaxo::test::PumpUntil([&] { return window_->Count(WM_SYSCOMMAND) == 4; }));
    const std::vector<RecordedMessage> posted = window_->Of(WM_SYSCOMMAND);
    const WPARAM expected[] = {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_CLOSE};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(posted[i].wParam, expected[i]) << i;
    }
}

TEST_F(MouseTest, MaximiseThroughTheButtonFillsTheWorkAreaAndSwitchesTheTip) {
    MakeWindow();
    // x 748 lies in button 2, the maximise button, of the three-button layout.
    Send(WM_MOUSEMOVE, Point(748, 10));
    Send(WM_LBUTTONDOWN, Point(748, 10), MK_LBUTTON);
    Send(WM_LBUTTONUP, Point(748, 10));
    ASSERT_TRUE(vendaxo::test::PumpUntil([&] { return IsZoomed(hwnd()) != FALSE; }));
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const RECT placed = WindowRectOf(hwnd());
    EXPECT_EQ(placed.right - placed.left, work.right - work.left);
    EXPECT_EQ(placed.bottom - placed.top, work.bottom - work.top);
    EXPECT_EQ(entry().maximized, 1);
    char tip[32] = {};
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.hwnd = hwnd();
    // Tooltip tool 2 belongs to caption button 2.
    tool.uId = 2;
    tool.lpszText = tip;
    SendMessageA(entry().tooltip.GetWindow(), TTM_GETTEXTA, sizeof(tip),
                 reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(tip, "还原") << "the tool follows at the next layout";
    // The button area starts 95 - 1 pixels from the right edge; on the 800-wide window that is
    // 706, matching the 704 in the hit-test test once its 2-pixel margin is counted.
    EXPECT_EQ(entry().buttonAreaX, work.right - work.left - 95 + 1);
}

TEST_F(MouseTest, DoubleClicksAndPanelClicks) {
    MakeWindow();
    window_->SetInterceptor([](UINT message, WPARAM, LPARAM, LRESULT& result) {
        result = 0;
        return message == WM_SYSCOMMAND;
    });
    entry().panelClickCallback = reinterpret_cast<RoutineAddress>(&RecordPanel);
    entry().panelRightClickCallback = reinterpret_cast<RoutineAddress>(&RecordPanel);
    entry().panelDoubleClickCallback = reinterpret_cast<RoutineAddress>(&RecordPanel);
    calls = 0;
    // Double-click at x 300 hits panel 2 (the middle one), the right press at x 700 hits panel 3,
    // and the left press at x 100 hits panel 1; each calls its callback once with the panel
    // number.
    Send(WM_LBUTTONDBLCLK, Point(300, 580));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastPanel, 2);
    EXPECT_EQ(entry().maximized, 0) << "a panel's double-click toggles nothing";
    Send(WM_RBUTTONDOWN, Point(700, 580));
    EXPECT_EQ(lastPanel, 3);
    Send(WM_LBUTTONDOWN, Point(100, 580), MK_LBUTTON);
    EXPECT_EQ(lastPanel, 1);
    EXPECT_EQ(calls, 3);

    Send(WM_LBUTTONDBLCLK, Point(300, 20));
    EXPECT_EQ(entry().maximized, 1) << "the caption's double-click maximises";
    // Without sizing, a caption double-click leaves the window maximised.
    entry().sizable = 0;
    Send(WM_LBUTTONDBLCLK, Point(300, 20));
    EXPECT_EQ(entry().maximized, 1) << "not when the window is not sizable";
}

TEST_F(MouseTest, MovingFromButtonToButtonFadesOneOutAndTheOtherInOnOneTick) {
    MakeWindow();
    // WM_MOUSEHOVER comes first so the moves that follow start hover fades.
    Send(WM_MOUSEHOVER);
    Send(WM_MOUSEMOVE, Point(748, 10));
    EXPECT_EQ(entry().captionFadeTimerOn, 1);
    EXPECT_EQ(entry().hoveredCaptionButton, 2);
    EXPECT_EQ(entry().captionFadeIn.button, 2);
    Send(WM_MOUSEMOVE, Point(780, 10));
    EXPECT_EQ(entry().hoveredCaptionButton, 3);
    EXPECT_EQ(entry().captionFadeOut.button, 2);
    EXPECT_EQ(entry().captionFadeOut.step, 0);
    EXPECT_EQ(entry().captionFadeIn.button, 3);
    // One tick advances both fades at once: step 1 of the fade-in draws glow 30, and step 1 of the
    // fade-out draws glow 210.
    Tick();
    EXPECT_EQ(entry().captionFadeIn.step, 1);
    EXPECT_EQ(entry().captionFadeOut.step, 1);
    const std::vector<COLORREF> fadingIn = ButtonPixels(3);
    const std::vector<COLORREF> fadingOut = ButtonPixels(2);
    EXPECT_EQ(PixelsAtGlow(3, 30), fadingIn);
    EXPECT_EQ(PixelsAtGlow(2, 210), fadingOut);

    // Back to button 2 while its fade-out runs: it is cut short and drawn plain.
    Send(WM_MOUSEMOVE, Point(748, 10));
    EXPECT_EQ(entry().captionFadeOut.button, 3);
    EXPECT_EQ(ButtonPixels(2), PixelsAtGlow(2, 0));
    const int ticks = window_->Count(WM_TIMER);
    // A timer with another id does not advance any fade but is still passed on to the window.
    Send(WM_TIMER, 0, 77);
    EXPECT_EQ(entry().captionFadeIn.step, 0) << "another timer changes nothing";
    EXPECT_EQ(window_->Count(WM_TIMER), ticks + 1);
}

TEST_F(MouseTest, LeavingMidFadeFadesTheButtonOutFromTwoHundredAndTenThenStops) {
    MakeWindow();
    Send(WM_MOUSEHOVER);
    Send(WM_MOUSEMOVE, Point(720, 10));
    Tick();
    Tick();
    EXPECT_EQ(entry().captionFadeIn.step, 2);
    // Leaving clears the hover and the fade-in, and starts a fade-out of the button that was
    // fading in.
    Send(WM_MOUSELEAVE);
    EXPECT_EQ(entry().mouseInside, 0);
    EXPECT_EQ(entry().hoveredCaptionButton, 0);
    EXPECT_EQ(entry().captionFadeIn.button, 0);
    EXPECT_EQ(entry().captionFadeOut.button, 1);
    Tick();
    // The fade-out starts from 210 after its first tick, although the fade-in had reached only
    // step 2.
    EXPECT_EQ(ButtonPixels(1), PixelsAtGlow(1, 210));
    // At 30 a tick the glow goes from 210 to 0 in seven more ticks; then the fade records are
    // cleared and the timer stops.
    for (int i = 0; i < 7; ++i) {
        Tick();
    }
    EXPECT_EQ(entry().captionFadeTimerOn, 0);
    EXPECT_EQ(entry().captionFadeOut.button, 0);
    EXPECT_EQ(entry().captionFadeOut.step, 0);
    EXPECT_EQ(ButtonPixels(1), PixelsAtGlow(1, 0));
    // KillTimer failing shows the fade timer, whose id is the window handle, is already gone.
    EXPECT_FALSE(KillTimer(hwnd(), reinterpret_cast<UINT_PTR>(hwnd()))) << "already killed";
}

TEST_F(MouseTest, APressStopsTheFadeInAndShowsThePressedLook) {
    MakeWindow();
    Send(WM_MOUSEHOVER);
    Send(WM_MOUSEMOVE, Point(780, 10));
    Tick();
    const std::vector<COLORREF> hovered = ButtonPixels(3);
    // A press cancels the fade-in and draws the pressed look instead of the hovered one.
    Send(WM_LBUTTONDOWN, Point(780, 10), MK_LBUTTON);
    EXPECT_EQ(entry().captionFadeIn.button, 0);
    EXPECT_NE(ButtonPixels(3), hovered);
    Tick();
    EXPECT_EQ(entry().captionFadeIn.step, 1) << "stopped where it was";
    // Released after the pointer left every button: nothing happens.
    Send(WM_MOUSEMOVE, Point(400, 300));
    Send(WM_LBUTTONUP, Point(400, 300));
    vendaxo::test::PumpFor(50);
    EXPECT_EQ(window_->Count(WM_SYSCOMMAND), 0);
}

// SetCursor(nullptr) before each move means any cursor seen afterwards was set by the skin for
// that point.
TEST_F(MouseTest, TheBorderShowsTheSizingCursorOfItsZone) {
    MakeWindow();
    const struct {
        POINT point;
        LPCSTR cursor;
    } cases[] = {{{2, 300}, IDC_SIZEWE}, {{797, 300}, IDC_SIZEWE},   {{400, 598}, IDC_SIZENS},
                 {{5, 5}, IDC_SIZENWSE}, {{795, 595}, IDC_SIZENWSE}, {{795, 5}, IDC_SIZENESW},
                 {{400, 300}, nullptr}};
    for (const auto& test : cases) {
        SetCursor(nullptr);
        Send(WM_MOUSEMOVE, Point(test.point.x, test.point.y));
        EXPECT_EQ(GetCursor(), test.cursor ? LoadCursorA(nullptr, test.cursor) : nullptr)
            << test.point.x << "," << test.point.y;
    }
    // Neither a window that cannot be sized nor a maximised one shows sizing cursors.
    entry().sizable = 0;
    SetCursor(nullptr);
    Send(WM_MOUSEMOVE, Point(2, 300));
    EXPECT_EQ(GetCursor(), nullptr) << "not sizable";
    entry().sizable = 1;
    entry().maximized = 1;
    Send(WM_MOUSEMOVE, Point(2, 300));
    EXPECT_EQ(GetCursor(), nullptr) << "maximised";
}

TEST_F(MouseTest, FollowersMoveShowAndHideWithTheWindow) {
    MakeWindow();
    FrameWindow follower(0, 0, 50, 40, 0, false, "follower");
    FrameWindow gone(0, 0, 50, 40, 0, false, "gone");
    // The follower keeps a fixed offset from the window: after the move to (100, 120) it stands at
    // (130, 110), its size unchanged.
    entry().followerWindows.AppendNew() = {follower.hwnd(), 0, 30, -10};
    entry().followerWindows.AppendNew() = {gone.hwnd(), 0, 5, 5};
    // Its record stays in the list, and moving or showing the window must step over it.
    DestroyWindow(gone.hwnd());  // skipped without error
    SetWindowPos(hwnd(), nullptr, 100, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT placed = WindowRectOf(follower.hwnd());
    EXPECT_EQ(placed.left, 130);
    EXPECT_EQ(placed.top, 110);
    EXPECT_EQ(placed.right - placed.left, 50) << "keeps its size";
    // The follower was created hidden; hiding the window leaves it hidden, showing the window
    // shows it, and hiding the window again hides it.
    ShowWindow(hwnd(), SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(follower.hwnd())) << "already hidden: left alone";
    ShowWindow(hwnd(), SW_SHOWNOACTIVATE);
    EXPECT_TRUE(IsWindowVisible(follower.hwnd())) << "shown with the window";
    ShowWindow(hwnd(), SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(follower.hwnd())) << "hidden with the window";
}

TEST_F(MouseTest, DockedChildrenFillTheSpaceAboveTheStatusBar) {
    window_ = std::make_unique<FrameWindow>(0, 0, 800, 600);
    SkinWindowOptions options;
    options.statusBarHeight = 24;
    SkinWindow(window_->hwnd(), options);
    index_ = FrameIndexOf(hwnd());
    HWND row = CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 10, 10, hwnd(), nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    HWND column = CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 10, 10, hwnd(), nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    *entry().dockedChildren.At(1) = {row, 100, 0, 1};
    entry().dockedChildren.AppendNew() = {column, 100, 150, 0};
    // An empty record with no window, which the layout must skip.
    entry().dockedChildren.AppendNew();  // a record without a window is passed over
    // WM_SIZE runs the docking layout for the 800 x 600 client, with a 24-pixel status bar.
    Send(WM_SIZE, MAKELPARAM(800, 600));
    const auto placeOf = [&](HWND child) {
        RECT rect{};
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    };
    // The row spans x 2 to 798, and its bottom edge is at 100 + 472 = 572.
    const RECT rowPlace = placeOf(row);
    EXPECT_EQ(rowPlace.left, 2);
    EXPECT_EQ(rowPlace.top, 100);
    EXPECT_EQ(rowPlace.right - rowPlace.left, 796);
    EXPECT_EQ(rowPlace.bottom - rowPlace.top, 472);
    // The column spans x 150 to 798 and is 474 high.
    const RECT columnPlace = placeOf(column);
    EXPECT_EQ(columnPlace.left, 150);
    EXPECT_EQ(columnPlace.right - columnPlace.left, 648);
    EXPECT_EQ(columnPlace.bottom - columnPlace.top, 474);
    DestroyWindow(row);
    DestroyWindow(column);
}

}  // namespace
}  // namespace vendaxo::skin::test
