/*
 * Tears down a skinned window's registry entry. UnskinWindow frees the tooltip's tools and window,
 * the menu held in a window property, and the brushes and objects kept on the edits and list
 * controls. It also releases the entry's device contexts and prepared background, removes the
 * subclass, drops the entry and renumbers the registry. UnskinAndPassOn reads the previous
 * procedure before this teardown, then forwards WM_NCDESTROY to it, or to DefWindowProcA when
 * there is none.
 */
#include "skin/frame/UnskinWindow.h"

#include "skin/frame/ChildSkins.h"
#include "skin/frame/FrameEntry.h"

#include "skin/core/Subclass.h"

#include "base/UserObjects.h"

namespace vendaxo::skin {
namespace {

void FreeEntryResources(SkinRegistryEntry& entry) {
    const HWND window = entry.window;
    // Tools are deleted from the highest id down to 1.
    for (int tool = entry.tooltip.GetToolCount(); tool >= 1; --tool) {
        entry.tooltip.DeleteTool(static_cast<UINT>(tool));
    }
    // The tooltip has no parent or owner: nothing else would destroy it.
    const base::UniqueWindow tooltip(entry.tooltip.GetWindow());
    // The tooltip window and this menu are destroyed by their owners when the function returns,
    // after the rest of the cleanup and the subclass removal.
    const base::UniqueMenu menu(ReadHandleProp<HMENU>(window, prop::kCkCdjb));
    entry.editItems.ForEach([](const EditItem& item) {
        if (item.window) {
            FreePropertyObject(item.window, prop::kKjWtjb);
            FreePropertyObject(item.window, prop::kKjDxjb);
        }
    });
    entry.listControlItems.ForEach([](const ListControlItem& item) {
        if (item.window) {
            FreeListBoxColourBrush(item.window);
        }
    });
    entry.frameDc.reset();
    entry.captionSnapshotDc.reset();
    entry.statusSnapshotDc.reset();
    entry.backgroundCacheDc.reset();
    entry.preparedBackground = {};
    RemoveSubclass(window);
}

}  // namespace

LRESULT UnskinAndPassOn(HWND window, WPARAM wParam, LPARAM lParam) {
    const WNDPROC previous = PreviousProcedure(window);
    UnskinWindow(window);
    return previous ? CallWindowProcA(previous, window, WM_NCDESTROY, wParam, lParam)
                    : DefWindowProcA(window, WM_NCDESTROY, wParam, lParam);
}

void UnskinWindow(HWND window) {
    const int index = FindSkinEntry(window);
    if (SkinRegistryEntry* entry = SkinEntryAt(index)) {
        FreeEntryResources(*entry);
        DropSkinEntry(index);
    }
    // Renumbering runs even when the window had no entry.
    RenumberSkinRegistry();
}

}  // namespace vendaxo::skin
