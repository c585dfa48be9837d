#pragma once

// Finding a control's record through its window properties, and taking a record for a
// control being registered. A property that names no record, or a record of another
// window, finds nothing: the caller then changes nothing and passes the message on.

#include "skin/controls/basic/ChildWindows.h"
#include "skin/core/SkinRecords.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/SkinState.h"
#include "skin/core/WindowProps.h"

#include <windows.h>

#include <array>

namespace vendaxo::skin {

template <typename Item>
using RecordList = OneBasedList<Item> SkinRegistryEntry::*;

template <typename Item>
struct RecordRef {
    SkinRegistryEntry* entry = nullptr;
    Item* item = nullptr;
    int owner = 0;  // registry index
    int index = 0;  // index in the kind's list
    // The window's previous procedure, read together with the links by OwnRecord.
    WNDPROC previous = nullptr;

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

// Where a control keeps its links and its previous procedure: Hw_ for most kinds, Kj_
// for generic controls.
struct RecordLinks {
    const char* owner;
    const char* index;
    const char* previous;
};
inline constexpr RecordLinks kSkinLinks{prop::kHwFuId, prop::kHwLbId, prop::kHwHProc};
inline constexpr RecordLinks kGenericLinks{prop::kKjFuId, prop::kKjLbId, prop::kKjHProc};

// The record that the links (owner, index, previous procedure, in that order) name,
// when it is the window's.
template <typename Item>
RecordRef<Item> RecordNamedBy(HWND window, RecordList<Item> list,
                              const std::array<LONG_PTR, 3>& links) {
    RecordRef<Item> ref = RecordAt(static_cast<int>(links[0]), static_cast<int>(links[1]), list);
    if (!ref || ref.item->window != window) {
        return {};
    }
    ref.previous = reinterpret_cast<WNDPROC>(links[2]);
    return ref;
}

// The window's own record, named by its properties, and its previous procedure, in one
// read of the mirror.
template <typename Item>
RecordRef<Item> OwnRecord(HWND window, RecordList<Item> list, RecordLinks links = kSkinLinks) {
    return RecordNamedBy(window, list,
                         ReadProps<3>(window, {links.owner, links.index, links.previous}));
}

// The same, for a procedure as one of its window's messages arrives, before anything
// ran: it runs for every message, and its window lives then (see ReadOwnWindowProps).
template <typename Item>
RecordRef<Item> RecordOnArrival(HWND window, RecordList<Item> list,
                                RecordLinks links = kSkinLinks) {
    return RecordNamedBy(window, list,
                         ReadOwnWindowProps<3>(window, {links.owner, links.index, links.previous}));
}

// Hands a message that no handler touched to the previous procedure read with the
// record: nothing has run since, so the record's reading still holds.
template <typename Item>
LRESULT PassOnUntouched(const RecordRef<Item>& ref, HWND window, UINT message, WPARAM wParam,
                        LPARAM lParam) {
    return ref.previous ? CallWindowProcA(ref.previous, window, message, wParam, lParam)
                        : DefWindowProcA(window, message, wParam, lParam);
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

// Gives every child of the class that the entry does not list yet a record of `list`,
// and hands it to `fill(item, child, index)`. Nothing while child skinning is off.
template <typename Item, typename Fill>
void RegisterChildrenOfClass(int registryIndex, HWND parent, const char* className,
                             RecordList<Item> list, Fill fill) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!childSkinningEnabled || !entry) {
        return;
    }
    ForEachChildOfClass(parent, className, [&](HWND child) {
        int index = 0;
        if (Item* item = TakeRecordFor(entry->*list, child, index)) {
            fill(*item, child, index);
        }
    });
}

// Installs the kind's procedure and links the control to its record (Hw_lbID, Hw_FuID;
// the previous procedure goes into Hw_hProc, or the links' own). Returns the previous procedure.
WNDPROC LinkSkinnedControl(HWND control, WNDPROC procedure, int registryIndex, int listIndex,
                           RecordLinks links = kSkinLinks);

}  // namespace vendaxo::skin
