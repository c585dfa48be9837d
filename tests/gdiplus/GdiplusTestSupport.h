#pragma once

#include "base/GdiObjects.h"
#include "gdiplus/Wrappers.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/GdiplusSession.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vendaxo::gdiplus::test {

using vendaxo::test::ArgbNear;
using vendaxo::test::GdiplusTest;

// A 32-bit ARGB bitmap cleared to `background`, with a Graphics drawing into it.
struct Canvas {
    Canvas(int width, int height, ARGB background = 0xFFFFFFFF) {
        EXPECT_TRUE(bitmap.CreateEmptyBitmap(width, height));
        EXPECT_TRUE(graphics.GetImageGraphicsContext(bitmap));
        EXPECT_TRUE(graphics.GraphicsClear(background));
    }
    // Flushes the drawing and reads one pixel.
    std::uint32_t At(int x, int y) {
        graphics.Flush(Gdiplus::FlushIntentionSync);
        return bitmap.BitmapGetPixel(x, y);
    }

    BitmapWrapper bitmap;
    GraphicsWrapper graphics;
};

// Marks lastGdiplusStatus with a value no wrapper call in these tests produces.
inline void MarkStatus() {
    lastGdiplusStatus = Gdiplus::ProfileNotFound;
}

}  // namespace vendaxo::gdiplus::test
