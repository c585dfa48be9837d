/*
 * Registers generic controls with the skin. SkinToolbars walks a parent's toolbars and, for each
 * one not already listed, stores its image list in the Kj_wtjb property and then skins it.
 * SkinGenericControl takes a record in the entry of the control's skinned owner and fills it with
 * font, colour key and overlay settings. It then links GenericControlProc into the control.
 * Reading the font sends messages to the control, so the record is looked up again by its index
 * before it is filled.
 */
#include "skin/controls/basic/WindowFontInfo.h"
#include "skin/controls/lists/Containers.h"
#include "skin/controls/lists/GenericControlSkin.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/GlowText.h"

#include <commctrl.h>

namespace vendaxo::skin {
namespace {

// False both when no entry is found for the window and when the entry has no generic-control
// record for it.
bool IsListedGenericControl(HWND window) {
    const SkinRegistryEntry* entry = SkinEntryAt(FindSkinWindowIndex(window));
    return entry && IsListed(entry->genericControlItems, window);
}

}  // namespace

// The index is unused because SkinGenericControl finds the entry from the toolbar itself.
void SkinToolbars(int /*registryIndex*/, HWND parent) {
    ForEachChildOfClass(parent, TOOLBARCLASSNAMEA, [](HWND toolbar) {
        if (IsListedGenericControl(toolbar)) {
            return;
        }
        // The image list handle is kept in a property before the skin takes the toolbar over.
        WriteProp(toolbar, prop::kKjWtjb, SendMessageA(toolbar, TB_GETIMAGELIST, 0, 0));
        SkinGenericControl(toolbar);
    });
}

void SkinGenericControl(HWND window, std::optional<COLORREF> colourKey,
                        COLORREF containerFillColour, int containerFillAlpha,
                        int dropButtonOverlay) {
    const int registryIndex = FindSkinWindowIndex(window);
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    int index = 0;
    GenericControlItem* item = TakeRecordFor(entry->genericControlItems, window, index);
    if (!item) {
        return;
    }
    // Toolbars are drawn by the skin, so their record starts with a repaint due.
    if (GetClassNameText(window) == TOOLBARCLASSNAMEA) {
        item->repaintDue = 1;
    }
    const WindowFontInfo font = GetWindowFontInfo(window);
    // The font query ran the control's code: find the record again.
    if (SkinEntryAt(registryIndex) != entry) {
        return;
    }
    // The index taken earlier is re-read. A missing slot, or one that now names another window,
    // means the record is gone and nothing is filled.
    item = entry->genericControlItems.At(index);
    if (!item || item->window != window) {
        return;
    }
    // An empty font name falls back to kDefaultFontName, and a size of 0 falls back to 12.
    item->fontName = font.name.empty() ? kDefaultFontName : font.name;
    item->fontSize = font.size == 0 ? 12 : font.size;
    item->fontStyle = font.style;
    item->dropButtonOverlay = dropButtonOverlay;
    item->colourKey = colourKey.value_or(GetSysColor(COLOR_BTNFACE));
    item->previousProc =
        LinkSkinnedControl(window, &GenericControlProc, registryIndex, index, kGenericLinks);
    // With no class or title given, FindWindowExA returns the first child, so any child window at
    // all makes the control a container with the given fill.
    if (FindWindowExA(window, nullptr, nullptr, nullptr)) {
        SkinContainer(window, 0, containerFillColour, containerFillAlpha);
    }
}

}  // namespace vendaxo::skin
