/*
 * Scans the shared control table, whose records are numbered from 1, for a free record or for a
 * live one bound to a window.
 */
#include "skin/widgets/ControlRecords.h"

#include "skin/core/SkinGlobals.h"

namespace vendaxo::skin {

int FindFreeControlRecord() {
    return controlTable.FindIndex(
        [](const ControlTableRecord& record) { return record.free != 0; });
}

bool IsHeldByAnotherControl(HWND window, int ownIndex) {
    // Indexes run from 1 to Count inclusive. An ownIndex of 0 matches no record, so a control that
    // is not attached checks them all.
    for (int index = 1; index <= controlTable.Count(); ++index) {
        const ControlTableRecord& record = *controlTable.At(index);
        if (index != ownIndex && record.free == 0 && record.window == window) {
            return true;
        }
    }
    return false;
}

}  // namespace vendaxo::skin
