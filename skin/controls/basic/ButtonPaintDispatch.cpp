/*
 * Paints one skinned button on its client DC with the painter chosen by the kind in its record. A
 * hover repaint adds kHotState to the caller's state bits. A window with no record paints nothing,
 * and so does a kind outside the five cases, such as kPictureButton.
 */
#include "skin/controls/basic/ButtonStates.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/ImageButtonPainters.h"
#include "skin/controls/basic/PushButtonPainters.h"
#include "skin/controls/basic/ToggleButtonPainters.h"

#include "base/GdiObjects.h"

namespace vendaxo::skin {

void PaintSkinnedButton(HWND window, int state, bool hover) {
    const ButtonItem* item = ButtonItemOf(window);
    if (!item) {
        return;
    }
    if (hover) {
        state |= kHotState;
    }
    // The client DC is taken before the switch and released when dc leaves scope, even for kinds
    // that have no painter.
    const base::WindowDc dc = base::WindowDc::OfClient(window);
    RECT rect{};
    GetClientRect(window, &rect);
    switch (item->kind) {
        case kGradientButton:
            PaintGradientButton(window, dc.get(), state, rect);
            break;
        case kThemeButton:
            PaintThemeButton(window, dc.get(), state, rect);
            break;
        // Radio buttons and check boxes get only the window and state, not this DC or rectangle.
        case kRadioButton:
            PaintRadioButton(window, state);
            break;
        case kCheckBox:
            PaintCheckBox(window, state);
            break;
        case kImageButton:
            PaintImageButton(window, dc.get(), state, rect);
            break;
        default:
            break;
    }
}

}  // namespace vendaxo::skin
