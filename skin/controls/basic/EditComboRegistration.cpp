/*
 * Registers the edit and combo box children of a parent with a skin registry entry. Each new
 * window gets a record, in a blank slot or appended. It also gets Hw_lbID and Hw_FuID properties
 * linking it back, and a subclassed procedure whose previous procedure is stored in the record.
 * Windows already recorded are skipped. Edits also get scroll-bar overlays and colour properties;
 * combo boxes first have their selected item's text copied into their window text.
 */
#include "skin/controls/basic/BasicRegistrations.h"

#include "skin/controls/basic/ChildWindows.h"
#include "skin/controls/basic/ComboSkin.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/EditProc.h"
#include "skin/controls/basic/ScrollOverlays.h"
#include "skin/controls/basic/WindowStyleTests.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"

#include <string>

namespace vendaxo::skin {
namespace {

constexpr COLORREF kDisabledTextColour = 0x606060;

void RegisterEdit(int registryIndex, HWND edit) {
    // An index of 1 or more means the edit already has a record.
    if (FindEditItem(registryIndex, edit) >= 1) {
        return;
    }
    // Made first: creating a window may run the parent's code.
    const bool visible = IsVisibleStyle(edit);
    const HWND vertical = HasVScroll(edit) ? CreateVScrollOverlay(edit, visible) : nullptr;
    const HWND horizontal = HasHScroll(edit) ? CreateHScrollOverlay(edit, visible) : nullptr;
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    int index = 0;
    // TakeBlankOrAppend sets `index` to the record's 1-based place, which becomes Hw_lbID.
    EditItem& item = TakeBlankOrAppend(entry->editItems, index);
    item.window = edit;
    item.verticalOverlay = vertical;
    item.horizontalOverlay = horizontal;
    WriteProp(edit, prop::kHwLbId, index);
    WriteProp(edit, prop::kHwFuId, registryIndex);
    WriteProp(edit, prop::kKjZtys, 0);
    WriteProp(edit, prop::kKjJzzts, kDisabledTextColour);
    SubclassWindow(edit, &EditProc);
    // Read after SubclassWindow, so the record holds the procedure that ComboProc and EditProc
    // pass messages on to.
    item.previousProc = PreviousProcedure(edit);
}

bool ListGivesItemData(HWND combo) {
    // Owner-drawn lists without CBS_HASSTRINGS hold item data, not strings.
    const LONG style = GetWindowLongA(combo, GWL_STYLE);
    return (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0 &&
           (style & CBS_HASSTRINGS) == 0;
}

// The selected item's text becomes the combo box's window text. A list that holds item
// data instead of texts, or an item without a length, leaves the text alone.
void CopySelectedText(HWND combo) {
    // CB_GETCURSEL answers CB_ERR, which is negative, when nothing is selected.
    const LRESULT selected = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (selected < 0 || ListGivesItemData(combo)) {
        return;
    }
    const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(selected), 0);
    if (length < 0) {
        return;
    }
    // One byte extra for the terminator; a length of 5 gets a 6-byte buffer.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(selected),
                 reinterpret_cast<LPARAM>(text.data()));
    // Sent before this function subclasses the combo box.
    SendMessageA(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void RegisterCombo(int registryIndex, HWND combo) {
    if (FindComboItem(registryIndex, combo) >= 1) {
        return;
    }
    CopySelectedText(combo);
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    int index = 0;
    ComboItem& item = TakeBlankOrAppend(entry->comboItems, index);
    item.window = combo;
    WriteProp(combo, prop::kHwLbId, index);
    WriteProp(combo, prop::kHwFuId, registryIndex);
    SubclassWindow(combo, &ComboProc);
    item.previousProc = PreviousProcedure(combo);
}

}  // namespace

void SkinEditsAndCombos(int registryIndex, HWND parent) {
    // Nothing is done while child skinning is off or the entry is missing. Only direct children
    // are visited, so an edit inside a combo box is not registered here.
    if (childSkinningEnabled == 0 || !SkinEntryAt(registryIndex)) {
        return;
    }
    ForEachChildOfClass(parent, "Edit", [&](HWND edit) { RegisterEdit(registryIndex, edit); });
    ForEachChildOfClass(parent, "ComboBox",
                        [&](HWND combo) { RegisterCombo(registryIndex, combo); });
}

}  // namespace vendaxo::skin
