// The per-kind registrations, SkinPushButton and SkinLabel: which controls get
// records, what the records and properties hold, and that nothing is subclassed twice.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/GdiObjects.h"
#include "gdiplus/Text.h"
#include "skin/controls/basic/ApplicationButtons.h"
#include "skin/controls/basic/BasicRegistrations.h"
#include "skin/controls/basic/ButtonProc.h"
#include "skin/controls/basic/ButtonStyles.h"
#include "skin/controls/basic/ComboSkin.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/DecodedPictures.h"
#include "skin/controls/basic/EditFrame.h"
#include "skin/controls/basic/EditProc.h"
#include "skin/controls/basic/LabelSkin.h"
#include "skin/controls/basic/PushButtonPainters.h"
#include "skin/controls/basic/ScrollOverlays.h"
#include "skin/controls/basic/ToggleButtonPainters.h"
#include "skin/controls/basic/WindowFontInfo.h"
#include "skin/core/GlowText.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"
#include "tests/skin/controls/basic/BasicTestSupport.h"
#include "tests/skin/core/SkinTestSupport.h"

namespace vendaxo::skin::test {
namespace {

// Reads the procedure currently installed on the window. The tests take it before skinning as the
// class procedure, and take it afterwards to compare against ButtonProc, EditProc, ComboProc or
// LabelProc to see whether subclassing happened.
WNDPROC ProcedureOf(HWND window) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

// Whether `upper` comes before `lower` among their siblings.
bool IsAbove(HWND upper, HWND lower) {
    // GW_HWNDNEXT steps to the next sibling below in z-order, so meeting `lower` while walking
    // down from `upper` means `upper` lies above it. A window that is never reached, including
    // `upper` itself, gives false.
    for (HWND next = GetWindow(upper, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT)) {
        if (next == lower) {
            return true;
        }
    }
    return false;
}

// Builds on HostedSkinTest, whose host_ is a skinned host window with its own registry index and
// entry. Each test places its controls on that host and then runs the skin passes.
class RegistrationTest : public HostedSkinTest {
protected:
    // Stacks buttons 25 pixels apart from y = 5, so the first sits at 5, the second at 30 and the
    // third at 55. Each button is 22 pixels high, so they never overlap. The combo helper below
    // advances the same counter.
    HWND AddButton(DWORD type, const char* text = "button") {
        const int y = 5 + 25 * next_++;
        return host_->AddChild("BUTTON", type, 5, y, 80, 22, text);
    }
    // Index and Entry ask the host on every call, so they still follow the host after its index
    // has changed.
    int Index() const { return host_->index(); }
    SkinRegistryEntry& Entry() const { return host_->entry(); }

