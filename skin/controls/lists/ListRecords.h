#pragma once

// Finding a control's record through its window properties, and taking a record for a
// control being registered. A property that names no record, or a record of another
// window, finds nothing: the caller then changes nothing and passes the message on.

#include "skin/controls/basic/ChildWindows.h"
#include "skin/core/SkinRecords.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/WindowProps.h"

#include <windows.h>

namespace vendaxo::skin {

template <typename Item>
using RecordList = OneBasedList<Item> SkinRegistryEntry::*;

template <typename Item>
struct RecordRef {
    SkinRegistryEntry* entry = nullptr;
    Item* item = nullptr;
    int owner = 0;  // registry index
    int index = 0;  // index in the kind's list

    explicit operator bool() const { return item != nullptr; }
};

// The record at (registry index, list index); empty when either is out of range.
template <typename Item>
RecordRef<Item> RecordAt(int owner, int index, RecordList<Item> list) {
    SkinRegistryEntry* entry = SkinEntryAt(owner);
    Item* item = entry ? (entry->*list).At(index) : nullptr;
    if (!item) {
        return {};
    }
    return {entry, item, owner, index};
}

// Where a control keeps its links: Hw_ for most kinds, Kj_ for generic controls.
struct RecordLinks {
    const char* owner;
    const char* index;
};
inline constexpr RecordLinks kSkinLinks{prop::kHwFuId, prop::kHwLbId};
inline constexpr RecordLinks kGenericLinks{prop::kKjFuId, prop::kKjLbId};

// The window's own record, named by its properties.
template <typename Item>
RecordRef<Item> OwnRecord(HWND window, RecordList<Item> list, RecordLinks links = kSkinLinks) {
    RecordRef<Item> ref =
        RecordAt(ReadNumberProp(window, links.owner), ReadNumberProp(window, links.index), list);
    if (!ref || ref.item->window != window) {
        return {};
    }
    return ref;
}

template <typename Item>
bool IsListed(const OneBasedList<Item>& list, HWND window) {
    return list.FindIndex([window](const Item& item) { return item.window == window; }) >= 1;
}

// A record for a control being registered, by the list rule, with its window set;
// nullptr when the control is listed already (a window is never subclassed twice).
template <typename Item>
Item* TakeRecordFor(OneBasedList<Item>& list, HWND window, int& index) {
    if (IsListed(list, window)) {
        return nullptr;
    }
    Item& item = TakeBlankOrAppend(list, index);
    item.window = window;
    return &item;
}

// Installs the kind's procedure and links the control to its record (Hw_lbID, Hw_FuID;
// the previous procedure goes into Hw_hProc). Returns the previous procedure.
WNDPROC LinkSkinnedControl(HWND control, WNDPROC procedure, int registryIndex, int listIndex,
                           RecordLinks links = kSkinLinks,
                           const char* previousProperty = prop::kHwHProc);

}  // namespace vendaxo::skin
