/*
 * Reads a window's class name through the ANSI call into a fixed 256-character buffer.
 */
#include "skin/core/ColourGeometry.h"

namespace vendaxo::skin {

std::string GetClassNameText(HWND window) {
    char name[256] = {};
    const int length = GetClassNameA(window, name, 255);
    // A failed call returns 0, and so gives an empty string.
    return std::string(name, length > 0 ? static_cast<size_t>(length) : 0);
}

}  // namespace vendaxo::skin