    // Counts the controls placed so far. gtest builds a new fixture for each test, so the count
    // starts again at 0.
    int next_ = 0;
};

// Ten button types run through both button passes twice. The test checks which types get records,
// what each record and its props hold, and that the second run neither adds records nor subclasses
// again.
TEST_F(RegistrationTest, ButtonsOfAMixedWindowGetTheirKindsOnce) {
    struct Case {
        const char* name;
        DWORD type;
        int kind;  // -1: no record
        bool toggleLook;
    };
    // Six cases have a kind of 0 or more: push, default push, auto check box, check box, auto
    // radio and push box. That is the count of 6 expected below.
    const Case cases[] = {
        {"push button", BS_PUSHBUTTON, 0, false},
        {"default push button", BS_DEFPUSHBUTTON, 0, false},
        {"auto check box", BS_AUTOCHECKBOX, 5, true},
        {"check box", BS_CHECKBOX, 5, true},
        {"three-state check box", BS_AUTO3STATE, -1, false},
        {"auto radio button", BS_AUTORADIOBUTTON, 4, false},
        {"radio button", BS_RADIOBUTTON, -1, false},
        {"push box", BS_PUSHBOX, 5, true},
        {"group box", BS_GROUPBOX, -1, false},
        {"owner-drawn button", BS_OWNERDRAW, -1, false},
    };
    std::vector<HWND> buttons;
    for (const Case& c : cases) {
        buttons.push_back(AddButton(c.type, c.name));
    }
    // The plain check box is checked before skinning, so its record should capture the checked
    // state when it is registered.
    SendMessageA(buttons[3], BM_SETCHECK, BST_CHECKED, 0);
    // The first button is still unskinned here, so its procedure is the BUTTON class procedure
    // that every registered button must chain to.
    const WNDPROC buttonClassProc = ProcedureOf(buttons[0]);
    // The second run must find each button already listed through its props and leave it as it is.
    for (int run = 0; run < 2; ++run) {
        SkinButtons(Index(), host_->hwnd());
        SkinCheckBoxesAndRadios(Index(), host_->hwnd());
    }
    // Six records rather than twelve shows that the repeated run appended nothing.
    EXPECT_EQ(Entry().buttonItems.Count(), 6);
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const HWND button = buttons[i];
        // kHwLbId holds the button's index in buttonItems, and 0 means the button was never
        // registered.
        const int index = ReadNumberProp(button, prop::kHwLbId);
        if (cases[i].kind < 0) {
            EXPECT_EQ(index, 0);
            EXPECT_NE(ProcedureOf(button), &ButtonProc);
            continue;
        }
        // Record indexes start at 1. This is an ASSERT so that At is never reached with 0.
        ASSERT_GE(index, 1);
        const ButtonItem& item = *Entry().buttonItems.At(index);
        EXPECT_EQ(item.window, button);
        EXPECT_EQ(item.kind, cases[i].kind);
        EXPECT_EQ(item.caption, cases[i].name);
        // The glow colour is all ones when none was given, and it reads as -1 once cast to LONG.
        EXPECT_EQ(static_cast<LONG>(item.glowColour), -1);
        // kHwFuId ties the control to its host's registry index. This is the value that
        // renumbering rewrites in a later test.
        EXPECT_EQ(ReadNumberProp(button, prop::kHwFuId), Index());
        EXPECT_EQ(ReadNumberProp(button, prop::kKjJzzts), 0x606060);
        // kXzkDhxg is 1 only for the cases marked toggleLook: the two check boxes and the push
        // box.
        EXPECT_EQ(ReadNumberProp(button, prop::kXzkDhxg), cases[i].toggleLook ? 1 : 0);
        EXPECT_EQ(ProcedureOf(button), &ButtonProc);
        // A previous procedure of the class procedure, and not ButtonProc, shows the second run
        // did not wrap ButtonProc around itself.
        EXPECT_EQ(PreviousProcedure(button), buttonClassProc) << "subclassed once";
        EXPECT_EQ(item.previousProc, buttonClassProc);
        // Kind-0 buttons are switched to BS_OWNERDRAW. Every other registered type keeps its
        // BS_TYPEMASK bits.
        if (cases[i].kind == 0) {
            EXPECT_EQ(StyleOf(button) & BS_TYPEMASK, BS_OWNERDRAW);
        } else {
            EXPECT_EQ(StyleOf(button) & BS_TYPEMASK, cases[i].type) << "keeps its type";
        }
    }
    // Only buttons[3] was checked before skinning. The auto check box beside it records 0, and it
    // also records the host as its parent.
    EXPECT_EQ(ButtonItemOf(buttons[3])->checked, 1) << "checked when registered";
    EXPECT_EQ(ButtonItemOf(buttons[2])->checked, 0);
    EXPECT_EQ(ButtonItemOf(buttons[2])->parentWindow, host_->hwnd());
    // The first button filled the entry's blank record; the second was appended.
    EXPECT_EQ(ReadNumberProp(buttons[0], prop::kHwLbId), 1);
    EXPECT_EQ(ReadNumberProp(buttons[1], prop::kHwLbId), 2);
}

// Checks the three style predicates against every BS_ type. BS_USERBUTTON counts as push style,
// and BS_PUSHBOX and BS_OWNERDRAW count as check boxes. The three-state, plain radio and group box
// types match none of the predicates.
TEST_F(RegistrationTest, StyleTestsByButtonType) {
    struct Case {
        DWORD type;
        bool push;
        bool autoRadio;
        bool checkBox;
    };
    const Case cases[] = {
        {BS_PUSHBUTTON, true, false, false},   {BS_DEFPUSHBUTTON, true, false, false},
        {BS_CHECKBOX, false, false, true},     {BS_AUTOCHECKBOX, false, false, true},
        {BS_RADIOBUTTON, false, false, false}, {BS_3STATE, false, false, false},
        {BS_AUTO3STATE, false, false, false},  {BS_GROUPBOX, false, false, false},
        {BS_USERBUTTON, true, false, false},   {BS_AUTORADIOBUTTON, false, true, false},
        {BS_PUSHBOX, false, false, true},      {BS_OWNERDRAW, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const HWND button = AddButton(c.type);
        EXPECT_EQ(IsPushButtonStyle(button), c.push);
        EXPECT_EQ(IsAutoRadioButton(button), c.autoRadio);
        EXPECT_EQ(IsCheckBox(button), c.checkBox);
        // Each probe button is destroyed before the next one is made, while next_ still moves the
        // next one down.
        DestroyWindow(button);
    }
    // With a null window the style reads as 0, and BS_PUSHBUTTON is 0, so the push test answers
    // true.
    EXPECT_TRUE(IsPushButtonStyle(nullptr)) << "window 0 reads style 0";
    EXPECT_FALSE(IsAutoRadioButton(nullptr));
    EXPECT_FALSE(IsCheckBox(nullptr));
}

// With the global childSkinningEnabled at 0, none of the three passes may register a control. Each
// entry's blank record at index 1 must still have no window.
TEST_F(RegistrationTest, NothingIsRegisteredWhileChildSkinningIsOff) {
    const HWND button = AddButton(BS_PUSHBUTTON);
    const HWND check = AddButton(BS_AUTOCHECKBOX);
    const HWND edit = host_->AddChild("Edit", WS_BORDER, 100, 5, 80, 22);
    const HWND combo = host_->AddChild("ComboBox", CBS_DROPDOWNLIST, 100, 40, 80, 100);
    // This is a global flag. It is set back to 1 below, before the check with a wrong index, so
    // that check fails only because of the index.
    childSkinningEnabled = 0;
    SkinButtons(Index(), host_->hwnd());
    SkinCheckBoxesAndRadios(Index(), host_->hwnd());
    SkinEditsAndCombos(Index(), host_->hwnd());
    for (HWND control : {button, check, edit, combo}) {
        EXPECT_EQ(ReadNumberProp(control, prop::kHwLbId), 0);
    }
    // At(1) is valid even though nothing was registered, because each entry starts with one blank
    // record in each list.
    EXPECT_EQ(Entry().buttonItems.At(1)->window, nullptr);
    EXPECT_EQ(Entry().editItems.At(1)->window, nullptr);
    EXPECT_EQ(Entry().comboItems.At(1)->window, nullptr);
    // A registry index that names no entry changes nothing either.
    childSkinningEnabled = 1;
    SkinButtons(Index() + 1, host_->hwnd());
    EXPECT_EQ(ReadNumberProp(button, prop::kHwLbId), 0);
}

// Fonts are read through WM_GETFONT. The button with no font gets the default name, a size of 12
// and style 0. The bold italic font gets style 3, which is GDI+'s Bold (1) combined with Italic
// (2).
TEST_F(RegistrationTest, FontsComeFromWmGetFontAsGdiplusReadsThem) {
    const HWND plain = AddButton(BS_PUSHBUTTON, "");
    const HWND styled = AddButton(BS_AUTOCHECKBOX, "styled");
    // A height of -16 asks GDI for a character height of 16 logical units, not a cell height.
    HFONT font =
        CreateFontA(-16, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    // FALSE in lParam sets the font without redrawing the button.
    SendMessageA(styled, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SkinButtons(Index(), host_->hwnd());
    SkinCheckBoxesAndRadios(Index(), host_->hwnd());

    const ButtonItem& plainItem = *Entry().buttonItems.At(ReadNumberProp(plain, prop::kHwLbId));
    EXPECT_EQ(plainItem.fontName, kDefaultFontName);
    EXPECT_EQ(plainItem.fontSize, 12);
    EXPECT_EQ(plainItem.fontStyle, 0);
    EXPECT_EQ(plainItem.caption, "") << "an empty caption is empty text";

    // GDI+'s own answer for the same font, whatever family the system substitutes.
    HDC dc = GetDC(styled);
    gdiplus::FontWrapper expected;
    expected.CreateFontFromHfont(dc, font);
    gdiplus::FontFamilyWrapper family;
    expected.GetFamily(family);
    const ButtonItem& styledItem = *Entry().buttonItems.At(ReadNumberProp(styled, prop::kHwLbId));
    EXPECT_EQ(styledItem.fontName, family.GetFamilyName());
    // The record keeps the size as an int, so GDI+'s float size is truncated the same way before
    // it is compared.
    EXPECT_EQ(styledItem.fontSize, static_cast<int>(expected.GetFontSize()));
    EXPECT_EQ(styledItem.fontStyle, 3) << "bold and italic";
    // The font is deleted only after both the skin passes and the GDI+ reading have used it.
    family.DeleteFontFamily();
    ReleaseDC(styled, dc);
    DeleteObject(font);

    // The host itself was given no font here, so reading its font must fall back to the same
    // defaults as the empty button.
    const WindowFontInfo none = GetWindowFontInfo(host_->hwnd());
    EXPECT_EQ(none.name, kDefaultFontName);
    EXPECT_EQ(none.size, 12);
    EXPECT_EQ(none.style, 0);
}

// Reading a font must follow what the font describes, whatever its handle. Once the first font is
// freed, a new font with the same description may get back the same handle value.
TEST_F(RegistrationTest, FontsReadAgainFollowTheirDescriptionWhateverTheirHandle) {
    const HWND label = host_->AddChild("Static", 0, 5, 5, 80, 20);
    const auto fontOf = [](int height, int weight, BOOL italic) {
        return base::UniqueFont(CreateFontA(height, 0, 0, 0, weight, italic, FALSE, FALSE,
                                            GB2312_CHARSET, 0, 0, 0, 0, "宋体"));
    };
    const auto readWith = [&](const base::UniqueFont& font) {
        SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        return GetWindowFontInfo(label);
    };
    base::UniqueFont first = fontOf(-16, FW_BOLD, TRUE);
    const WindowFontInfo bold = readWith(first);
    EXPECT_EQ(bold.style, 3);
    const base::UniqueFont second = fontOf(-20, FW_NORMAL, FALSE);
    const WindowFontInfo regular = readWith(second);
    EXPECT_EQ(regular.style, 0);
    // -20 asks for a larger character height than -16, so its reported size must be larger.
    EXPECT_GT(regular.size, bold.size);
    // Freeing the first font lets GDI hand out its handle value again, so `same` may get that
    // value. The results must match the description either way.
    first.reset();
    const base::UniqueFont same = fontOf(-16, FW_BOLD, TRUE);
    const WindowFontInfo again = readWith(same);
    EXPECT_EQ(again.name, bold.name);
    EXPECT_EQ(again.size, bold.size);
    EXPECT_EQ(again.style, bold.style);
    // Clears the label's font before the UniqueFont objects delete their fonts at scope exit, so
    // the label is not left holding a deleted font.
    SendMessageA(label, WM_SETFONT, 0, FALSE);
}

// Three edits are tested: one with no scroll bars, one visible edit with a vertical bar, and one
// that is not shown with both bars. Running the pass twice must leave exactly three records.
TEST_F(RegistrationTest, EditsGetOverlaysForTheScrollBarsTheyHave) {
    const HWND first = host_->AddChild("Edit", WS_BORDER, 100, 5, 80, 22);
    const HWND scrolled =
        host_->AddChild("Edit", WS_VSCROLL | ES_MULTILINE, 100, 40, 120, 90, "", WS_EX_CLIENTEDGE);
    const HWND hidden = host_->AddChild("Edit", WS_VSCROLL | WS_HSCROLL | ES_MULTILINE, 240, 40,
                                        120, 90, "", 0, nullptr, false);
    const WNDPROC editClassProc = ProcedureOf(first);
    SkinEditsAndCombos(Index(), host_->hwnd());
    SkinEditsAndCombos(Index(), host_->hwnd());
    ASSERT_EQ(Entry().editItems.Count(), 3);

    EXPECT_EQ(ReadNumberProp(first, prop::kHwLbId), 1) << "the blank record is filled";
    const EditItem& plain = *Entry().editItems.At(1);
    EXPECT_EQ(plain.verticalOverlay, nullptr);
    EXPECT_EQ(plain.horizontalOverlay, nullptr);
    // An edit without a vertical bar leaves its scroll-bar parts zeroed, so the thumb's right edge
    // stays 0.
    EXPECT_EQ(plain.verticalParts.thumb.right, 0);
    for (HWND edit : {first, scrolled, hidden}) {
        EXPECT_EQ(ProcedureOf(edit), &EditProc);
        EXPECT_EQ(PreviousProcedure(edit), editClassProc);
        EXPECT_EQ(ReadNumberProp(edit, prop::kHwFuId), Index());
        EXPECT_EQ(ReadNumberProp(edit, prop::kKjJzzts), 0x606060);
    }

    // A visible edit's overlay lies over its bar, above it, as a disabled Static.
    const EditItem& withBar = *Entry().editItems.At(ReadNumberProp(scrolled, prop::kHwLbId));
    ASSERT_NE(withBar.verticalOverlay, nullptr);
    EXPECT_EQ(withBar.horizontalOverlay, nullptr);
    // cbSize must be set before GetScrollBarInfo is called, or the call fails.
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof(bar);
    GetScrollBarInfo(scrolled, OBJID_VSCROLL, &bar);
    RECT overlay{};
    GetWindowRect(withBar.verticalOverlay, &overlay);
    // rcScrollBar and GetWindowRect are both in screen coordinates, so the two rectangles compare
    // directly.
    EXPECT_TRUE(EqualRect(&overlay, &bar.rcScrollBar));
    // Only the two bits are masked in, so the overlay's other style bits do not affect the check.
    EXPECT_EQ(StyleOf(withBar.verticalOverlay) & (WS_DISABLED | WS_VISIBLE),
              WS_DISABLED | WS_VISIBLE);
    // kMngdZct on the overlay points back at the edit that the overlay serves.
    EXPECT_EQ(ReadHandleProp<HWND>(withBar.verticalOverlay, prop::kMngdZct), scrolled);
    EXPECT_EQ(ReadNumberProp(withBar.verticalOverlay, prop::kHwFuId), Index());
    // The overlay must sit above its edit in z-order so that it covers the bar it lies over.
    EXPECT_TRUE(IsAbove(withBar.verticalOverlay, scrolled));

    // A hidden edit's overlays wait hidden, 10 x 10 at the parent's corner.
    const EditItem& hiddenItem = *Entry().editItems.At(ReadNumberProp(hidden, prop::kHwLbId));
    // An edit that is not shown still gets both overlays. Each one measures 10 x 10, and its
    // offsets are taken from the host's window rectangle, so both are 0.
    for (HWND waiting : {hiddenItem.verticalOverlay, hiddenItem.horizontalOverlay}) {
        ASSERT_NE(waiting, nullptr);
        EXPECT_FALSE(IsWindowVisible(waiting));
        RECT place{};
        GetWindowRect(waiting, &place);
        RECT parent{};
        GetWindowRect(host_->hwnd(), &parent);
        EXPECT_EQ(place.left - parent.left, 0);
        EXPECT_EQ(place.top - parent.top, 0);
        EXPECT_EQ(place.right - place.left, 10);
        EXPECT_EQ(place.bottom - place.top, 10);
    }
}

// A combo box whose list answers CB_ERR for the length of a selected item.
LRESULT CALLBACK LengthlessComboProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The original procedure is read from GWLP_USERDATA, where the test stores it before swapping
    // procedures. Every message except CB_GETLBTEXTLEN goes on unchanged.
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == CB_GETLBTEXTLEN) {
        return CB_ERR;
    }
    return CallWindowProcA(original, window, message, wParam, lParam);
}

// A combo's text becomes its selected item's text. A combo with no selection keeps its own text.
// So does one whose list reports no length, and so does an owner-drawn list whose items are not
// strings.
TEST_F(RegistrationTest, CombosTakeTheSelectedItemsTextWhenThereIsOne) {
    const auto addCombo = [&](DWORD style) {
        // Each combo starts with the text "kept" and sits 30 pixels below the one before, sharing
        // next_ with AddButton.
        const HWND combo = host_->AddChild("ComboBox", CBS_DROPDOWNLIST | style, 100,
                                           5 + 30 * next_++, 120, 150, "kept");
        for (const char* text : {"one", "two", "three", "four"}) {
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        }
        return combo;
    };
    const HWND selected = addCombo(0);
    // The selection index is zero-based, so 2 selects the third string, "three".
    SendMessageA(selected, CB_SETCURSEL, 2, 0);
    const HWND unselected = addCombo(0);
    const HWND lengthless = addCombo(0);
    SendMessageA(lengthless, CB_SETCURSEL, 1, 0);
    // USERDATA is set before the procedure is swapped, so LengthlessComboProc already finds the
    // original procedure when its first message arrives.
    SetWindowLongPtrA(lengthless, GWLP_USERDATA, GetWindowLongPtrA(lengthless, GWLP_WNDPROC));
    SetWindowLongPtrA(lengthless, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LengthlessComboProc));
    // Without CBS_HASSTRINGS, an owner-drawn combo stores each added pointer as item data rather
    // than as text.
    const HWND itemData = addCombo(CBS_OWNERDRAWFIXED);
    SendMessageA(itemData, CB_SETCURSEL, 0, 0);
    const auto text = [](HWND window) { return ReadWindowText(window); };
    // Each text is captured before skinning so it can be compared with the text afterwards.
    const std::string unselectedText = text(unselected);
    const std::string lengthlessText = text(lengthless);
    const std::string itemDataText = text(itemData);

    SkinEditsAndCombos(Index(), host_->hwnd());
    SkinEditsAndCombos(Index(), host_->hwnd());
    EXPECT_EQ(Entry().comboItems.Count(), 4);
    EXPECT_EQ(text(selected), "three");
    EXPECT_EQ(text(unselected), unselectedText);
    EXPECT_EQ(text(lengthless), lengthlessText) << "a list without a length is left alone";
    EXPECT_EQ(text(itemData), itemDataText) << "item data is no text";
    for (HWND combo : {selected, unselected, lengthless, itemData}) {
        EXPECT_EQ(ProcedureOf(combo), &ComboProc);
        // The previous procedure is not ComboProc, so the second pass did not chain ComboProc onto
        // itself.
        EXPECT_NE(PreviousProcedure(combo), &ComboProc);
        EXPECT_EQ(ReadNumberProp(combo, prop::kKjZtys), 0) << "combo boxes get no colours";
    }
    EXPECT_EQ(ReadNumberProp(selected, prop::kHwLbId), 1);
    EXPECT_EQ(ReadNumberProp(unselected, prop::kHwLbId), 2);
}

// SkinPushButton is called on a button that SkinButtons already registered. It must turn the same
// record into kind 1, keep its index and font, and not subclass again.
TEST_F(RegistrationTest, SkinPushButtonTurnsAListedButtonIntoKindOneInPlace) {
    const HWND first = AddButton(BS_PUSHBUTTON, "first");
    const HWND button = AddButton(BS_DEFPUSHBUTTON, "caption");
    SkinButtons(Index(), host_->hwnd());
    const int index = ReadNumberProp(button, prop::kHwLbId);
    const WNDPROC previous = PreviousProcedure(button);
    // Marks the record's font name so the test can see that SkinPushButton keeps the record
    // instead of reading the font again.
    Entry().buttonItems.At(index)->fontName = "kept";

    // The image is initialized but never loaded, and such an image must not set hasNinePartImage.
    NinePartImage unloaded;
    unloaded.Initialize();
    // The call's values must come back here: the tip text in the tooltip, 0x0000FF in kKjZtys, and
    // a glow colour of 0.
    ASSERT_EQ(SkinPushButton(button, {}, 1, "tip one", 0x0000FF, 0, 1, &unloaded), 1);
    const ButtonItem& item = *Entry().buttonItems.At(index);
    // The count stays at 2, the blank record filled by the first button plus this one, so no
    // record was added.
    EXPECT_EQ(Entry().buttonItems.Count(), 2);
    EXPECT_EQ(ReadNumberProp(button, prop::kHwLbId), index);
    EXPECT_EQ(item.kind, 1);
    EXPECT_EQ(item.caption, "caption");
    EXPECT_EQ(item.fontName, "kept") << "the font of the first registration stays";
    EXPECT_EQ(item.glowColour, 0u) << "a given black glow";
    EXPECT_EQ(item.framed, 1);
    EXPECT_EQ(item.hasNinePartImage, 0) << "an unloaded picture is not taken";
    EXPECT_EQ(ReadNumberProp(button, prop::kKjZtys), 0x0000FF);
    EXPECT_EQ(PreviousProcedure(button), previous) << "not subclassed again";

    const auto tipText = [&] {
        char text[80] = {};
        TOOLINFOA tool{};
        // The tool is found by hwnd and uId, so these must match the ones the skin registered. The
        // test expects a uId of 1.
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        tool.hwnd = button;
        tool.uId = 1;
        tool.lpszText = text;
        SendMessageA(item.tooltip.GetWindow(), TTM_GETTEXTA, sizeof(text),
                     reinterpret_cast<LPARAM>(&tool));
        return std::string(text);
    };
    ASSERT_NE(item.tooltip.GetWindow(), nullptr);
    EXPECT_EQ(tipText(), "tip one");
    const HWND tooltip = item.tooltip.GetWindow();
    // A second tip text must reuse the existing tooltip window and only replace its text.
    SkinPushButton(button, {}, 1, "tip two");
    EXPECT_EQ(item.tooltip.GetWindow(), tooltip);
    EXPECT_EQ(tipText(), "tip two");
    // With its defaults, the call leaves the tip text alone, resets kKjZtys to 0 and returns the
    // glow colour to -1.
    SkinPushButton(button);
    EXPECT_EQ(tipText(), "tip two") << "an empty text leaves the tip alone";
    EXPECT_EQ(ReadNumberProp(button, prop::kKjZtys), 0) << "no colour resets it";
    EXPECT_EQ(static_cast<LONG>(item.glowColour), -1);
    // Reskinning one button must leave its sibling's ButtonProc in place.
    EXPECT_EQ(ProcedureOf(first), &ButtonProc);
    // The test destroys the tooltip window itself once it is done.
    DestroyWindow(tooltip);
}

// A button that no pass has seen gets listed and subclassed by SkinPushButton. Two calls must
// still give one record and one subclass.
TEST_F(RegistrationTest, SkinPushButtonListsAndSubclassesAnUnlistedButtonOnce) {
    const HWND button = AddButton(BS_PUSHBUTTON, "new");
    const WNDPROC classProc = ProcedureOf(button);
    ASSERT_EQ(SkinPushButton(button, {}, 1), 1);
    ASSERT_EQ(SkinPushButton(button, {}, 1), 1);
    // The entry's blank record is filled before anything is appended.
    EXPECT_EQ(ReadNumberProp(button, prop::kHwLbId), 1) << "the blank record";
    EXPECT_EQ(Entry().buttonItems.Count(), 1);
    EXPECT_EQ(ProcedureOf(button), &ButtonProc);
    EXPECT_EQ(PreviousProcedure(button), classProc);
    // As with kind 0 in SkinButtons, the button is switched to owner-draw.
    EXPECT_EQ(StyleOf(button) & BS_TYPEMASK, BS_OWNERDRAW);
    // This button was never given a font, so the record holds the default name.
    EXPECT_EQ(Entry().buttonItems.At(1)->fontName, kDefaultFontName);
    const HWND second = AddButton(BS_PUSHBUTTON, "second");
    SkinPushButton(second);
    EXPECT_EQ(ReadNumberProp(second, prop::kHwLbId), 2);

    // A button outside every skinned window is left untouched.
    const HWND stranger = CreatePopup(600, 600, 100, 40);
    const HWND outside = CreateChild(stranger, 0, 0, 80, 22, "BUTTON");
    const LONG style = StyleOf(outside);
    EXPECT_EQ(SkinPushButton(outside, {}, 1, "tip", 0xFF), 0);
    EXPECT_EQ(StyleOf(outside), style);
    EXPECT_EQ(ReadNumberProp(outside, prop::kKjZtys), 0);
    EXPECT_EQ(ReadNumberProp(outside, prop::kHwLbId), 0);
    DestroyWindow(stranger);
}

// A skin procedure of the same chain that another registration put on a label.
LRESULT CALLBACK OtherSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallPreviousProcedure(window, message, wParam, lParam);
}

