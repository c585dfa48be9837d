#include "skin/controls/basic/WindowFontInfo.h"

#include "skin/core/GlowText.h"

#include "base/GdiObjects.h"
#include "gdiplus/Text.h"

#include <cmath>

namespace vendaxo::skin {
namespace {

constexpr float kZeroSize = 1e-7f;

// A text buffer of `length` characters and its terminator, cut to what was copied.
template <typename Copy>
std::string ReadText(LRESULT length, Copy copy) {
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT copied = copy(text.data(), static_cast<int>(length) + 1);
    text.resize(copied > 0 && copied <= length ? static_cast<size_t>(copied) : 0);
    return text;
}

}  // namespace

WindowFontInfo GetWindowFontInfo(HWND window) {
    WindowFontInfo info{kDefaultFontName, kDefaultFontSize, 0};
    const auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    if (!font) {
        return info;
    }
    // Any screen-compatible DC measures the font alike; a window's own DC costs the
    // window manager a round trip.
    const base::UniqueDc dc(CreateCompatibleDC(nullptr));
    gdiplus::FontWrapper gdiplusFont;
    gdiplusFont.CreateFontFromHfont(dc.get(), font);
    const float size = gdiplusFont.GetFontSize();
    info.size = std::fabs(size) <= kZeroSize ? kDefaultFontSize : static_cast<int>(size);
    info.style = gdiplusFont.GetFontStyle();
    gdiplus::FontFamilyWrapper family;
    gdiplusFont.GetFamily(family);
    if (std::string name = family.GetFamilyName(); !name.empty()) {
        info.name = std::move(name);
    }
    family.DeleteFontFamily();
    return info;
}

std::string ReadWindowText(HWND window) {
    return ReadText(GetWindowTextLengthA(window), [window](char* buffer, int size) {
        return static_cast<LRESULT>(GetWindowTextA(window, buffer, size));
    });
}

std::string ReadControlText(HWND window) {
    std::string text = ReadWindowText(window);
    if (text.empty()) {
        text = ReadText(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0),
                        [window](char* buffer, int size) {
                            return SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size),
                                                reinterpret_cast<LPARAM>(buffer));
                        });
    }
    return text;
}

}  // namespace vendaxo::skin
