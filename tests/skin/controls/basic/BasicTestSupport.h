#pragma once

// Stand-ins for the frame and container skins that the basic controls rest on: a
// skinned top-level window whose frame picture and background cache are painted in
// known colours and whose procedure hands WM_DRAWITEM to the owner-draw dispatch, and
// a recorder of what reaches a control's own procedure.

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Text.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/SkinRecords.h"
#include "tests/support/GdiplusSession.h"

namespace vendaxo::skin::test {

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kFrameColour = RGB(40, 90, 140);
inline constexpr COLORREF kCacheMarker = RGB(250, 0, 5);

// A pool DC of the given size filled with one colour.
PooledMemoryDc FilledPoolDc(int width, int height, COLORREF colour);

// A borderless popup at a screen position, registered in the skin's registry, with its
// frame picture in kFrameColour and its background cache in kCacheMarker. An unskinned
// one is the same window left out of the registry, to compare with.
class SkinnedHost {
public:
    SkinnedHost(int x = 40, int y = 40, int width = 640, int height = 420, bool skinned = true);
    ~SkinnedHost();
    SkinnedHost(const SkinnedHost&) = delete;
    SkinnedHost& operator=(const SkinnedHost&) = delete;

    HWND hwnd() const { return window_; }
    int index() const;
    SkinRegistryEntry& entry() const;

    // A child control (of the host, or of `parent`), visible unless the style says
    // otherwise through `visible`.
    HWND AddChild(const char* className, DWORD style, int x, int y, int width, int height,
                  const char* text = "", DWORD exStyle = 0, HWND parent = nullptr,
                  bool visible = true);

    // The background cache, in the host's window coordinates.
    COLORREF CacheAt(int x, int y) const;
    void FillCache(COLORREF colour) const;
    HDC cacheDc() const;

    // WM_DRAWITEM messages handed to the dispatch, and those passed on.
    int dispatchedDrawItems() const { return dispatched_; }
    int passedOnDrawItems() const { return passedOn_; }

private:
    static LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    int width_;
    int height_;
    int dispatched_ = 0;
    int passedOn_ = 0;
};

// Skin globals, the skin start-up and GDI+ for each test.
class SkinModuleTest : public vendaxo::test::GdiplusTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The same with one skinned host, made once the skin has started. Test programs run side
// by side on one screen: each keeps its hosts where the others' windows do not lie, so
// that none covers another's (covered windows paint and count differently).
class HostedSkinTest : public SkinModuleTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The host's window rectangle on the screen.
    virtual RECT HostPlace() const { return {40, 40, 680, 460}; }

    std::unique_ptr<SkinnedHost> host_;
};

// Records the messages that reach a window's own procedure (the one the skin passes
// on to), installed before the skin subclasses the window.
class MessageRecorder {
public:
    explicit MessageRecorder(HWND window);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    int Count(UINT message) const;
    void Clear() { messages_.clear(); }
    WNDPROC procedure() const;

private:
    static LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_;
    WNDPROC original_;
    std::vector<UINT> messages_;
};

// A PNG of one opaque colour.
base::Bytes SolidPicture(int width, int height, COLORREF colour);

// The bounding box of the pixels of `dc` inside `area` that `match` accepts; empty
// when none does.
template <typename Match>
RECT BoundsOf(HDC dc, const RECT& area, Match match) {
    RECT bounds{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (match(GetPixel(dc, x, y))) {
                bounds.left = x < bounds.left ? x : bounds.left;
                bounds.top = y < bounds.top ? y : bounds.top;
                bounds.right = x + 1 > bounds.right ? x + 1 : bounds.right;
                bounds.bottom = y + 1 > bounds.bottom ? y + 1 : bounds.bottom;
            }
        }
    }
    if (bounds.left >= bounds.right) {
        return {};
    }
    return bounds;
}

inline LONG StyleOf(HWND window) {
    return GetWindowLongA(window, GWL_STYLE);
}

// Whether two colours differ by at most `tolerance` in every channel.
bool ColourNear(COLORREF a, COLORREF b, int tolerance);
// `top` at `alpha` over `bottom`.
COLORREF Blend(COLORREF top, int alpha, COLORREF bottom);

}  // namespace vendaxo::skin::test
