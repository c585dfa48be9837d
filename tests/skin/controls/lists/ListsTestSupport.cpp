/*
 * Provides the list-control tests with their shared fixture and helpers. SetUp loads the
 * common-control classes and creates a SkinnedHost at a fixed screen place, and TearDown destroys
 * the host before the base fixture's own teardown. The helpers read a window's procedure and
 * numeric property, and move a window's rectangle into the host's window coordinates. They also
 * create plain windows that fill themselves with a colour given at creation, and build opaque 16 x
 * 16 icons from a colour function.
 */
#include "tests/skin/controls/lists/ListsTestSupport.h"

#include "base/GdiObjects.h"
#include "skin/core/WindowProps.h"

#include <commctrl.h>

#include <cstdint>
#include <vector>

namespace vendaxo::skin::test {
namespace {

// Registered on first use by CreateColourWindow and reused after that.
constexpr char kColourWindowClass[] = "ListsTestColourWindow";

LRESULT CALLBACK ColourWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The colour arrives as the creation parameter and is kept in GWLP_USERDATA for WM_PAINT to
    // read. The message then falls through to DefWindowProcA so creation goes on.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (message == WM_PAINT) {
        const base::PaintDc paint(window);
        RECT client{};
        GetClientRect(window, &client);
        const base::UniqueBrush brush(
            CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrA(window, GWLP_USERDATA))));
        FillRect(paint.get(), &client, brush.get());
        // Returns without DefWindowProcA, so the fill is the whole paint.
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void ListsTest::SetUp() {
    SkinModuleTest::SetUp();
    // Loads the control classes the list tests create (list views, trees, trackbars, progress
    // bars, up-downs, toolbars, tabs, headers), before any test adds one.
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_WIN95_CLASSES | ICC_DATE_CLASSES |
                                                ICC_INTERNET_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&init);
    host_ = std::make_unique<SkinnedHost>(kHostX, kHostY);
}

void ListsTest::TearDown() {
    // The host and its children go first, while the base fixture's state is still there.
    host_.reset();
    SkinModuleTest::TearDown();
}

WNDPROC ProcedureOf(HWND window) {
    // After skinning this is the procedure that skinning installed, so tests can compare it.
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

int PropOf(HWND window, const char* name) {
    return ReadNumberProp(window, name);
}

// Subtracts the host's window origin from the window's screen rectangle. For example, a host at
// (620, 590) and a window at (650, 600) give a place whose left is 30 and top is 10.
RECT PlaceInHost(HWND host, HWND window) {
    RECT origin{};
    RECT place{};
    GetWindowRect(host, &origin);
    GetWindowRect(window, &place);
    OffsetRect(&place, -origin.left, -origin.top);
    return place;
}

HWND CreateColourWindow(HWND parent, int x, int y, int width, int height, COLORREF colour,
                        DWORD exStyle) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    // GetClassInfoExA fails only while the class is unregistered, so registration happens once per
    // process.
    if (!GetClassInfoExA(GetModuleHandleA(nullptr), kColourWindowClass, &windowClass)) {
        windowClass.lpfnWndProc = &ColourWindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kColourWindowClass;
        RegisterClassExA(&windowClass);
    }
    return CreateWindowExA(exStyle, kColourWindowClass, "", WS_CHILD | WS_VISIBLE, x, y, width,
                           height, parent, nullptr, GetModuleHandleA(nullptr),
                           reinterpret_cast<void*>(static_cast<LONG_PTR>(colour)));
}

HICON MakeIcon(COLORREF (*colourAt)(int x, int y)) {
    constexpr int kSize = 16;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kSize;
    // A negative height makes the DIB top-down, so row y = 0 is the top and pixels[y * 16 + x] is
    // the pixel at (x, y).
    info.bmiHeader.biHeight = -kSize;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const COLORREF c = colourAt(x, y);
            // COLORREF keeps red in its low byte, but a 32-bit DIB pixel is laid out 0xAARRGGBB,
            // so the channels are moved and the alpha is set to 0xFF. RGB(200, 30, 30) becomes
            // 0xFFC81E1E.
            pixels[y * kSize + x] =
                0xFF000000u | GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
        }
    }
    // 16 x 16 one-bit pixels take 32 bytes, and each 16-pixel row is 2 bytes, which is
    // word-aligned as CreateBitmap needs. All zero bits make the AND mask keep every pixel opaque.
    const std::vector<BYTE> maskBits(kSize * kSize / 8, 0);
    const HBITMAP mask = CreateBitmap(kSize, kSize, 1, 1, maskBits.data());
    ICONINFO iconInfo{};
    iconInfo.fIcon = TRUE;
    iconInfo.hbmColor = colour;
    iconInfo.hbmMask = mask;
    const HICON icon = CreateIconIndirect(&iconInfo);
    // CreateIconIndirect makes its own copies of both bitmaps, so they are deleted here and the
    // caller owns only the icon.
    DeleteObject(colour);
    DeleteObject(mask);
    return icon;
}

}  // namespace vendaxo::skin::test
