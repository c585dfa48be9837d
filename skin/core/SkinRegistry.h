#pragma once

// Lookups from windows to the registry of skinned windows, and the renumbering that
// keeps the window properties right when an entry is removed. Indexes count from 1;
// 0 means none.

#include "skin/core/SkinRecords.h"

#include <windows.h>

#include <memory>

namespace vendaxo::skin {

// The entry at a registry index, or nullptr for an index that names none.
SkinRegistryEntry* SkinEntryAt(int index);

// The owner of a window: Kj_FuID for a generic control, else Hw_FuID; when that is
// 0, Hw_lbID (a registered window is its own owner).
int OwnerIndexOf(HWND window, bool genericControl = false);

int FindSkinEntry(HWND window);
int FindSkinWindowIndex(HWND window);
int FindContainerIndex(int registryIndex, HWND window);
int FindEnclosingContainer(int registryIndex, HWND window, HWND stopWindow = nullptr);

// The first thing that gives `window` its background, walking up from it. True for a
// registered window (registryIndex set); false with the indices of an enclosing
// container, or with a layered-panel window, or with nothing set.
bool FindBackgroundOwner(HWND window, int& registryIndex, int& containerIndex, HWND& layeredPanel,
                         bool layeredPanelsCount);

int GetEntryDrawFlag(HWND control, bool genericControl = false);

// Appends an entry, gives its window Hw_lbID and returns its registry index.
int AppendSkinEntry(std::unique_ptr<SkinRegistryEntry> entry);
// Removes the entry at an index with everything it owns; later entries move down.
bool DropSkinEntry(int index);
// Rewrites every property that holds a registry index, after an entry was removed.
void RenumberSkinRegistry();

}  // namespace vendaxo::skin
