/*
 * Support for the basic-control skin tests: a popup host window of one shared class, a recorder
 * that subclasses a window, fixtures that start and stop the skin module, and pixel helpers.
 * Window procedures take no object pointer, so hosts and recorders are found from the window
 * handle through two function-local static maps. A skinned host registers its window and fills its
 * registry entry's frame and background-cache DCs with solid colours. index(), entry() and
 * cacheDc() look that entry up again on every call. HostedSkinTest builds its host after the
 * module starts and destroys it before the module stops.
 */
#include "tests/skin/controls/basic/BasicTestSupport.h"

#include "gdiplus/Graphics.h"
#include "gdiplus/Images.h"
#include "skin/controls/basic/OwnerDraw.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/SkinStartup.h"
#include "skin/core/SkinState.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/core/SkinTestSupport.h"

#include <cstdlib>
#include <map>

namespace vendaxo::skin::test {
namespace {

constexpr char kHostClass[] = "BasicSkinTestHost";

std::map<HWND, MessageRecorder*>& Recorders() {
    static std::map<HWND, MessageRecorder*> recorders;
    return recorders;
}

std::map<HWND, SkinnedHost*>& Hosts() {
    static std::map<HWND, SkinnedHost*> hosts;
    return hosts;
}

// Registers the class only once per process. When it already exists, the given procedure is
// ignored.
void RegisterHostClass(WNDPROC procedure) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    if (GetClassInfoExA(GetModuleHandleA(nullptr), kHostClass, &windowClass)) {
        return;
    }
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // The Win32 rule for a system-colour background: the colour index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kHostClass;
    RegisterClassExA(&windowClass);
}

}  // namespace

// Fills the whole rectangle and deletes the brush once it has been used.
PooledMemoryDc FilledPoolDc(int width, int height, COLORREF colour) {
    PooledMemoryDc dc = CreateMemoryDcForRect({0, 0, width, height});
    const HBRUSH brush = CreateSolidBrush(colour);
    const RECT all{0, 0, width, height};
    FillRect(dc.get(), &all, brush);
    DeleteObject(brush);
    return dc;
}

SkinnedHost::SkinnedHost(int x, int y, int width, int height, bool skinned)
    : width_(width), height_(height) {
    RegisterHostClass(&SkinnedHost::HostProc);
    window_ = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kHostClass, "host",
                              WS_POPUP | WS_CLIPCHILDREN, x, y, width, height, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    // Entered in the map before the window is shown, so HostProc can count for this object from
    // then on.
    Hosts()[window_] = this;
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    if (!skinned) {
        return;
    }
    RegisterPlainWindow(window_);
    // The frame DC and the background-cache DC are filled with kFrameColour and kCacheMarker, and
    // the rendered client size is set to match the window size.
    entry().frameDc = FilledPoolDc(width, height, kFrameColour);
    entry().backgroundCacheDc = FilledPoolDc(width, height, kCacheMarker);
    entry().renderedClientWidth = width;
    entry().renderedClientHeight = height;
}

SkinnedHost::~SkinnedHost() {
    // Removed from the map first, so HostProc stops counting for this object while the window is
    // destroyed.
    Hosts().erase(window_);
    DestroyWindow(window_);
}

int SkinnedHost::index() const {
    return FindSkinEntry(window_);
}

// Dereferences the looked-up entry without a check, so it needs a host built with skinned true.
SkinRegistryEntry& SkinnedHost::entry() const {
    return *SkinEntryAt(index());
}

