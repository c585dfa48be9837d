#pragma once

// The records of the controls this folder skins, found through the window
// properties Hw_FuID (registry index) and Hw_lbID (list index). A lookup answers
// nullptr when either index names no record, or names the record of another window:
// such a window is left alone and its messages pass on.

#include "skin/core/SkinRecords.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/WindowProps.h"

#include <windows.h>

namespace vendaxo::skin {

// What ButtonItem::kind holds.
enum ButtonKind {
    kThemeButton = 0,
    kGradientButton = 1,
    kImageButton = 3,
    kRadioButton = 4,
    kCheckBox = 5,
    kPictureButton = 7,
};

// What SkinRegistryEntry::hoveredChildKind holds: the kind of child painted hot last.
enum HoverKind {
    kButtonHover = 0,
    kEditHover = 1,
    kTrackbarHover = 2,
    kComboHover = 3,
    kListControlHover = 4,
    kUpDownHover = 8,
    kHeaderHover = 9,
};

// A colour word of -1 means "none"; glow colours count as given when not negative.
inline constexpr COLORREF kNoGlowColour = 0xFFFFFFFF;
inline bool IsGlowColour(COLORREF colour) {
    return static_cast<LONG>(colour) >= 0;
}

// The entry that owns a control: the one its Hw_FuID names.
inline SkinRegistryEntry* OwnerEntryOf(HWND control) {
    return SkinEntryAt(ReadNumberProp(control, prop::kHwFuId));
}

template <typename Item>
Item* LinkedRecord(HWND control, OneBasedList<Item> SkinRegistryEntry::*list) {
    SkinRegistryEntry* entry = OwnerEntryOf(control);
    if (!entry) {
        return nullptr;
    }
    Item* item = (entry->*list).At(ReadNumberProp(control, prop::kHwLbId));
    return item && item->window == control ? item : nullptr;
}

inline ButtonItem* ButtonItemOf(HWND button) {
    return LinkedRecord(button, &SkinRegistryEntry::buttonItems);
}
inline EditItem* EditItemOf(HWND edit) {
    return LinkedRecord(edit, &SkinRegistryEntry::editItems);
}
inline ComboItem* ComboItemOf(HWND combo) {
    return LinkedRecord(combo, &SkinRegistryEntry::comboItems);
}
inline LabelItem* LabelItemOf(HWND label) {
    return LinkedRecord(label, &SkinRegistryEntry::labelItems);
}

// The 1-based index of the first record of the list whose window is `window`; 0 for
// none or for a registry index that names no entry.
template <typename Item>
int FindItemByWindow(int registryIndex, OneBasedList<Item> SkinRegistryEntry::*list, HWND window) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return 0;
    }
    return (entry->*list).FindIndex([window](const Item& item) { return item.window == window; });
}

inline int FindButtonItem(int registryIndex, HWND window) {
    return FindItemByWindow(registryIndex, &SkinRegistryEntry::buttonItems, window);
}
inline int FindEditItem(int registryIndex, HWND window) {
    return FindItemByWindow(registryIndex, &SkinRegistryEntry::editItems, window);
}
inline int FindComboItem(int registryIndex, HWND window) {
    return FindItemByWindow(registryIndex, &SkinRegistryEntry::comboItems, window);
}
inline int FindLabelItem(int registryIndex, HWND window) {
    return FindItemByWindow(registryIndex, &SkinRegistryEntry::labelItems, window);
}

}  // namespace vendaxo::skin
