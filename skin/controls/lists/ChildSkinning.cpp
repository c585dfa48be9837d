/*
 * Hands one registry index and one parent window to each per-kind skinning routine, always in the
 * same fixed sequence. The transparent-children pass, when asked for, runs only after every other
 * kind has been registered.
 */
#include "skin/controls/lists/ChildSkinning.h"

#include "skin/controls/basic/BasicRegistrations.h"
#include "skin/controls/lists/ListRegistrations.h"

namespace vendaxo::skin {

void SkinChildControls(int registryIndex, HWND parent, bool withTransparentChildren) {
    SkinButtons(registryIndex, parent);
    SkinCheckBoxesAndRadios(registryIndex, parent);
    SkinEditsAndCombos(registryIndex, parent);
    SkinTrackbars(registryIndex, parent);
    SkinProgressBars(registryIndex, parent);
    SkinListControls(registryIndex, parent);
    SkinUpDowns(registryIndex, parent);
    SkinHeaders(registryIndex, parent);
    SkinToolbars(registryIndex, parent);
    if (withTransparentChildren) {
        SkinTransparentChildren(registryIndex, parent);
    }
}

}  // namespace vendaxo::skin
