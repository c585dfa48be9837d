/*
 * Sends a skinned window's WM_DRAWITEM to the painter for the item. Buttons go by the kind in
 * their record, which is found through their kHwLbId property. Items of registered menus go to
 * PaintMenuItemBackground along with the owner's window.
 */
#include "skin/controls/basic/OwnerDraw.h"

#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/ImageButtonPainters.h"
#include "skin/controls/basic/MenuItems.h"
#include "skin/controls/basic/PushButtonPainters.h"
#include "skin/core/PopupMenuSkin.h"

namespace vendaxo::skin {
namespace {

void DrawButtonItem(int registryIndex, const DRAWITEMSTRUCT& item) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    const ButtonItem* button =
        entry ? entry->buttonItems.At(ReadNumberProp(item.hwndItem, prop::kHwLbId)) : nullptr;
    // A missing record, or one that belongs to another window, draws nothing.
    if (!button || button->window != item.hwndItem) {
        return;
    }
    // The whole ODS_ state set is passed to the painter.
    const int state = static_cast<int>(item.itemState);
    switch (button->kind) {
        case kGradientButton:
            PaintGradientButton(item.hwndItem, item.hDC, state, item.rcItem);
            break;
        case kThemeButton:
            PaintThemeButton(item.hwndItem, item.hDC, state, item.rcItem);
            break;
        case kImageButton:
            PaintImageButton(item.hwndItem, item.hDC, state, item.rcItem);
            break;
        default:
            // Radio buttons and check boxes paint themselves on WM_PAINT.
            break;
    }
}

}  // namespace

void DispatchDrawItem(int registryIndex, const DRAWITEMSTRUCT& item) {
    switch (item.CtlType) {
        case ODT_BUTTON:
            DrawButtonItem(registryIndex, item);
            break;
        case ODT_MENU:
            // Only a positive answer from FindSkinnedMenu counts as registered.
            if (FindSkinnedMenu(reinterpret_cast<HMENU>(item.hwndItem)) > 0) {
                if (const SkinRegistryEntry* entry = SkinEntryAt(registryIndex)) {
                    PaintMenuItemBackground(entry->window, item);
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace vendaxo::skin
