/*
 * Builds and frees a list box's background brush. Each colour answer frees the previous brush and
 * any kept bitmap, makes a pattern brush from a fresh background bitmap and records it in Kj_dxjb.
 */
#include "skin/controls/lists/ListBoxBrush.h"

#include "base/GdiObjects.h"
#include "skin/controls/basic/BackgroundBitmaps.h"
#include "skin/core/WindowProps.h"

namespace vendaxo::skin {
namespace {

// The handle is released when `held` goes out of scope. The property is removed only when a handle
// was set.
void FreeHeldObject(HWND window, const char* property) {
    const base::UniqueGdiObject held(ReadHandleProp<HGDIOBJ>(window, property));
    if (held) {
        RemoveSkinProp(window, property);
    }
}

}  // namespace

HBRUSH AnswerListBoxColour(HDC dc, HWND listBox) {
    SetTextColor(dc, static_cast<COLORREF>(ReadNumberProp(listBox, prop::kKjZtys)));
    SetBkMode(dc, TRANSPARENT);
    FreeListBoxBrush(listBox);
    // The brush keeps a copy of the bitmap's pixels.
    const base::UniqueBitmap bitmap = MakeBackgroundBitmap(listBox);
    base::UniqueBrush brush(bitmap ? CreatePatternBrush(bitmap.get()) : nullptr);
    WriteHandleProp(listBox, prop::kKjDxjb, brush.get());
    // The property keeps ownership of the brush until the next answer or FreeListBoxBrush, so the
    // handle is released from the local holder here.
    return brush.release();
}

void FreeListBoxBrush(HWND listBox) {
    FreeHeldObject(listBox, prop::kKjDxjb);
    FreeHeldObject(listBox, prop::kKjWtjb);
}

}  // namespace vendaxo::skin
