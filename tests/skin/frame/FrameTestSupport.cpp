/*
 * Helpers shared by the frame test suites. FrameWindow creates a popup tool window of a private
 * class whose procedure binds the C++ object at WM_NCCREATE, records every message it receives,
 * lets an installed interceptor answer first, and swallows the sizing command and non-client
 * clicks that would otherwise enter the system's modal move and size loops. FrameTest starts the
 * skin module once per process, rebuilds the skin globals and clears the close-animation output
 * around each test. The free functions compare colours, read pixels and the memory DC pool, check
 * that a shadow window tracks proposed positions, and read a tooltip tool's rectangle.
 */
#include "tests/skin/frame/FrameTestSupport.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "gdiplus/Images.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinStartup.h"
#include "skin/core/SkinState.h"
#include "skin/frame/CloseAnimations.h"

namespace vendaxo::skin::test {
namespace {

constexpr char kClassName[] = "VendaxoFrameTestWindow";

// cbSize must be set before the lookup; a successful GetClassInfoExA means the class already
// exists in this module, so registration happens once per process.
void RegisterOnce() {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    if (GetClassInfoExA(GetModuleHandleA(nullptr), kClassName, &windowClass)) {
        return;
    }
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = FrameWindow::OwnProcedure();
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kClassName;
    RegisterClassExA(&windowClass);
}

// The low four bits of the WM_SYSCOMMAND code are masked off because the system may use them, so
// any SC_SIZE variant is caught.
bool Swallowed(UINT message, WPARAM wParam) {
    return (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_SIZE) ||
           message == WM_NCLBUTTONDOWN;
}

}  // namespace

FrameWindow::FrameWindow(int x, int y, int width, int height, DWORD extraStyle, bool visible,
                         const char* title) {
    RegisterOnce();
    // This is passed as the creation parameter so the procedure can bind the object at
    // WM_NCCREATE, before CreateWindowExA returns; the tool and no-activate styles keep the window
    // off the taskbar and away from the focus.
    window_ = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kClassName, title,
                              WS_POPUP | extraStyle, x, y, width, height, nullptr, nullptr,
                              GetModuleHandleA(nullptr), this);
    if (window_ && visible) {
        ShowWindow(window_, SW_SHOWNOACTIVATE);
    }
}

FrameWindow::~FrameWindow() {
    // Skips a window already destroyed, whose handle the procedure sets to null at WM_NCDESTROY.
    if (window_ && IsWindow(window_)) {
        DestroyWindow(window_);
    }
}

int FrameWindow::Count(UINT message) const {
    return static_cast<int>(std::count_if(
        messages_.begin(), messages_.end(),
        [message](const RecordedMessage& recorded) { return recorded.message == message; }));
}

std::vector<RecordedMessage> FrameWindow::Of(UINT message) const {
    std::vector<RecordedMessage> found;
    std::copy_if(
        messages_.begin(), messages_.end(), std::back_inserter(found),
        [message](const RecordedMessage& recorded) { return recorded.message == message; });
    return found;
}

WNDPROC FrameWindow::OwnProcedure() {
    return &FrameWindow::Procedure;
}

