#pragma once

// What the list-control tests share: a skinned host (frame picture and cache in known
// colours) with the common controls loaded, and small readers of records and pixels.

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "skin/core/SkinRecords.h"
#include "tests/skin/controls/basic/BasicTestSupport.h"

namespace vendaxo::skin::test {

// Where the hosts stand on the screen: away from the basic controls' tests, which
// run beside these and ask the screen which window lies at a point.
inline constexpr int kHostX = 620;
inline constexpr int kHostY = 590;

class ListsTest : public SkinModuleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    int Index() const { return host_->index(); }
    SkinRegistryEntry& Entry() const { return host_->entry(); }
    HWND Host() const { return host_->hwnd(); }
    HWND Add(const char* className, DWORD style, int x, int y, int width, int height,
             const char* text = "", DWORD exStyle = 0, HWND parent = nullptr) {
        return host_->AddChild(className, style, x, y, width, height, text, exStyle, parent);
    }

    std::unique_ptr<SkinnedHost> host_;
};

WNDPROC ProcedureOf(HWND window);
int PropOf(HWND window, const char* name);
// The window's rectangle in the host's window coordinates.
RECT PlaceInHost(HWND host, HWND window);

// A window class whose windows fill their client area with the colour given at creation
// (the lpParam), standing for a control that paints itself.
HWND CreateColourWindow(HWND parent, int x, int y, int width, int height, COLORREF colour,
                        DWORD exStyle = 0);

// A 16 x 16 icon of 32-bit pixels, opaque, from a function of (x, y).
HICON MakeIcon(COLORREF (*colourAt)(int x, int y));

}  // namespace vendaxo::skin::test
