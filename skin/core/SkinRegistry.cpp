/*
 * Maps windows to entries of the global skin registry, and to containers inside those entries,
 * through window properties that hold 1-based indexes and through walks up the parent chain.
 * AppendSkinEntry writes the new index into the window's kHwLbId. DropSkinEntry shifts later
 * entries down, which leaves every stored index stale, so RenumberSkinRegistry has to run after it
 * to rewrite them. Lookups return 0 when nothing matches.
 */
#include "skin/core/SkinRegistry.h"

#include "skin/core/SkinGlobals.h"
#include "skin/core/WindowProps.h"

namespace vendaxo::skin {
namespace {

// An index that names no container record counts as having no face.
bool IsContainerWithFace(const SkinRegistryEntry& entry, int containerIndex) {
    const ContainerItem* container = entry.containerItems.At(containerIndex);
    return container && container->drawsFace != 0;
}

// Only a kWxkZpf value of exactly 1 marks a layered source.
bool IsLayeredSource(HWND window) {
    return ReadNumberProp(window, prop::kWxkZpf) == 1;
}

// Blank records, whose window is null, are skipped; every other record's window gets the owner
// index under the given property.
template <typename Item>
void SetOwnerOnWindows(const OneBasedList<Item>& items, const char* property, int owner) {
    items.ForEach([&](const Item& item) {
        if (item.window) {
            WriteProp(item.window, property, owner);
        }
    });
}

// Each of the three windows, the control and its two scroll overlays, gets kHwFuId when it is
// non-null.
template <typename Item>
void SetOwnerOnWindowsAndOverlays(const OneBasedList<Item>& items, int owner) {
    items.ForEach([&](const Item& item) {
        for (HWND window : {item.window, item.verticalOverlay, item.horizontalOverlay}) {
            if (window) {
                WriteProp(window, prop::kHwFuId, owner);
            }
        }
    });
}

}  // namespace

std::unique_ptr<SkinRegistryEntry> NewBlankSkinEntry(HWND window) {
    auto entry = std::make_unique<SkinRegistryEntry>();
    entry->window = window;
    entry->buttonItems.AppendNew();
    entry->editItems.AppendNew();
    entry->listControlItems.AppendNew();
    entry->trackbarItems.AppendNew();
    entry->progressBarItems.AppendNew();
    entry->comboItems.AppendNew();
    entry->upDownItems.AppendNew();
    entry->headerItems.AppendNew();
    entry->genericControlItems.AppendNew();
    entry->messageBoxStatics.AppendNew();
    entry->labelItems.AppendNew();
    entry->containerItems.AppendNew();
    entry->dockedChildren.AppendNew();
    entry->statusPanels.AppendNew();
    entry->statusPanelRects.AppendNew();
    return entry;
}

SkinRegistryEntry* SkinEntryAt(int index) {
    return skinRegistry.At(index);
}

// Example: a control whose kHwFuId is 0 and whose kHwLbId is 3 gives 3.
int OwnerIndexOf(HWND window, bool genericControl) {
    const int owner = ReadNumberProp(window, genericControl ? prop::kKjFuId : prop::kHwFuId);
    return owner != 0 ? owner : ReadNumberProp(window, prop::kHwLbId);
}

int FindSkinEntry(HWND window) {
    return skinRegistry.FindIndex(
        [window](const SkinRegistryEntry& entry) { return entry.window == window; });
}

// Checks the window itself first, then each parent in turn. The root owner is still checked before
// the walk gives up, and a null parent ends it with 0. For owned pop-ups GetParent returns the
// owner, so the walk can cross from an owned window to its owner.
int FindSkinWindowIndex(HWND window) {
    if (const int own = FindSkinEntry(window); own >= 1) {
        return own;
    }
    const HWND root = GetAncestor(window, GA_ROOTOWNER);
    for (HWND ancestor = window;;) {
        ancestor = GetParent(ancestor);
        if (const int index = FindSkinEntry(ancestor); index >= 1) {
            return index;
        }
        if (ancestor == root || ancestor == nullptr) {
            return 0;
        }
    }
}

int FindContainerIndex(int registryIndex, HWND window) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return 0;
    }
    return entry->containerItems.FindIndex(
        [window](const ContainerItem& item) { return item.window == window; });
}

// The walk starts at the window's parent. Reaching stopWindow ends it before stopWindow is
// checked, so a container at stopWindow is never returned. Containers without drawsFace are passed
// over and the walk goes on.
int FindEnclosingContainer(int registryIndex, HWND window, HWND stopWindow) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return 0;
    }
    for (HWND ancestor = window;;) {
        ancestor = GetParent(ancestor);
        if (ancestor == stopWindow) {
            return 0;
        }
        const int index = FindContainerIndex(registryIndex, ancestor);
        if (index >= 1 && IsContainerWithFace(*entry, index)) {
            return index;
        }
        if (ancestor == nullptr) {
            return 0;
        }
    }
}

