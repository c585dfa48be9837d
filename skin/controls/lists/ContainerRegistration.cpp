/*
 * Registers windows as containers of a skinned top-level window, removes them again, and marks
 * cached pictures stale. SkinContainer fills a record and skins the window's children. It then
 * finds the record again, marks the face dirty and installs ContainerProc. UnskinContainer removes
 * the subclass and the record, then rewrites every remaining container's record-index property to
 * match its new position. MarkCachesDirty and RefreshTransparentChildren work from the owner's
 * records.
 */
#include "skin/controls/lists/Containers.h"

#include "skin/controls/basic/WindowFontInfo.h"
#include "skin/controls/lists/ChildSkinning.h"
#include "skin/controls/lists/ContainerProc.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/ControlTable.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinnedControlBase.h"
#include "skin/core/Subclass.h"

#include <commctrl.h>

#include <vector>

namespace vendaxo::skin {
namespace {

constexpr char kTabControlClass[] = "SysTabControl32";

void TakeFontOf(HWND window, ContainerItem& container) {
    const WindowFontInfo font = GetWindowFontInfo(window);
    container.fontName = font.name;
    container.fontSize = font.size;
    container.fontStyle = font.style;
}

ContainerItem* ContainerRecord(int registryIndex, HWND window) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    return entry ? entry->containerItems.At(FindContainerIndex(registryIndex, window)) : nullptr;
}

}  // namespace

bool IsGroupBox(HWND window) {
    // The button type is a value, not a set of bits: radio buttons and three-state
    // check boxes share the group box's bit 0x4.
    return GetClassNameText(window) == "Button" &&
           (GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

HWND FindBackgroundPanel(HWND window) {
    for (HWND ancestor = GetParent(window); ancestor; ancestor = GetParent(ancestor)) {
        // The walk starts at the parent, so the window itself is never returned, and stops at the
        // first ancestor whose property is 1.
        if (ReadNumberProp(ancestor, prop::kWxkZpf) == 1) {
            return ancestor;
        }
    }
    return nullptr;
}

void SkinContainer(HWND window, int drawsFace, COLORREF fillColour, int fillAlpha, int framed) {
    const int registryIndex = FindSkinWindowIndex(window);
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    // Record indices start at 1, so any index of 1 or more means the window is already a
    // container.
    if (!entry || FindContainerIndex(registryIndex, window) >= 1) {
        return;
    }
    RECT client{};
    GetClientRect(window, &client);
    int index = 0;
    ContainerItem& container = TakeBlankOrAppend(entry->containerItems, index);
    container.window = window;
    container.fillColour = fillColour;
    // Only the low byte of fillAlpha is kept: 255 stays 255 and 256 becomes 0.
    container.fillAlpha = static_cast<BYTE>(fillAlpha & 0xFF);
    container.framed = framed;
    container.drawsFace = drawsFace;
    // The painted size starts at the current client size.
    container.paintedWidth = client.right;
    container.paintedHeight = client.bottom;
    const bool tabControl = GetClassNameText(window) == kTabControlClass;
    // Tab controls and group boxes draw their face whatever `drawsFace` says, and take the
    // window's font for their tabs or caption.
    if (tabControl || IsGroupBox(window)) {
        container.drawsFace = 1;
        container.kind = tabControl ? kTabContainer : kGroupBoxContainer;
        TakeFontOf(window, container);
    }

    // The children are skinned before the container's own procedure is installed.
    SkinChildControls(registryIndex, window, true);

    // The registrations ran other code: find the record again.
    ContainerItem* registered = ContainerRecord(registryIndex, window);
    if (!registered) {
        return;
    }
    registered->faceDirty = 1;
    // The record index passed to the link is looked up again after the registrations, not taken
    // from the slot filled above.
    registered->previousProc = LinkSkinnedControl(window, &ContainerProc, registryIndex,
                                                  FindContainerIndex(registryIndex, window));
    // Stores the nearest background panel above the window, or null when there is none.
    WriteHandleProp(window, prop::kMbZpf, FindBackgroundPanel(window));
}

void UnskinContainer(int registryIndex, int containerIndex) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    const ContainerItem* container = entry ? entry->containerItems.At(containerIndex) : nullptr;
    if (!container) {
        return;
    }
    // The subclass is removed while the record still names the window.
    RemoveSubclass(container->window);
    entry->containerItems.RemoveAt(containerIndex);
    // Each remaining container's property is rewritten to its position, so after removing record 2
    // of 4 the former records 3 and 4 get 2 and 3.
    for (int index = 1; index <= entry->containerItems.Count(); ++index) {
        if (const HWND window = entry->containerItems.At(index)->window) {
            WriteProp(window, prop::kHwLbId, index);
        }
    }
}

void MarkCachesDirty(HWND skinnedWindow, bool containersOnly) {
    const int registryIndex = FindSkinEntry(skinnedWindow);
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    entry->containerItems.ForEach([](ContainerItem& container) {
        // Containers get both flags, so their next paint recomposes the face.
        container.faceDirty = 1;
        container.faceInvalidated = 1;
    });
    if (containersOnly) {
        return;
    }
    entry->genericControlItems.ForEach([](GenericControlItem& item) { item.repaintDue = 1; });
    entry->labelItems.ForEach([](LabelItem& item) { item.dirty = 1; });
    entry->listControlItems.ForEach([](ListControlItem& item) { item.repaintDue = 1; });
    // Entries in the global control table are matched by their registry-index property and sent
    // the redraw command with 1.
    for (int index = 1; index <= controlTable.Count(); ++index) {
        const HWND window = controlTable.At(index)->window;
        if (window && ReadNumberProp(window, prop::kHwFuId) == registryIndex) {
            CallControlCommand(index, kSetRedrawFlagCommand, 1, 0);
        }
    }
}

void RefreshTransparentChildren(HWND window) {
    int owner = FindSkinEntry(window);
    if (owner < 1) {
        // A window that is not itself a skinned top-level window finds its owner through its
        // registry-index property.
        owner = ReadNumberProp(window, prop::kHwFuId);
    }
    const SkinRegistryEntry* entry = SkinEntryAt(owner);
    if (!entry) {
        return;
    }
    // The owner's records name every skinned child, so no walk over the window's children
    // is needed (under Wine each step of one is a round trip to the server). Repainting
    // runs the children's code: work from a copy.
    const std::vector<HWND> transparent = RecordedTransparentChildren(*entry, window);
    for (const HWND child : transparent) {
        InvalidateRect(child, nullptr, TRUE);
        UpdateWindow(child);
    }
}

}  // namespace vendaxo::skin
