/*
 * Registers the BUTTON children of a skinned window. Push buttons become theme-button records and
 * are made owner-drawn; auto radio buttons and check-box-typed buttons become toggle records. Each
 * registration first reads the button's text and font, then takes a blank or new record in the
 * owner's entry and fills it. It then links the button through kHwLbId and kHwFuId, subclasses it
 * with ButtonProc and stores the disabled caption colour.
 */
#include "skin/controls/basic/BasicRegistrations.h"

#include "skin/controls/basic/ButtonProc.h"
#include "skin/controls/basic/ButtonStyles.h"
#include "skin/controls/basic/ChildWindows.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/WindowFontInfo.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"

namespace vendaxo::skin {
namespace {

constexpr char kButtonClass[] = "BUTTON";
// Written to each registered button's kKjJzzts property, where DisabledCaptionColourOf reads it.
constexpr COLORREF kDisabledTextColour = 0x606060;

// What a button shows, read before its record is taken: reading it sends messages.
struct ButtonLook {
    std::string caption;
    WindowFontInfo font;
};

ButtonLook ReadButtonLook(HWND button) {
    return {ReadWindowText(button), GetWindowFontInfo(button)};
}

void FillCommonFields(ButtonItem& item, HWND button, int kind, ButtonLook look) {
    item.window = button;
    item.kind = kind;
    // kNoGlowColour is also SkinPushButton's default, so a record starts with a plain caption
    // until a glow colour is given.
    item.glowColour = kNoGlowColour;
    item.caption = std::move(look.caption);
    item.fontName = std::move(look.font.name);
    item.fontSize = look.font.size;
    item.fontStyle = look.font.style;
}

// Links the button to record `index` of the entry and puts ButtonProc in front of its
// procedure.
void LinkAndSubclass(HWND button, int registryIndex, int index) {
    // The properties are written before subclassing, so the record can already be reached through
    // them when ButtonProc is installed.
    WriteProp(button, prop::kHwLbId, index);
    WriteProp(button, prop::kHwFuId, registryIndex);
    SubclassWindow(button, &ButtonProc);
    if (ButtonItem* item = ButtonItemOf(button)) {
        item->previousProc = PreviousProcedure(button);
    }
    WriteProp(button, prop::kKjJzzts, kDisabledTextColour);
}

void RegisterPushButton(int registryIndex, HWND button) {
    const LONG style = GetWindowLongA(button, GWL_STYLE);
    // Skips a button that is already owner-drawn, is not push-typed or already has a record; the
    // last check makes a second run change nothing.
    if (IsOwnerDrawButtonStyle(style) || !IsPushButtonStyle(button) ||
        FindButtonItem(registryIndex, button) >= 1) {
        return;
    }
    ButtonLook look = ReadButtonLook(button);
    // A font reporting size 0 falls back to kDefaultFontSize.
    if (look.font.size == 0) {
        look.font.size = kDefaultFontSize;
    }
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    int index = 0;
    FillCommonFields(TakeBlankOrAppend(entry->buttonItems, index), button, kThemeButton,
                     std::move(look));
    LinkAndSubclass(button, registryIndex, index);
    // Done after linking; the flag is set when the old type was BS_DEFPUSHBUTTON, and ButtonProc's
    // BM_SETSTYLE handling keeps it current afterwards.
    const bool defaultButton = MakeOwnerDrawn(button);
    if (ButtonItem* item = ButtonItemOf(button)) {
        item->defaultButton = defaultButton ? 1 : 0;
    }
}

void RegisterToggleButton(int registryIndex, HWND parent, HWND button) {
    const bool checkBox = IsCheckBox(button);
    // Radio buttons without the auto type are passed over.
    if (!IsAutoRadioButton(button) && !checkBox) {
        return;
    }
    // Push buttons made owner-drawn just now pass IsCheckBox: their type keeps them out.
    if (IsOwnerDrawButtonStyle(GetWindowLongA(button, GWL_STYLE)) ||
        FindButtonItem(registryIndex, button) >= 1) {
        return;
    }
    // The check state is read before the record is taken, as the look is.
    const bool checked = SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
    ButtonLook look = ReadButtonLook(button);
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    int index = 0;
    ButtonItem& item = TakeBlankOrAppend(entry->buttonItems, index);
    FillCommonFields(item, button, checkBox ? kCheckBox : kRadioButton, std::move(look));
    item.checked = checked ? 1 : 0;
    // Of the two registrations here, only toggle records store the parent window.
    item.parentWindow = parent;
    if (checkBox) {
        // ButtonProc plays the check-box click animation only when this property is nonzero.
        WriteProp(button, prop::kXzkDhxg, 1);
    }
    LinkAndSubclass(button, registryIndex, index);
}

}  // namespace

void SkinButtons(int registryIndex, HWND parent) {
    if (childSkinningEnabled == 0 || !SkinEntryAt(registryIndex)) {
        return;
    }
    ForEachChildOfClass(parent, kButtonClass,
                        [&](HWND child) { RegisterPushButton(registryIndex, child); });
}

void SkinCheckBoxesAndRadios(int registryIndex, HWND parent) {
    if (childSkinningEnabled == 0 || !SkinEntryAt(registryIndex)) {
        return;
    }
    // parent is passed through so that each toggle record can keep it.
    ForEachChildOfClass(parent, kButtonClass,
                        [&](HWND child) { RegisterToggleButton(registryIndex, parent, child); });
}

}  // namespace vendaxo::skin
