#pragma once

#include <windows.h>

namespace vendaxo::skin {

// Visits the direct children of `parent` of a class (all classes for null), in z-order.
// The next child is found from the one just visited, so `visit` may subclass it.
template <typename Visit>
void ForEachChildOfClass(HWND parent, const char* className, Visit visit) {
    for (HWND child = FindWindowExA(parent, nullptr, className, nullptr); child;
         child = FindWindowExA(parent, child, className, nullptr)) {
        visit(child);
    }
}

}  // namespace vendaxo::skin
