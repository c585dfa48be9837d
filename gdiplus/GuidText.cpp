/*
 * Converts GUIDs to and from their braced text form, passing through UTF-16 for the COM calls.
 */
#include "gdiplus/WrapperBase.h"

#include <objbase.h>

namespace vendaxo::gdiplus {

std::string GuidToText(const GUID& guid) {
    // Room for the 38 characters of braced GUID text plus the terminator.
    wchar_t buffer[39] = {};
    StringFromGUID2(guid, buffer, 39);
    return base::Utf16ToText(buffer);
}

GUID TextToGuid(const std::string& text) {
    GUID guid{};
    std::wstring wide = base::TextToUtf16(text);
    if (FAILED(CLSIDFromString(wide.data(), &guid))) {
        guid = GUID{};
    }
    return guid;
}

}  // namespace vendaxo::gdiplus
