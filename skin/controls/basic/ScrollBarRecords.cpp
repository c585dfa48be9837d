/*
 * Finds the record holding a control's simulated scroll bar overlays and part rectangles. An edit
 * box (class Edit or RichEdit20A, in any case) uses its EditItem, and any other control uses the
 * record LinkedRecord finds through listControlItems.
 */
#include "skin/controls/basic/ScrollBarRecords.h"

#include "skin/controls/basic/ControlRecords.h"
#include "skin/core/ColourGeometry.h"

namespace vendaxo::skin {
namespace {

bool IsEditClass(HWND control) {
    const std::string name = GetClassNameText(control);
    return lstrcmpiA(name.c_str(), "Edit") == 0 || lstrcmpiA(name.c_str(), "RichEdit20A") == 0;
}

template <typename Item>
ScrollBarSlots SlotsOf(Item* item, bool isEdit) {
    // With no record the slots stay empty and test false.
    if (!item) {
        return {};
    }
    return {&item->verticalOverlay, &item->horizontalOverlay, &item->verticalParts,
            &item->horizontalParts, isEdit};
}

}  // namespace

ScrollBarSlots ScrollBarSlotsOf(HWND control) {
    if (IsEditClass(control)) {
        return SlotsOf(EditItemOf(control), true);
    }
    return SlotsOf(LinkedRecord(control, &SkinRegistryEntry::listControlItems), false);
}

}  // namespace vendaxo::skin
