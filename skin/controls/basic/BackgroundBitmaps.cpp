/*
 * Builds the bitmaps that stand behind controls and finds where a window sits in its parent.
 * MakeBackgroundBitmap picks one of two builders by whether the window belongs to a skinned
 * window. FilledBackground paints a white wash on a ControlCanvas and copies the canvas's pool DC
 * into a new DIB through CopyDcToBitmap. TintedWhite renders a GDI+ bitmap of the window's full
 * size instead.
 */
#include "skin/controls/basic/BackgroundBitmaps.h"

#include "skin/controls/basic/ButtonFaces.h"
#include "skin/controls/basic/ControlCanvas.h"
#include "skin/controls/basic/EditFrame.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/SkinState.h"
#include "skin/core/WindowRects.h"

#include "gdiplus/Images.h"

namespace vendaxo::skin {
namespace {

// Answers a null bitmap when the canvas cannot be made. EndDrawing runs before TakeDc, while the
// canvas still holds the DC.
base::UniqueBitmap FilledBackground(HWND window) {
    const RECT client = GetNonClientInsets(window);
    ControlCanvas canvas(window, client);
    if (!canvas) {
        return {};
    }
    paint::FillRectSolid(canvas.graphics(), 0, 0, static_cast<float>(canvas.width()),
                         static_cast<float>(canvas.height()),
                         White(static_cast<BYTE>(defaultBackgroundAlpha)));
    canvas.EndDrawing();
    return CopyDcToBitmap(canvas.TakeDc(), canvas.width(), canvas.height());
}

// Clears to opaque white, then lays themeBaseColour at alpha 30 over it; a 120x40 window gets a
// 120x40 bitmap. The graphics scope closes before the HBITMAP is taken.
base::UniqueBitmap TintedWhite(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    gdiplus::BitmapWrapper bitmap;
    bitmap.CreateEmptyBitmap(rect.right - rect.left, rect.bottom - rect.top);
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.GetImageGraphicsContext(bitmap);
        graphics.GraphicsClear(White(255));
        paint::FillRectSolid(graphics, 0, 0, static_cast<float>(rect.right - rect.left),
                             static_cast<float>(rect.bottom - rect.top),
                             RgbToArgb(themeBaseColour, 30));
    }
    // The HBITMAP is created before DisposeImage runs, and result owns it.
    base::UniqueBitmap result(bitmap.CreateHBITMAPFromBitmap());
    bitmap.DisposeImage();
    return result;
}

}  // namespace

RECT GetRectInParent(HWND window) {
    // A window that is itself a skin entry answers an all-zero rectangle.
    if (FindSkinEntry(window) >= 1) {
        return {};
    }
    return GetRectRelativeTo(GetParent(window), window);
}

base::UniqueBitmap MakeBackgroundBitmap(HWND window) {
    if (FindSkinWindowIndex(window) >= 1) {
        return FilledBackground(window);
    }
    return TintedWhite(window);
}

base::UniqueBitmap CopyDcToBitmap(PooledMemoryDc dc, int width, int height) {
    base::UniqueBitmap bitmap = CreateDib32(width, height);
    const base::UniqueDc copy(CreateCompatibleDC(nullptr));
    // If either allocation fails, the result is a null bitmap.
    if (!bitmap || !copy) {
        return {};
    }
    // The guard keeps the DIB selected into copy for the BitBlt.
    const base::SelectionGuard selection(copy.get(), bitmap.get());
    BitBlt(copy.get(), 0, 0, width, height, dc.get(), 0, 0, SRCCOPY);
    return bitmap;
}

}  // namespace vendaxo::skin
