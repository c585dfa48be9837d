#include "skin/controls/lists/ListRecords.h"

#include "skin/core/Subclass.h"

namespace vendaxo::skin {

WNDPROC LinkSkinnedControl(HWND control, WNDPROC procedure, int registryIndex, int listIndex,
                           RecordLinks links, const char* previousProperty) {
    SubclassWindow(control, procedure, previousProperty);
    WriteProp(control, links.index, listIndex);
    WriteProp(control, links.owner, registryIndex);
    return PreviousProcedure(control, previousProperty);
}

}  // namespace vendaxo::skin
