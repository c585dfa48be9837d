/*
 * Answers the frame procedure's owner-draw, measure, menu, notification and list-box colour
 * messages by handing each one to the control or menu skin it concerns. Draw-item and list-box
 * colour return nothing when the skin has no part in the message, so the caller can take the
 * default path. Menu command ids are split into a skinned menu's number and an item number, and
 * the item number is passed to that menu's callback.
 */
#include "skin/frame/FrameForwarding.h"

#include "skin/frame/ChildSkins.h"
#include "skin/frame/FrameEntry.h"

#include "skin/core/ColourGeometry.h"
#include "skin/core/ControlTable.h"
#include "skin/core/PopupMenuSkin.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"

#include <commctrl.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace vendaxo::skin {
namespace {

constexpr std::size_t kItemDigits = 4;
constexpr char kListBoxClass[] = "ListBox";
constexpr char kTabControlClass[] = "SysTabControl32";

// The container a window is, by its own Hw_FuID and Hw_lbID.
ContainerItem* ContainerNamedBy(HWND window) {
    const int owner = ReadNumberProp(window, prop::kHwFuId);
    const int index = ReadNumberProp(window, prop::kHwLbId);
    // Registry indexes and list positions start at 1, so a missing or zero property means the
    // window is no skinned container.
    if (owner < 1 || index < 1) {
        return nullptr;
    }
    SkinRegistryEntry* entry = SkinEntryAt(owner);
    return entry ? entry->containerItems.At(index) : nullptr;
}

void MarkFaceDirty(HWND container) {
    if (ContainerItem* item = ContainerNamedBy(container)) {
        item->faceDirty = 1;
    }
}

// Text that holds no number gives 0.
int NumberOf(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

// The id is written in decimal and its last four digits are the item: 120003 gives menu 12 and
// item 3, while 42 gives menu 0 and item 42.
MenuCommand DecodeMenuCommand(WPARAM command) {
    const std::string text =
        std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(command)));
    if (text.size() <= kItemDigits) {
        return {0, NumberOf(text)};
    }
    const std::size_t split = text.size() - kItemDigits;
    return {NumberOf(text.substr(0, split)), NumberOf(text.substr(split))};
}

std::optional<LRESULT> OnFrameDrawItem(int registryIndex, LPARAM item) {
    const DRAWITEMSTRUCT copy = *reinterpret_cast<const DRAWITEMSTRUCT*>(item);
    const HWND control = copy.hwndItem;
    const bool skinnedControl =
        ReadNumberProp(control, prop::kHwFuId) >= 1 && ReadNumberProp(control, prop::kHwLbId) >= 1;
    // For a menu item, the DRAWITEMSTRUCT's window field holds the menu handle, so the same value
    // is also tried as a menu.
    const bool skinnedMenu = FindSkinnedMenu(reinterpret_cast<HMENU>(control)) >= 1;
    if (!skinnedControl && !skinnedMenu) {
        return std::nullopt;
    }
    DispatchOwnerDraw(registryIndex, copy);
    return TRUE;
}

void OnFrameMeasureItem(HWND window, WPARAM control, LPARAM measure) {
    // A measure request with wParam 0 comes from a menu.
    if (control == 0) {
        MeasureMenuItem(window, reinterpret_cast<MEASUREITEMSTRUCT*>(measure));
    }
}

void OnFrameInitMenuPopup(WPARAM menu) {
    if (FindSkinnedMenu(reinterpret_cast<HMENU>(menu)) >= 1) {
        HookNextMenuPopup();
    }
}

void OnFrameMenuCommand(WPARAM command) {
    const MenuCommand decoded = DecodeMenuCommand(command);
    const SkinnedMenu* menu = skinnedMenuRegistry.At(decoded.menu);
    if (menu && menu->commandCallback) {
        CallRoutineWithArgs(menu->commandCallback, {decoded.item});
    }
}

void OnFrameNotify(LPARAM header) {
    const NMHDR notice = *reinterpret_cast<const NMHDR*>(header);
    switch (notice.code) {
        case TVN_ITEMEXPANDINGA:
        case TVN_ITEMEXPANDEDA:
            InvalidateRect(notice.hwndFrom, nullptr, TRUE);
            break;
        case TCN_SELCHANGING:
            MarkFaceDirty(notice.hwndFrom);
            break;
        // A tab control with more tabs than fit scrolls them with an up-down child, so pressing
        // its arrows changes the parent tab control's face.
        case UDN_DELTAPOS: {
            const HWND parent = GetParent(notice.hwndFrom);
            if (GetClassNameText(parent) == kTabControlClass) {
                MarkFaceDirty(parent);
            }
            break;
        }
        default:
            break;
    }
}

std::optional<LRESULT> OnFrameListBoxColour(HDC dc, HWND listBox) {
    if (!childSkinningEnabled || GetClassNameText(listBox) != kListBoxClass) {
        return std::nullopt;
    }
    return reinterpret_cast<LRESULT>(ListBoxColourBrush(dc, listBox));
}

}  // namespace vendaxo::skin
