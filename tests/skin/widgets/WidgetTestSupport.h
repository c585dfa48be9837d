#pragma once

// What the tests of the navigation bar and the layered panel share: a skinned window
// stand-in with a flat frame picture, pictures made on the spot, routines that record
// their calls, and synchronous painting and mouse messages.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/GdiObjects.h"
#include "skin/core/ControlTable.h"
#include "skin/core/MemoryDcPool.h"
#include "tests/skin/core/PictureSupport.h"
#include "tests/skin/core/SkinTestSupport.h"
#include "tests/support/Pixels.h"

namespace vendaxo::skin::test {

using vendaxo::test::PixelAt;

// A pool DC filled with one colour.
inline PooledMemoryDc SolidPoolDc(int width, int height, COLORREF colour) {
    PooledMemoryDc dc = CreateMemoryDcForRect({0, 0, width, height});
    const base::UniqueBrush brush(CreateSolidBrush(colour));
    const RECT all{0, 0, width, height};
    FillRect(dc.get(), &all, brush.get());
    return dc;
}

// Where the test windows stand on the screen: apart from those of the other skin tests,
// which run beside these and ask the screen which window lies at a point.
inline constexpr int kHostX = 680;
inline constexpr int kHostY = 0;

// A visible borderless window registered as a skinned window, whose frame picture is
// one flat colour and which has a background cache.
class SkinnedHost {
public:
    SkinnedHost(int width, int height, COLORREF background)
        : window_(CreatePopup(kHostX, kHostY, width, height)),
          index_(RegisterPlainWindow(window_)) {
        entry().frameDc = SolidPoolDc(width, height, background);
        entry().backgroundCacheDc = SolidPoolDc(width, height, background);
        entry().renderedClientWidth = width;
        entry().renderedClientHeight = height;
    }
    ~SkinnedHost() {
        if (IsWindow(window_)) {
            DestroyWindow(window_);
        }
    }
    SkinnedHost(const SkinnedHost&) = delete;
    SkinnedHost& operator=(const SkinnedHost&) = delete;

    HWND window() const { return window_; }
    int index() const { return index_; }
    SkinRegistryEntry& entry() const { return *SkinEntryAt(index_); }

private:
    HWND window_;
    int index_;
};

// Routines the skin calls with one argument, each recording into its own log.
template <int Log>
std::vector<LONG_PTR>& RoutineCalls() {
    static std::vector<LONG_PTR> calls;
    return calls;
}

template <int Log>
LONG_PTR CALLBACK RecordCall(LONG_PTR argument) {
    RoutineCalls<Log>().push_back(argument);
    return 0;
}

template <int Log>
RoutineAddress RecordingRoutine() {
    RoutineCalls<Log>().clear();
    return reinterpret_cast<RoutineAddress>(&RecordCall<Log>);
}

inline void PaintNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

inline LPARAM PointAt(int x, int y) {
    return MAKELPARAM(x, y);
}

inline void ClickAt(HWND window, int x, int y) {
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, PointAt(x, y));
    SendMessageA(window, WM_LBUTTONUP, 0, PointAt(x, y));
}

// A solid PNG of one colour (0xAARRGGBB).
inline base::Bytes SolidPng(int width, int height, std::uint32_t argb) {
    return DrawPng(width, height, [argb](int, int) { return argb; });
}

inline int Brightness(COLORREF colour) {
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
}

inline bool ColourNear(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

}  // namespace vendaxo::skin::test