// Checks in this order: the window itself as a layered source, then its own entry. After that,
// each ancestor is checked as a layered source, then as a registered window, then as a container
// of any entry.
bool FindBackgroundOwner(HWND window, int& registryIndex, int& containerIndex, HWND& layeredPanel,
                         bool layeredPanelsCount) {
    if (layeredPanelsCount && IsLayeredSource(window)) {
        layeredPanel = window;
        return false;
    }
    if (const int own = FindSkinEntry(window); own >= 1) {
        registryIndex = own;
        return true;
    }
    for (HWND ancestor = GetParent(window); ancestor; ancestor = GetParent(ancestor)) {
        if (layeredPanelsCount && IsLayeredSource(ancestor)) {
            layeredPanel = ancestor;
            return false;
        }
        // Entries are scanned from index 1 for each ancestor. An ancestor that is the window of a
        // later entry and a container of an earlier one is therefore reported as the container.
        for (int index = 1; index <= skinRegistry.Count(); ++index) {
            const SkinRegistryEntry& entry = *skinRegistry.At(index);
            if (entry.window == ancestor) {
                registryIndex = index;
                return true;
            }
            const int container = FindContainerIndex(index, ancestor);
            if (container >= 1) {
                const HWND source = ReadHandleProp<HWND>(ancestor, prop::kMbZpf);
                // When layeredPanelsCount is false, the kMbZpf source is ignored and the
                // container's indices are set. Either way a container ends the search with false.
                if (layeredPanelsCount && source) {
                    layeredPanel = source;
                } else {
                    registryIndex = index;
                    containerIndex = container;
                }
                return false;
            }
        }
    }
    return false;
}

// Reads only the owner property, with no fallback to kHwLbId. While moving, the flag follows
// sizing; otherwise it follows active. For example, moving = 1, sizing = 0 and active = 1 gives 0.
int GetEntryDrawFlag(HWND control, bool genericControl) {
    const SkinRegistryEntry* entry =
        SkinEntryAt(ReadNumberProp(control, genericControl ? prop::kKjFuId : prop::kHwFuId));
    if (!entry) {
        return 0;
    }
    const int flag = entry->moving ? entry->sizing : entry->active;
    return flag != 0 ? 1 : 0;
}

// The index is the count after the append, so the new entry is always last.
int AppendSkinEntry(std::unique_ptr<SkinRegistryEntry> entry) {
    const HWND window = entry->window;
    skinRegistry.Append(std::move(entry));
    const int index = skinRegistry.Count();
    WriteProp(window, prop::kHwLbId, index);
    return index;
}

bool DropSkinEntry(int index) {
    return skinRegistry.RemoveAt(index);
}

// Indexes are rewritten from list position, so this has to run after DropSkinEntry and before any
// lookup by property.
void RenumberSkinRegistry() {
    for (int index = 1; index <= skinRegistry.Count(); ++index) {
        const SkinRegistryEntry& entry = *skinRegistry.At(index);
        WriteProp(entry.window, prop::kHwLbId, index);
        SetOwnerOnWindowsAndOverlays(entry.listControlItems, index);
        SetOwnerOnWindows(entry.buttonItems, prop::kHwFuId, index);
        SetOwnerOnWindowsAndOverlays(entry.editItems, index);
        SetOwnerOnWindows(entry.comboItems, prop::kHwFuId, index);
        SetOwnerOnWindows(entry.headerItems, prop::kHwFuId, index);
        SetOwnerOnWindows(entry.upDownItems, prop::kHwFuId, index);
        SetOwnerOnWindows(entry.trackbarItems, prop::kHwFuId, index);
        SetOwnerOnWindows(entry.progressBarItems, prop::kHwFuId, index);
        SetOwnerOnWindows(entry.containerItems, prop::kHwFuId, index);
        SetOwnerOnWindows(entry.genericControlItems, prop::kKjFuId, index);
        SetOwnerOnWindows(entry.labelItems, prop::kHwFuId, index);
        // A message box's statics follow their box too, or they would paint from
        // whatever entry took the box's old place.
        SetOwnerOnWindows(entry.messageBoxStatics, prop::kHwFuId, index);
    }
    // Control-table windows get their owner by walking the window tree rather than from a list. A
    // window with no registered ancestor gets 0.
    controlTable.ForEach([](const ControlTableRecord& record) {
        if (record.window) {
            WriteProp(record.window, prop::kHwFuId, FindSkinWindowIndex(record.window));
        }
    });
}

}  // namespace vendaxo::skin