// The label is already wrapped by OtherSkinProc through SubclassWindow. Afterwards LabelProc is on
// top, and its previous procedure is the Static class procedure, not OtherSkinProc. A second
// SkinLabel call updates record 2 instead of adding one.
TEST_F(RegistrationTest, SkinLabelRegistersOnceAndKeepsTheLabelsOwnProcedure) {
    const HWND first = host_->AddChild("Static", 0, 200, 5, 100, 20, "first");
    const HWND label = host_->AddChild("Static", 0, 200, 30, 100, 20, "label text");
    const WNDPROC staticProc = ProcedureOf(label);
    SubclassWindow(label, &OtherSkinProc);

    ASSERT_EQ(SkinLabel(first), 1);
    EXPECT_EQ(ReadNumberProp(first, prop::kHwLbId), 1);
    ASSERT_EQ(SkinLabel(label, "宋体", 14, 1, 0x808080, 0x00FF00, 1, 0, 1), 1);
    // This call overrides the size, the colour and the glow. Fields it does not touch, such as
    // lineAlignment, keep the values from the call before.
    ASSERT_EQ(SkinLabel(label, "宋体", 12, 0, 0x0000FF), 1);
    EXPECT_EQ(Entry().labelItems.Count(), 2);
    EXPECT_EQ(ReadNumberProp(label, prop::kHwLbId), 2);
    EXPECT_EQ(ProcedureOf(label), &LabelProc);
    EXPECT_EQ(PreviousProcedure(label), staticProc);

    const LabelItem& item = *Entry().labelItems.At(2);
    EXPECT_EQ(item.textColour, 0x0000FFu);
    EXPECT_EQ(item.glowEnabled, 0) << "updated in place, without glow now";
    EXPECT_EQ(static_cast<LONG>(item.glowColour), -1);
    EXPECT_EQ(item.lineAlignment, 1);
    EXPECT_EQ(item.fontSize, 12);
    char text[32] = {};
    // WM_GETTEXT returns 10, the length of "label text" without its terminator, which shows that
    // skinning left the text alone.
    EXPECT_EQ(SendMessageA(label, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text)), 10);
    EXPECT_STREQ(text, "label text");

    // A label outside every skinned window gets 0 and keeps its own procedure.
    const HWND stranger = CreatePopup(600, 600, 100, 40);
    const HWND outside = CreateChild(stranger, 0, 0, 80, 22);
    EXPECT_EQ(SkinLabel(outside), 0);
    EXPECT_NE(ProcedureOf(outside), &LabelProc);
    DestroyWindow(stranger);
}

