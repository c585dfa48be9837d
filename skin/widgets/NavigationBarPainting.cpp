// Painting the whole navigation bar into its kept picture, copying that picture to the
// window, and the separators between items.
#include "skin/widgets/NavigationBar.h"

#include "base/GdiObjects.h"
#include "gdiplus/Wrappers.h"
#include "skin/core/DibCanvas.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/ColourGeometry.h"
#include "skin/widgets/ClientBackground.h"

namespace vendaxo::skin {
namespace {

constexpr BYTE kDarkSeparatorAlpha = 60;
constexpr BYTE kLightSeparatorAlpha = 150;
constexpr BYTE kGradientEndAlpha = 254;
constexpr BYTE kLightGradientEndAlpha = 120;
constexpr float kDarkGradientFocus = 0.3f;
constexpr float kLightGradientFocus = 0.5f;
constexpr float kGradientScale = 0.8f;
constexpr float kSeparatorInset = 4;
constexpr COLORREF kWhite = 0xFFFFFF;

struct Line {
    float x1;
    float y1;
    float x2;
    float y2;
};

// A one-pixel pen that paints a linear gradient along the line.
void DrawGradientLine(gdiplus::GraphicsWrapper& graphics, const Line& line, Argb from, Argb to,
                      float focus) {
    gdiplus::LinearGradientBrushWrapper brush;
    brush.CreateLineBrush(MakePointF(line.x1, line.y1), MakePointF(line.x2, line.y2), from, to);
    brush.SetLineLinearBlend(focus, kGradientScale);
    gdiplus::PenWrapper pen;
    pen.CreatePen2(brush, 1);
    graphics.DrawLine(pen, line.x1, line.y1, line.x2, line.y2);
}

}  // namespace

// Rebuilds the whole picture in layers: the composed client background, then the fill, the
// separators, and items 1 to the count, so later items paint over earlier ones. It then refreshes
// the background cache and copies the picture to dc, or to the window's client DC.
void NavigationBar::Repaint(HDC dc) {
    RECT client{};
    GetClientRect(window_, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    // A new pooled DC replaces the previous one on every repaint.
    memoryDc_ = ComposeClientBackground(window_);
    {
        gdiplus::GraphicsWrapper graphics;
        const DibCanvas canvas(memoryDc_.get(), graphics);
        // A background colour of 0 means no fill, so pure black cannot be used as a fill. Only the
        // low byte of the alpha is used: 255 is opaque, and 300 becomes 44.
        if (backgroundColour_ != 0) {
            gdiplus::SolidBrushWrapper brush;
            brush.CreateSolidFill(RgbToArgb(backgroundColour_, LOBYTE(backgroundAlpha_)));
            graphics.FillRectangle(brush, 0, 0, static_cast<float>(width),
                                   static_cast<float>(height));
        }
        DrawSeparators(graphics);
        for (int i = 1; i <= ItemCount(); ++i) {
            DrawItem(i, graphics, 1);
        }
    }
    BlitToBackgroundCache(window_, memoryDc_.get());
    if (dc) {
        BitBlt(dc, 0, 0, width, height, memoryDc_.get(), 0, 0, SRCCOPY);
    } else {
        const base::WindowDc windowDc = base::WindowDc::OfClient(window_);
        BitBlt(windowDc.get(), 0, 0, width, height, memoryDc_.get(), 0, 0, SRCCOPY);
    }
    SetRedrawFlag(0);
}

// Copies the picture as it is, without painting; memoryDc_ must already hold one from Repaint.
// Children are clipped only on a caller's DC.
void NavigationBar::BlitToWindow(HDC dc) {
    RECT client{};
    GetClientRect(window_, &client);
    const auto copyOnto = [&](HDC target) {
        BitBlt(target, client.left, client.top, client.right - client.left,
               client.bottom - client.top, memoryDc_.get(), client.left, client.top, SRCCOPY);
    };
    if (dc) {
        ClipChildrenFromDc(window_, dc);
        copyOnto(dc);
    } else {
        copyOnto(base::WindowDc::OfClient(window_).get());
    }
    BlitToBackgroundCache(window_, memoryDc_.get());
}

void NavigationBar::RedrawItem(int n, bool hovered) {
    gdiplus::GraphicsWrapper graphics;
    DrawItem(n, graphics, 0, hovered);
}

// A separator after item k is two one-pixel lines, dark then light. In a row bar, a box at X 0
// with width 80 gives lines at x 82 and 83, running from 4 to itemHeight_ - 4.
void NavigationBar::DrawSeparators(gdiplus::GraphicsWrapper& graphics) {
    gdiplus::PenWrapper dark;
    dark.CreatePen1(RgbToArgb(0, kDarkSeparatorAlpha), 1, Gdiplus::UnitPixel);
    gdiplus::PenWrapper light;
    light.CreatePen1(RgbToArgb(kWhite, kLightSeparatorAlpha), 1, Gdiplus::UnitPixel);
    for (int k : separators_) {
        const Gdiplus::RectF* box = IsItemNumber(k) ? BoxAt(k) : nullptr;
        if (!box) {
            continue;
        }
        Line first{};
        Line second{};
        if (orientation_ == kRowBar) {
            const float x = static_cast<float>(static_cast<int>(box->X + box->Width + 2));
            const float bottom = static_cast<float>(itemHeight_) - kSeparatorInset;
            first = {x, kSeparatorInset, x, bottom};
            second = {x + 1, kSeparatorInset, x + 1, bottom};
        } else {
            const float y = static_cast<float>(static_cast<int>(box->Y + box->Height + 2));
            const float right = static_cast<float>(itemWidth_) - kSeparatorInset;
            first = {kSeparatorInset, y, right, y};
            second = {kSeparatorInset, y + 1, right, y + 1};
        }
        // The first line runs from transparent white to the separator colour, the second from
        // transparent white to half-opaque white.
        if (separatorGradient_) {
            DrawGradientLine(graphics, first, RgbToArgb(kWhite, 0),
                             RgbToArgb(separatorGradientColour_, kGradientEndAlpha),
                             kDarkGradientFocus);
            DrawGradientLine(graphics, second, RgbToArgb(kWhite, 0),
                             RgbToArgb(kWhite, kLightGradientEndAlpha), kLightGradientFocus);
        } else {
            graphics.DrawLine(dark, first.x1, first.y1, first.x2, first.y2);
            graphics.DrawLine(light, second.x1, second.y1, second.x2, second.y2);
        }
    }
}

}  // namespace vendaxo::skin
