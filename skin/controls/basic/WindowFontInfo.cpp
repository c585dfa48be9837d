#include "skin/controls/basic/WindowFontInfo.h"

#include "skin/core/GlowText.h"

#include "base/GdiObjects.h"
#include "gdiplus/Text.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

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

// The font as GDI+ reads it.
WindowFontInfo ReadFontInfo(HFONT font) {
    WindowFontInfo info{kDefaultFontName, kDefaultFontSize, 0};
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

// The bytes after a face name's end are not part of the description.
bool SameFont(const LOGFONTA& a, const LOGFONTA& b) {
    return std::memcmp(&a, &b, offsetof(LOGFONTA, lfFaceName)) == 0 &&
           std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

// What GDI+ read of fonts met before, by their description: equal descriptions make
// equal fonts, whatever their handles (a handle value can name another font later).
class FontInfoMemo {
public:
    std::optional<WindowFontInfo> Find(const LOGFONTA& description) const {
        const std::lock_guard<std::mutex> guard(lock_);
        for (const Known& known : fonts_) {
            if (SameFont(known.description, description)) {
                return known.info;
            }
        }
        return std::nullopt;
    }

    void Keep(const LOGFONTA& description, const WindowFontInfo& info) {
        const std::lock_guard<std::mutex> guard(lock_);
        if (fonts_.size() == kCapacity) {
            fonts_.erase(fonts_.begin());
        }
        fonts_.push_back({description, info});
    }

private:
    static constexpr std::size_t kCapacity = 32;
    struct Known {
        LOGFONTA description;
        WindowFontInfo info;
    };
    mutable std::mutex lock_;
    std::vector<Known> fonts_;
};

}  // namespace

WindowFontInfo GetWindowFontInfo(HWND window) {
    const auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    LOGFONTA description{};
    if (!font || GetObjectA(font, sizeof(description), &description) != sizeof(description)) {
        return {kDefaultFontName, kDefaultFontSize, 0};
    }
    // Most controls share a few fonts, and GDI+ takes a font family apart for each.
    static FontInfoMemo memo;
    if (std::optional<WindowFontInfo> known = memo.Find(description)) {
        return *known;
    }
    WindowFontInfo info = ReadFontInfo(font);
    memo.Keep(description, info);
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
