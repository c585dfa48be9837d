/*
 * Gives one push button of a skinned window the gradient look by writing its record in the owner's
 * registry entry. A button with no record gets a blank or appended slot, is linked through the
 * kHwFuId and kHwLbId properties and is subclassed with ButtonProc. Each button, new or not, is
 * then made owner-drawn, so its parent paints it. SetTip creates the button's tooltip on first use
 * and later only changes its text.
 */
#include "skin/controls/basic/ApplicationButtons.h"

#include "skin/controls/basic/ButtonProc.h"
#include "skin/controls/basic/ButtonStyles.h"
#include "skin/controls/basic/WindowFontInfo.h"
#include "skin/core/Subclass.h"

namespace vendaxo::skin {
namespace {

// The single tool id in each button's tooltip; both the creation and the later text updates name
// it.
constexpr UINT kTipToolId = 1;

void SetTip(ButtonItem& item, HWND button, const std::string& text) {
    if (text.empty()) {
        return;
    }
    // The tool rectangle is taken from the client area only here, when the tooltip is first
    // created.
    if (!item.tooltip.GetWindow()) {
        RECT client{};
        GetClientRect(button, &client);
        item.tooltip.Create(button);
        item.tooltip.AddTool(text.c_str(), kTipToolId, &client);
    } else {
        item.tooltip.UpdateToolText(kTipToolId, text.c_str());
    }
}

}  // namespace

std::string GetButtonCaption(HWND button) {
    return ReadWindowText(button);
}

int SkinPushButton(HWND button, const base::Bytes& image, int horizontalLayout,
                   const std::string& tooltipText, COLORREF textColour, COLORREF glowColour,
                   int framed, const NinePartImage* ninePartImage) {
    const int owner = FindSkinWindowIndex(button);
    // An index below 1 means the button lies in no skinned window, and nothing is written.
    if (owner < 1) {
        return 0;
    }
    std::string caption = GetButtonCaption(button);
    SkinRegistryEntry* entry = SkinEntryAt(owner);
    if (!entry) {
        return 0;
    }
    int index = FindButtonItem(owner, button);
    // FindButtonItem answers below 1 when there is no record; TakeBlankOrAppend then sets index to
    // the slot it hands out, and that index is stored in kHwLbId below.
    const bool added = index < 1;
    ButtonItem& item =
        added ? TakeBlankOrAppend(entry->buttonItems, index) : *entry->buttonItems.At(index);
    item.window = button;
    item.kind = kGradientButton;
    item.image = image;
    item.horizontalLayout = horizontalLayout;
    item.caption = std::move(caption);
    item.textColour = textColour;
    item.glowColour = glowColour;
    item.framed = framed;
    // A null or unloaded nine-part image leaves any earlier image and hasNinePartImage as they
    // were.
    if (ninePartImage && ninePartImage->IsLoaded()) {
        item.hasNinePartImage = 1;
        item.ninePartImage = *ninePartImage;
    }
    // Also kept as a window property, so that CaptionColourOf can read it back while painting.
    WriteProp(button, prop::kKjZtys, static_cast<LONG_PTR>(textColour));
    SetTip(item, button, tooltipText);
    if (added) {
        // A button no registration listed: linked and subclassed here, once.
        WriteProp(button, prop::kHwFuId, owner);
        WriteProp(button, prop::kHwLbId, index);
        SubclassWindow(button, &ButtonProc);
        // Read after SubclassWindow, once ButtonProc has replaced the button's procedure.
        item.previousProc = PreviousProcedure(button);
        const WindowFontInfo font = GetWindowFontInfo(button);
        // Found through the properties written just above, so it is the same record.
        if (ButtonItem* linked = ButtonItemOf(button)) {
            linked->fontName = font.name;
            linked->fontSize = font.size;
            linked->fontStyle = font.style;
        }
    }
    // A button skinned before is owner-drawn already and keeps what it knew.
    const bool defaultButton = MakeOwnerDrawn(button);
    // Set only when the old type was BS_DEFPUSHBUTTON. A button skinned again is already
    // owner-drawn, so MakeOwnerDrawn answers false and any earlier flag stays.
    if (ButtonItem* linked = ButtonItemOf(button); linked && defaultButton) {
        linked->defaultButton = 1;
    }
    return 1;
}

}  // namespace vendaxo::skin
