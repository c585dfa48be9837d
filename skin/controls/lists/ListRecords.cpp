/*
 * Subclasses a control and writes its record's list and registry indexes into window properties,
 * where the kind's procedure reads them back on each message.
 */
#include "skin/controls/lists/ListRecords.h"

#include "skin/core/Subclass.h"

namespace vendaxo::skin {

WNDPROC LinkSkinnedControl(HWND control, WNDPROC procedure, int registryIndex, int listIndex,
                           RecordLinks links) {
    SubclassWindow(control, procedure, links.previous);
    WriteProp(control, links.index, listIndex);
    WriteProp(control, links.owner, registryIndex);
    return PreviousProcedure(control, links.previous);
}

}  // namespace vendaxo::skin