LRESULT CALLBACK FrameWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages sent before WM_NCCREATE find no object bound and go straight to the default
    // handling.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<FrameWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self) {
        self->messages_.push_back({message, wParam, lParam});
        // The message is still recorded and offered to the interceptor, but the object link is cut
        // so nothing reaches this FrameWindow after the window is gone.
        if (message == WM_NCDESTROY) {
            self->window_ = nullptr;
            SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        }
        LRESULT result = 0;
        // An interceptor that returns true supplies the result and bypasses both the swallowing
        // and DefWindowProcA.
        if (self->interceptor_ && self->interceptor_(message, wParam, lParam, result)) {
            return result;
        }
    }
    if (Swallowed(message, wParam)) {
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void FrameTest::SetUpTestSuite() {
    // Only the module start is kept to once per process; SetUp and TearDown still create and
    // destroy the globals around every test.
    static bool started = false;
    if (!started) {
        CreateSkinGlobals();
        StartSkinModule();
        started = true;
    }
}

void FrameTest::SetUp() {
    // Globals that a previous test may have changed are put back to fixed values so each test
    // starts from the same theme and sizing state.
    CreateSkinGlobals();
    firstSizePending = 0;
    childSkinningEnabled = 1;
    sizingBorderWidth = 3;
    themeColour = kStartupThemeColour;
    themeBaseColour = 0;
    themeImage.clear();
    themeImageMode = 0;
    // Clears any recorders a previous fixture installed, so animations run in other tests write
    // into no test's vectors.
    SetCloseAnimationOutput({});
}

void FrameTest::TearDown() {
    SetCloseAnimationOutput({});
    DestroySkinGlobals();
}

base::Bytes SolidPng(int width, int height, std::uint32_t argb) {
    return DrawPng(width, height, [argb](int, int) { return argb; });
}

// Each channel is compared on its own and the tolerance is inclusive, so 0 demands an exact match.
bool Near(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

::testing::AssertionResult ColourNear(COLORREF actual, COLORREF expected, int tolerance) {
    if (Near(actual, expected, tolerance)) {
        return ::testing::AssertionSuccess();
    }
    char text[96];
    std::snprintf(text, sizeof(text), "colour 0x%06lX, expected 0x%06lX within %d",
                  static_cast<unsigned long>(actual), static_cast<unsigned long>(expected),
                  tolerance);
    return ::testing::AssertionFailure() << text;
}

COLORREF PixelOf(HDC dc, int x, int y) {
    return GetPixel(dc, x, y);
}

std::size_t PoolSize() {
    return memoryDcPool.size();
}

bool InPool(HDC dc) {
    return std::any_of(memoryDcPool.begin(), memoryDcPool.end(),
                       [dc](const MemoryDcRecord& record) { return record.dc.get() == dc; });
}

void ExpectShadowFollowsChanges(HWND window, HWND shadow, int depth) {
    RECT now{};
    GetWindowRect(window, &now);
    const int width = now.right - now.left;
    const int height = now.bottom - now.top;
    struct Change {
        const char* name;
        WINDOWPOS position;
        RECT expected;
    };
    // The fields a flag leaves out hold what a caller may leave in them: zeros.
    const Change changes[] = {
        {"move keeping the size",
         {window, nullptr, now.left + 50, now.top + 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER},
         {now.left + 50, now.top + 60, now.left + 50 + width, now.top + 60 + height}},
        {"resize keeping the place",
         {window, nullptr, 0, 0, width + 100, height + 30, SWP_NOMOVE | SWP_NOZORDER},
         {now.left, now.top, now.left + width + 100, now.top + height + 30}},
        {"move and resize",
         {window, nullptr, now.left + 10, now.top + 20, width - 20, height - 10, SWP_NOZORDER},
         {now.left + 10, now.top + 20, now.left + width - 10, now.top + height + 10}},
    };
    for (const Change& change : changes) {
        // A copy is sent because the handler may rewrite the structure.
        WINDOWPOS position = change.position;
        // Only WM_WINDOWPOSCHANGING is sent and the window itself never moves, so the shadow must
        // follow the proposed place alone; with depth 5, a move to (left + 50, top + 60) expects
        // the shadow from (left + 45, top + 55).
        SendMessageA(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
        RECT shadowPlace{};
        GetWindowRect(shadow, &shadowPlace);
        RECT expected = change.expected;
        InflateRect(&expected, depth, depth);
        EXPECT_TRUE(EqualRect(&shadowPlace, &expected))
            << change.name << ": shadow at " << shadowPlace.left << "," << shadowPlace.top << " "
            << shadowPlace.right << "," << shadowPlace.bottom << ", expected " << expected.left
            << "," << expected.top << " " << expected.right << "," << expected.bottom;
    }
}

RECT ToolRect(HWND tooltip, HWND owner, UINT id) {
    TOOLINFOA tool{};
    // The version 1 size is accepted by every common-controls version, and only hwnd and uId
    // identify the tool; if the tool is not found the rectangle stays all zero.
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.hwnd = owner;
    tool.uId = id;
    SendMessageA(tooltip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool));
    return tool.rect;
}

}  // namespace vendaxo::skin::test
