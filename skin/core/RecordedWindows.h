#pragma once

// The control windows a registry entry's records name: a skinned window's skinned
// children, known without asking the window manager for them.

#include "skin/core/SkinRecords.h"

#include <windows.h>

namespace vendaxo::skin {

// Calls `visit` with the window of every record of the entry's control lists (blank
// records left out) and with each transparent child. A window may be named twice.
template <typename Visit>
void ForEachRecordedWindow(const SkinRegistryEntry& entry, Visit visit) {
    const auto visitList = [&](const auto& list) {
        list.ForEach([&](const auto& item) {
            if (item.window) {
                visit(item.window);
            }
        });
    };
    visitList(entry.buttonItems);
    visitList(entry.editItems);
    visitList(entry.listControlItems);
    visitList(entry.trackbarItems);
    visitList(entry.progressBarItems);
    visitList(entry.comboItems);
    visitList(entry.upDownItems);
    visitList(entry.headerItems);
    visitList(entry.genericControlItems);
    visitList(entry.messageBoxStatics);
    visitList(entry.labelItems);
    visitList(entry.containerItems);
    for (const HWND child : entry.transparentChildren) {
        visit(child);
    }
}

}  // namespace vendaxo::skin