// After entry 1 is dropped and the registry renumbered, the second host becomes index 1. Every
// control it holds, including the edit's overlay, must carry 1 in kHwFuId, and the controls'
// paints must land in that host's cache.
TEST_F(RegistrationTest, DroppingAnEarlierWindowRenumbersTheControlsOfTheLaterOne) {
    AddButton(BS_PUSHBUTTON, "first window's");
    SkinButtons(Index(), host_->hwnd());
    SkinnedHost second(100, 150, 400, 220);
    // The fixture's host holds index 1 here, so the new host takes 2.
    ASSERT_EQ(second.index(), 2);
    const HWND button = second.AddChild("BUTTON", BS_PUSHBUTTON, 10, 10, 80, 26, "b");
    const HWND check = second.AddChild("BUTTON", BS_AUTOCHECKBOX, 10, 50, 80, 18, "c");
    const HWND edit =
        second.AddChild("Edit", WS_VSCROLL | ES_MULTILINE, 100, 10, 117, 100, "", WS_EX_CLIENTEDGE);
    std::string lines;
    // Thirty lines overflow the 100-pixel edit, so its vertical bar has something to show.
    for (int line = 0; line < 30; ++line) {
        lines += "line\r\n";
    }
    SetWindowTextA(edit, lines.c_str());
    const HWND combo = second.AddChild("ComboBox", CBS_DROPDOWNLIST, 240, 10, 100, 100);
    const HWND label = second.AddChild("Static", 0, 240, 60, 100, 20, "label");
    SkinButtons(2, second.hwnd());
    SkinCheckBoxesAndRadios(2, second.hwnd());
    SkinEditsAndCombos(2, second.hwnd());
    SkinPushButton(button, {}, 1);
    SkinLabel(label);
    // The overlay handle is taken before the drop so its props can be checked after renumbering.
    const HWND overlay = EditItemOf(edit)->verticalOverlay;

    // Dropping an entry does not change the indexes by itself. The second host reports 1 only
    // after RenumberSkinRegistry.
    ASSERT_TRUE(DropSkinEntry(1));
    RenumberSkinRegistry();
    ASSERT_EQ(second.index(), 1);
    for (HWND control : {button, check, edit, overlay, combo, label}) {
        EXPECT_EQ(ReadNumberProp(control, prop::kHwFuId), 1);
    }
    // Their next paints reach the cache of their own window.
    second.FillCache(kCacheMarker);
    PaintSkinnedButton(button, 0);
    PaintCheckBox(check, 0);
    PaintEditBorder(edit, 0, 0);
    PaintVScrollBar(edit);
    // PaintCombo takes the registry index and the combo's record index directly instead of a
    // window.
    PaintCombo(1, ReadNumberProp(combo, prop::kHwLbId));
    PaintLabel(label);
    // There is one point per painted part, in the order painted: the button at 10..90 x 10..36,
    // the check box at 10..90 x 50..68, the edit's left edge at x = 100, its bar near x = 208, the
    // combo at 240..340 x 10.., and the label at 240..340 x 60..80.
    const POINT places[] = {{50, 12}, {12, 58}, {100, 10}, {208, 60}, {290, 11}, {300, 70}};
    for (const POINT& place : places) {
        EXPECT_NE(second.CacheAt(place.x, place.y), kCacheMarker) << place.x << "," << place.y;
    }
}

// Decoded pictures are shared by content. The same bytes return the same pixels, other bytes
// return a different result, and bytes that are not a picture, or no bytes at all, return null.
TEST_F(RegistrationTest, EachPictureIsDecodedOnce) {
    const base::Bytes red = SolidPicture(4, 3, RGB(255, 0, 0));
    const auto first = DecodePicture(red);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 4);
    EXPECT_EQ(first->height, 3);
    // In ARGB, 0xFFFF0000 is full alpha with full red, which is the solid red pixel that was
    // encoded.
    EXPECT_EQ(first->argb[0], 0xFFFF0000u);
    // A fresh copy of the bytes still finds the first result, so the lookup goes by content, not
    // by the buffer's address.
    EXPECT_EQ(DecodePicture(base::Bytes(red)), first) << "the same bytes, the same pixels";
    EXPECT_NE(DecodePicture(SolidPicture(4, 3, RGB(0, 0, 255))), first);
    EXPECT_EQ(DecodePicture({1, 2, 3}), nullptr);
    EXPECT_EQ(DecodePicture({}), nullptr);
}

}  // namespace
}  // namespace vendaxo::skin::test
