#pragma once

// Colour conversions, word splitting and the small records every painter uses.

#include <windows.h>

#include <gdiplus.h>

#include <cstdint>
#include <string>

namespace vendaxo::skin {

using Argb = std::uint32_t;

// 0x00BBGGRR with alpha A becomes 0xAARRGGBB; the colour's own top byte is ignored.
constexpr Argb RgbToArgb(COLORREF colour, BYTE alpha = 255) {
    return static_cast<Argb>(alpha) << 24 | (colour & 0xFF) << 16 | (colour & 0xFF00) |
           (colour >> 16 & 0xFF);
}

// 0xAARRGGBB becomes 0x00BBGGRR; the alpha goes to `alpha`.
constexpr COLORREF ArgbToRgb(Argb argb, BYTE& alpha) {
    alpha = static_cast<BYTE>(argb >> 24);
    return (argb & 0xFF) << 16 | (argb & 0xFF00) | (argb >> 16 & 0xFF);
}

constexpr int LowWord(std::int32_t value) {
    return static_cast<int>(static_cast<std::uint32_t>(value) & 0xFFFF);
}

// The high half with the sign kept (-32768 to 32767).
constexpr int HighWord(std::int32_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(value) >> 16);
}

constexpr RECT MakeRect(int left, int top, int right, int bottom) {
    return RECT{left, top, right, bottom};
}

inline Gdiplus::RectF MakeRectF(float x, float y, float width = 0, float height = 0) {
    return Gdiplus::RectF(x, y, width, height);
}

inline Gdiplus::PointF MakePointF(float x, float y) {
    return Gdiplus::PointF(x, y);
}

// The window's class name (at most 255 characters); empty for no window.
std::string GetClassNameText(HWND window);

}  // namespace vendaxo::skin
