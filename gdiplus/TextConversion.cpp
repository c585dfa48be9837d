/*
 * Converts between the ANSI code page and UTF-16, and between GUIDs and their braced text, for the
 * wrappers' string-taking calls.
 */
#include "gdiplus/WrapperBase.h"

#include <objbase.h>

namespace vendaxo::gdiplus {

std::wstring TextToUtf16(const std::string& text) {
    // With length -1 the count includes the terminator: "abc" gives 4, the buffer holds 4 units, 3
    // are written and the trailing zero is cut below; an empty text still gets one unit, so the
    // resize never goes below zero.
    const int units = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring converted(static_cast<std::size_t>(units > 0 ? units : 1), L'\0');
    if (!text.empty()) {
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), converted.data(),
                            units);
    }
    // The buffer counted the terminator; the string keeps its own.
    converted.resize(converted.size() - 1);
    return converted;
}

// The ANSI code page, like TextToUtf16, so that the two are each other's inverse.
std::string Utf16ToText(const wchar_t* text) {
    if (!text) {
        return {};
    }
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) {
        return {};
    }
    std::string converted(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, converted.data(), bytes, nullptr, nullptr);
    // Cuts at the first zero, which is the terminator the count included.
    converted.resize(converted.find('\0'));
    return converted;
}

std::string GuidToText(const GUID& guid) {
    wchar_t buffer[39] = {};
    StringFromGUID2(guid, buffer, 39);
    return Utf16ToText(buffer);
}

GUID TextToGuid(const std::string& text) {
    GUID guid{};
    std::wstring wide = TextToUtf16(text);
    // Any failed parse yields the all-zero GUID, whatever CLSIDFromString wrote into it.
    if (FAILED(CLSIDFromString(wide.data(), &guid))) {
        guid = GUID{};
    }
    return guid;
}

}  // namespace vendaxo::gdiplus