HWND SkinnedHost::AddChild(const char* className, DWORD style, int x, int y, int width, int height,
                           const char* text, DWORD exStyle, HWND parent, bool visible) {
    // A null parent means the host window. visible decides whether WS_VISIBLE is added.
    return CreateWindowExA(exStyle, className, text, WS_CHILD | (visible ? WS_VISIBLE : 0) | style,
                           x, y, width, height, parent ? parent : window_, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

COLORREF SkinnedHost::CacheAt(int x, int y) const {
    return GetPixel(cacheDc(), x, y);
}

// Covers the full width_ by height_ area of the background cache.
void SkinnedHost::FillCache(COLORREF colour) const {
    const HBRUSH brush = CreateSolidBrush(colour);
    const RECT all{0, 0, width_, height_};
    FillRect(cacheDc(), &all, brush);
    DeleteObject(brush);
}

HDC SkinnedHost::cacheDc() const {
    return entry().backgroundCacheDc.get();
}

LRESULT CALLBACK SkinnedHost::HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DRAWITEM) {
        const DRAWITEMSTRUCT item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const auto host = Hosts().find(window);
        // An item with both properties at 1 or more is dispatched with the host window's own
        // kHwLbId and reports 1. Any other item falls through to DefWindowProcA and is counted as
        // passed on.
        if (ReadNumberProp(item.hwndItem, prop::kHwFuId) >= 1 &&
            ReadNumberProp(item.hwndItem, prop::kHwLbId) >= 1) {
            DispatchDrawItem(ReadNumberProp(window, prop::kHwLbId), item);
            if (host != Hosts().end()) {
                ++host->second->dispatched_;
            }
            return 1;
        }
        if (host != Hosts().end()) {
            ++host->second->passedOn_;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void SkinModuleTest::SetUp() {
    CreateSkinGlobals();
    // A non-zero start result ends the test during setup.
    ASSERT_EQ(StartSkinModule(), 0);
}

void SkinModuleTest::TearDown() {
    StopAllFades();
    DestroySkinGlobals();
    StopGdiplus(startupGdiplusToken, true);
}

void HostedSkinTest::SetUp() {
    SkinModuleTest::SetUp();
    const RECT place = HostPlace();
    host_ = std::make_unique<SkinnedHost>(place.left, place.top, place.right - place.left,
                                          place.bottom - place.top);
}

void HostedSkinTest::TearDown() {
    host_.reset();
    SkinModuleTest::TearDown();
}

MessageRecorder::MessageRecorder(HWND window)
    : window_(window),
      original_(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC))) {
    // The recorder is in the map before the procedure is swapped, so the first message already
    // finds it.
    Recorders()[window] = this;
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingProc));
}

MessageRecorder::~MessageRecorder() {
    // Only the map entry is removed. The window keeps RecordingProc, which then answers it through
    // DefWindowProcA.
    Recorders().erase(window_);
}

int MessageRecorder::Count(UINT message) const {
    int count = 0;
    for (UINT seen : messages_) {
        count += seen == message ? 1 : 0;
    }
    return count;
}

WNDPROC MessageRecorder::procedure() const {
    return &RecordingProc;
}

LRESULT CALLBACK MessageRecorder::RecordingProc(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
    const auto found = Recorders().find(window);
    if (found == Recorders().end()) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    // Records, then forwards to the saved procedure, so nested messages are also listed in the
    // order they arrive.
    found->second->messages_.push_back(message);
    return CallWindowProcA(found->second->original_, window, message, wParam, lParam);
}

base::Bytes SolidPicture(int width, int height, COLORREF colour) {
    gdiplus::BitmapWrapper bitmap;
    bitmap.CreateEmptyBitmap(width, height);
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.GetImageGraphicsContext(bitmap);
        // COLORREF holds red in its low byte, while the clear colour wants alpha, red, green and
        // blue from high to low. RGB(1, 2, 3) becomes 0xFF010203.
        graphics.GraphicsClear(0xFF000000u | GetRValue(colour) << 16 | GetGValue(colour) << 8 |
                               GetBValue(colour));
    }
    return bitmap.SaveImageToBytes(std::string(gdiplus::kImageFormatPng));
}

bool ColourNear(COLORREF a, COLORREF b, int tolerance) {
    // Each channel on its own must be within the tolerance.
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

COLORREF Blend(COLORREF top, int alpha, COLORREF bottom) {
    // Integer mix per channel: alpha 255 gives top and 0 gives bottom. Top 255 over bottom 0 at
    // alpha 128 gives 32640 / 255 = 128.
    const auto channel = [alpha](int t, int b) { return (t * alpha + b * (255 - alpha)) / 255; };
    return RGB(channel(GetRValue(top), GetRValue(bottom)),
               channel(GetGValue(top), GetGValue(bottom)),
               channel(GetBValue(top), GetBValue(bottom)));
}

}  // namespace vendaxo::skin::test
