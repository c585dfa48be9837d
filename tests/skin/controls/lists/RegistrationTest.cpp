// The registrations of the list, range, header, toolbar and transparent controls: which
// controls get records, what the records and properties hold, and that a control is
// never subclassed twice.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/GdiObjects.h"
#include "skin/controls/basic/LabelSkin.h"
#include "skin/controls/lists/ChildSkinning.h"
#include "skin/controls/lists/Containers.h"
#include "skin/controls/lists/ListControlSkin.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/controls/lists/TransparentChildren.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/controls/lists/ListsTestSupport.h"

namespace vendaxo::skin::test {
namespace {

using RegisterKind = void (*)(int, HWND);

class ListRegistrationTest : public ListsTest {};

// Each case below builds its own host, so the counts start from the blank first record and two
// controls give a count of 2, not 3.
TEST_F(ListRegistrationTest, TheFirstControlOfAKindFillsTheBlankRecordAndTheNextIsAppended) {
    struct Case {
        const char* name;
        const char* className;
        DWORD style;
        RegisterKind registerKind;
        std::function<int(const SkinRegistryEntry&)> count;
        const char* indexProperty;
    };
    // Each row names the record list its kind fills and the index property it sets; the toolbar
    // rows use genericControlItems and the kKj property family, while every other kind uses the
    // kHw family.
    const Case cases[] = {
        {"list box", "ListBox", 0, &SkinListControls,
         [](const SkinRegistryEntry& e) { return e.listControlItems.Count(); }, prop::kHwLbId},
        {"trackbar", TRACKBAR_CLASSA, 0, &SkinTrackbars,
         [](const SkinRegistryEntry& e) { return e.trackbarItems.Count(); }, prop::kHwLbId},
        {"progress bar", PROGRESS_CLASSA, 0, &SkinProgressBars,
         [](const SkinRegistryEntry& e) { return e.progressBarItems.Count(); }, prop::kHwLbId},
        {"up-down", UPDOWN_CLASSA, 0, &SkinUpDowns,
         [](const SkinRegistryEntry& e) { return e.upDownItems.Count(); }, prop::kHwLbId},
        {"header", WC_HEADERA, 0, &SkinHeaders,
         [](const SkinRegistryEntry& e) { return e.headerItems.Count(); }, prop::kHwLbId},
        {"toolbar", TOOLBARCLASSNAMEA, CCS_NORESIZE | CCS_NOPARENTALIGN, &SkinToolbars,
         [](const SkinRegistryEntry& e) { return e.genericControlItems.Count(); }, prop::kKjLbId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh host per case keeps one kind's records and properties from leaking into the next
        // case's counts.
        SkinnedHost host(kHostX, kHostY);
        const HWND first = host.AddChild(c.className, c.style, 10, 10, 120, 40);
        const HWND second = host.AddChild(c.className, c.style, 10, 100, 120, 40);
        // Registration runs only after both children exist, so a single call must find and
        // register both of them.
        c.registerKind(host.index(), host.hwnd());
        // A count of 2 shows that the first control took over the blank record instead of being
        // added after it.
        EXPECT_EQ(c.count(host.entry()), 2);
        // FindWindowEx walks the children from the top of the z-order: the first created.
        EXPECT_EQ(PropOf(first, c.indexProperty), 1);
        EXPECT_EQ(PropOf(second, c.indexProperty), 2);
        // The owner property follows the index property's family: the toolbar row with kKjLbId
        // checks kKjFuId, and all other rows check kHwFuId.
        const char* ownerProperty =
            c.indexProperty == prop::kKjLbId ? prop::kKjFuId : prop::kHwFuId;
        EXPECT_EQ(PropOf(first, ownerProperty), host.index());
        const char* procProperty =
            c.indexProperty == prop::kKjLbId ? prop::kKjHProc : prop::kHwHProc;
        // The proc property must hold a nonzero procedure that differs from the one now installed,
        // so the control was subclassed and its earlier procedure kept.
        EXPECT_NE(ReadProp(first, procProperty), 0);
        EXPECT_NE(ReadProp(first, procProperty), reinterpret_cast<LONG_PTR>(ProcedureOf(first)));
    }
}

// Tick placement, orientation and selection range are read from the trackbar style once, when the
// record is made.
TEST_F(ListRegistrationTest, TrackbarStylesGiveTheirFieldsAtRegistration) {
    struct Case {
        DWORD style;
        int tickPlacement;
        int vertical;
        int selectionRange;
    };
    // The rows show the ranking of tick bits: TBS_NOTICKS outranks TBS_TOP and gives 3, TBS_TOP
    // outranks TBS_BOTH and gives 0, TBS_BOTH alone gives 2, and no bits give 1.
    const Case cases[] = {
        {TBS_NOTICKS | TBS_TOP, 3, 0, 0},
        {TBS_TOP | TBS_BOTH, 0, 0, 0},
        {TBS_BOTH, 2, 0, 0},
        {0, 1, 0, 0},
        {TBS_VERT | TBS_ENABLESELRANGE, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        SkinnedHost host(kHostX, kHostY);
        host.AddChild(TRACKBAR_CLASSA, c.style, 10, 10, 150, 30);
        SkinTrackbars(host.index(), host.hwnd());
        // The only trackbar fills the blank first record, so its record is slot 1.
        const TrackbarItem& item = *host.entry().trackbarItems.At(1);
        EXPECT_EQ(item.tickPlacement, c.tickPlacement);
        EXPECT_EQ(item.vertical, c.vertical);
        EXPECT_EQ(item.selectionRange, c.selectionRange);
    }
    // Later style changes are not followed.
    const HWND trackbar = Add(TRACKBAR_CLASSA, 0, 10, 10, 150, 30);
    SkinTrackbars(Index(), Host());
    SetWindowLongA(trackbar, GWL_STYLE, GetWindowLongA(trackbar, GWL_STYLE) | TBS_ENABLESELRANGE);
    // This second run after the style change leaves the existing record as it was, so
    // selectionRange stays 0 even though TBS_ENABLESELRANGE is now set.
    SkinTrackbars(Index(), Host());
    EXPECT_EQ(Entry().trackbarItems.At(1)->selectionRange, 0);
}

// Each progress bar copies themeColour at its own registration; a later change only affects bars
// registered after it.
TEST_F(ListRegistrationTest, ProgressBarsTakeTheThemeColourOfTheirRegistration) {
    themeColour = 0x112233;
    // PBS_VERTICAL here is what makes the first record's vertical field 1, while the second bar,
    // without it, gets 0.
    Add(PROGRESS_CLASSA, PBS_VERTICAL, 10, 10, 20, 100);
    SkinProgressBars(Index(), Host());
    themeColour = 0x445566;
    Add(PROGRESS_CLASSA, 0, 40, 10, 100, 20);
    SkinProgressBars(Index(), Host());
    ASSERT_EQ(Entry().progressBarItems.Count(), 2);
    EXPECT_EQ(Entry().progressBarItems.At(1)->fillColour, 0x112233u);
    EXPECT_EQ(Entry().progressBarItems.At(1)->vertical, 1);
    EXPECT_EQ(Entry().progressBarItems.At(2)->fillColour, 0x445566u);
    EXPECT_EQ(Entry().progressBarItems.At(2)->vertical, 0);
}

TEST_F(ListRegistrationTest, ListControlsGetOverlaysAndAreSubclassedWhereTheyShould) {
    const HWND listBox = Add("ListBox", 0, 10, 10, 100, 80);
    // Created without WS_VISIBLE, this list box is hidden yet has a vertical scroll bar, so the
    // overlays can be checked on a window that is not shown.
    const HWND hiddenScrolled = CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VSCROLL, 120, 10,
                                                100, 80, Host(), nullptr, nullptr, nullptr);
    const HWND sortedListView = Add(WC_LISTVIEWA, LVS_REPORT | LVS_SORTASCENDING, 10, 100, 200, 80);
    const HWND descendingListView =
        Add(WC_LISTVIEWA, LVS_REPORT | LVS_SORTDESCENDING, 10, 190, 200, 80);
    // The procedure is taken before registration so the test can prove the ascending-sorted list
    // view is never subclassed.
    const WNDPROC sortedProcedure = ProcedureOf(sortedListView);
    SkinListControls(Index(), Host());

    // Records are found through the index property rather than a fixed slot, because several list
    // controls share the same record list.
    const ListControlItem& plain = *Entry().listControlItems.At(PropOf(listBox, prop::kHwLbId));
    ASSERT_EQ(plain.window, listBox);
    // A newly registered list control starts with a repaint due.
    EXPECT_EQ(plain.repaintDue, 1);
    // Both overlays exist, hidden, also without scroll bars.
    ASSERT_TRUE(plain.verticalOverlay && plain.horizontalOverlay);
    EXPECT_FALSE(IsWindowVisible(plain.verticalOverlay));
    const ListControlItem& hidden =
        *Entry().listControlItems.At(PropOf(hiddenScrolled, prop::kHwLbId));
    ASSERT_TRUE(hidden.verticalOverlay);
    EXPECT_FALSE(IsWindowVisible(hidden.verticalOverlay));

    // A sorted-ascending list view keeps its own look; its header is still skinned.
    EXPECT_EQ(PropOf(sortedListView, prop::kHwLbId), 0);
    EXPECT_EQ(ProcedureOf(sortedListView), sortedProcedure);
    // Only ascending sort exempts a list view; the descending one still gets a record.
    EXPECT_GE(PropOf(descendingListView, prop::kHwLbId), 1);
    // Header registration is separate from list registration, so the exempt list view's header is
    // still registered here.
    SkinHeaders(Index(), Host());
    const HWND sortedHeader = ListView_GetHeader(sortedListView);
    EXPECT_GE(PropOf(sortedHeader, prop::kHwLbId), 1);
    EXPECT_EQ(Entry().headerItems.At(PropOf(sortedHeader, prop::kHwLbId))->window, sortedHeader);
}

TEST_F(ListRegistrationTest, DropListsLoseTheirBordersUnlessOwnerDrawnFixed) {
    // Simple combo boxes keep their drop list as a child.
    const HWND ownerDrawn =
        Add("ComboBox", CBS_SIMPLE | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 10, 10, 120, 100);
    const HWND variable =
        Add("ComboBox", CBS_SIMPLE | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS, 150, 10, 120, 100);
    // A CBS_SIMPLE combo keeps its ComboLBox list as a child, so it can be found by class under
    // the combo.
    const HWND fixedList = FindWindowExA(ownerDrawn, nullptr, "ComboLBox", nullptr);
    const HWND variableList = FindWindowExA(variable, nullptr, "ComboLBox", nullptr);
    ASSERT_TRUE(fixedList && variableList);
    // The test depends on the owner-draw-fixed combo passing LBS_OWNERDRAWFIXED down to its list.
    ASSERT_TRUE(GetWindowLongA(fixedList, GWL_STYLE) & LBS_OWNERDRAWFIXED);
    // Borders are added to the variable list so that their removal by registration can be
    // observed.
    SetWindowLongA(variableList, GWL_STYLE, GetWindowLongA(variableList, GWL_STYLE) | WS_BORDER);
    SetWindowLongA(variableList, GWL_EXSTYLE, WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE);
    // The style is saved so the test can show that the owner-draw-fixed list keeps every bit.
    const LONG fixedStyle = GetWindowLongA(fixedList, GWL_STYLE);
    SkinListControls(Index(), Host());

    EXPECT_EQ(PropOf(fixedList, prop::kHwLbId), 0);
    EXPECT_EQ(GetWindowLongA(fixedList, GWL_STYLE), fixedStyle);
    ASSERT_GE(PropOf(variableList, prop::kHwLbId), 1);
    const ListControlItem& item = *Entry().listControlItems.At(PropOf(variableList, prop::kHwLbId));
    EXPECT_EQ(item.window, variableList);
    // Overlays are the difference from the plain list box above: a drop list gets a record but no
    // overlay windows.
    EXPECT_EQ(item.verticalOverlay, nullptr);  // drop lists get no overlays
    EXPECT_FALSE(GetWindowLongA(variableList, GWL_STYLE) & WS_BORDER);
    EXPECT_EQ(GetWindowLongA(variableList, GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE), 0);
}

TEST_F(ListRegistrationTest, StripBorderStylesKeepsOtherBitsAndTouchesTheStyleOnlyForABorder) {
    const HWND bordered = Add("Static", WS_BORDER | SS_NOTIFY, 10, 10, 50, 20, "",
                              WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME | WS_EX_TRANSPARENT);
    // Only WS_BORDER and the client-edge, modal-frame and window-edge extended bits go; SS_NOTIFY
    // and WS_EX_TRANSPARENT must survive.
    StripBorderStyles(bordered);
    EXPECT_FALSE(GetWindowLongA(bordered, GWL_STYLE) & WS_BORDER);
    EXPECT_TRUE(GetWindowLongA(bordered, GWL_STYLE) & SS_NOTIFY);
    EXPECT_EQ(GetWindowLongA(bordered, GWL_EXSTYLE) &
                  (WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE),
              0);
    EXPECT_TRUE(GetWindowLongA(bordered, GWL_EXSTYLE) & WS_EX_TRANSPARENT);

    const HWND plain = Add("Static", SS_NOTIFY, 10, 40, 50, 20);
    const LONG style = GetWindowLongA(plain, GWL_STYLE);
    StripBorderStyles(plain);
    // With no border bit present, the style value must be unchanged down to the last bit.
    EXPECT_EQ(GetWindowLongA(plain, GWL_STYLE), style);
}

TEST_F(ListRegistrationTest, OwnerDrawListBoxesAreListBoxesWithAnOwnerDrawStyle) {
    const HWND variable = Add("ListBox", LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, 10, 10, 80, 60);
    const HWND plain = Add("ListBox", 0, 100, 10, 80, 60);
    const HWND combo =
        Add("ComboBox", CBS_SIMPLE | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 200, 10, 100, 100);
    EXPECT_TRUE(IsOwnerDrawListBox(variable));
    EXPECT_FALSE(IsOwnerDrawListBox(plain));
    // The ComboLBox of an owner-draw-fixed combo carries LBS_OWNERDRAWFIXED, as the previous test
    // asserts, yet it does not count, because its class is not ListBox.
    EXPECT_FALSE(IsOwnerDrawListBox(FindWindowExA(combo, nullptr, "ComboLBox", nullptr)));
}

TEST_F(ListRegistrationTest, ATreeViewKeepsItsFontAndReadsTheSystemTextColour) {
    const HWND tree = Add(WC_TREEVIEWA, TVS_HASLINES, 10, 10, 150, 150);
    LOGFONTA logFont{};
    // A negative lfHeight of -15 is read back as a fontSize of 15, its magnitude.
    logFont.lfHeight = -15;
    lstrcpyA(logFont.lfFaceName, "Tahoma");
    const base::UniqueFont font(CreateFontIndirectA(&logFont));
    SendMessageA(tree, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    SkinListControls(Index(), Host());

    const ListControlItem& item = *Entry().listControlItems.At(PropOf(tree, prop::kHwLbId));
    EXPECT_EQ(item.fontSize, 15);
    // Only a non-empty face name is required, since the font the tree view reports may not be the
    // face that was asked for.
    EXPECT_NE(item.fontName, "");
    // CLR_NONE tells the record to use the system text colour instead of a fixed one.
    EXPECT_EQ(item.textColour, CLR_NONE);  // the system colour
    EXPECT_EQ(item.selectedTextColour, 0xFFFFFFu);
    EXPECT_EQ(item.hoverHighlightColour, 0xFF8800u);
    EXPECT_EQ(item.selectionHighlightColour, 0xFF8800u);
    // Registration also sets the tree's line colour on the control itself, and the control reports
    // it back as 0x808080.
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(tree, TVM_GETLINECOLOR, 0, 0)), 0x808080u);
}

TEST_F(ListRegistrationTest, IpFieldsAreSubclassedWhileTheirEditsKeepTheirOwnProcedures) {
    const HWND address = Add(WC_IPADDRESSA, 0, 10, 10, 150, 24);
    const HWND picker = Add(DATETIMEPICK_CLASSA, 0, 10, 50, 150, 24);
    std::vector<std::pair<HWND, WNDPROC>> edits;
    // An IP address control has four Edit children; their procedures are saved before registration
    // so they can be compared afterwards.
    for (HWND edit = FindWindowExA(address, nullptr, "Edit", nullptr); edit;
         edit = FindWindowExA(address, edit, "Edit", nullptr)) {
        edits.emplace_back(edit, ProcedureOf(edit));
    }
    ASSERT_EQ(edits.size(), 4u);
    SkinListControls(Index(), Host());
    EXPECT_GE(PropOf(address, prop::kHwLbId), 1);
    EXPECT_GE(PropOf(picker, prop::kHwLbId), 1);
    // IP address controls get a record but no overlay windows.
    EXPECT_EQ(Entry().listControlItems.At(PropOf(address, prop::kHwLbId))->verticalOverlay,
              nullptr);
    for (const auto& [edit, procedure] : edits) {
        EXPECT_EQ(ProcedureOf(edit), procedure);
        // The edits inside the control get neither a new procedure nor an owner property.
        EXPECT_EQ(PropOf(edit, prop::kHwFuId), 0);
    }
}

TEST_F(ListRegistrationTest, OnlyTransparentChildrenOtherThanEditsAreSubclassed) {
    const HWND label = Add("Static", 0, 10, 10, 80, 20, "label", WS_EX_TRANSPARENT);
    const HWND edit = Add("Edit", 0, 10, 40, 80, 20, "", WS_EX_TRANSPARENT);
    const HWND opaque = Add("Static", 0, 10, 70, 80, 20, "opaque");
    const WNDPROC editProcedure = ProcedureOf(edit);
    const WNDPROC opaqueProcedure = ProcedureOf(opaque);
    // Only the label is both transparent and not an edit, so it is the only child that gets a new
    // procedure.
    SkinTransparentChildren(Index(), Host());
    EXPECT_NE(ReadProp(label, prop::kHwHProc), 0);
    EXPECT_EQ(PropOf(label, prop::kHwFuId), Index());
    // The label is also given kKjJzzts, whose value must be 0x606060.
    EXPECT_EQ(PropOf(label, prop::kKjJzzts), 0x606060);
    EXPECT_EQ(ProcedureOf(edit), editProcedure);
    EXPECT_EQ(ProcedureOf(opaque), opaqueProcedure);
}

TEST_F(ListRegistrationTest, ATransparentLabelGivenToTheLabelSkinKeepsOneSkinProcedure) {
    const HWND label = Add("Static", 0, 10, 10, 80, 20, "words", WS_EX_TRANSPARENT);
    const WNDPROC original = ProcedureOf(label);
    SkinTransparentChildren(Index(), Host());
    ASSERT_EQ(ProcedureOf(label), &TransparentChildProc);
    // SkinLabel replaces TransparentChildProc rather than wrapping it, so messages pass through
    // one skin procedure only.
    SkinLabel(label);
    EXPECT_NE(ProcedureOf(label), &TransparentChildProc);
    // The kept procedure is still the label's original one, not TransparentChildProc, so the chain
    // skips the replaced skin procedure.
    EXPECT_EQ(ReadProp(label, prop::kHwHProc), reinterpret_cast<LONG_PTR>(original));
    char text[16] = {};
    // WM_GETTEXT returning "words" shows that messages still reach the original static procedure
    // through the new chain.
    SendMessageA(label, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "words");
    // The transparent-child registration leaves a window that runs a skin procedure alone.
    const WNDPROC labelProcedure = ProcedureOf(label);
    // A second transparent-child run must not take back a window that now runs the label skin's
    // procedure.
    SkinTransparentChildren(Index(), Host());
    EXPECT_EQ(ProcedureOf(label), labelProcedure);
}

TEST_F(ListRegistrationTest, NothingIsRegisteredWhileChildSkinningIsOff) {
    Add("ListBox", 0, 10, 10, 80, 60);
    Add(TRACKBAR_CLASSA, 0, 100, 10, 100, 30);
    // The switch is turned off after the controls exist, so any empty result comes from the switch
    // and not from a lack of controls.
    childSkinningEnabled = 0;
    SkinChildControls(Index(), Host(), true);
    // The blank first record stays blank, with a null window, when registration is switched off.
    EXPECT_EQ(Entry().listControlItems.At(1)->window, nullptr);
    EXPECT_EQ(Entry().trackbarItems.At(1)->window, nullptr);
}

// Every kind run twice (a layered panel attaching again does so): one record, one skin
// procedure, and each message reaches the control's own procedure once.
TEST_F(ListRegistrationTest, ASecondRunAddsNothingAndEachMessageReachesTheControlOnce) {
    const char* classes[] = {"ListBox",       WC_LISTVIEWA,    WC_TREEVIEWA,  WC_IPADDRESSA,
                             TRACKBAR_CLASSA, PROGRESS_CLASSA, UPDOWN_CLASSA, WC_HEADERA};
    std::vector<HWND> controls;
    std::vector<std::unique_ptr<MessageRecorder>> spies;
    int y = 5;
    for (const char* className : classes) {
        // Each control sits 35 pixels below the previous one so they do not overlap.
        controls.push_back(Add(className, 0, 5, y, 120, 30));
        // Recorders are attached before any skinning, so each one sees what reaches the control's
        // own procedure.
        spies.push_back(std::make_unique<MessageRecorder>(controls.back()));
        y += 35;
    }
    const HWND toolbar = Add(TOOLBARCLASSNAMEA, CCS_NORESIZE | CCS_NOPARENTALIGN, 200, 5, 150, 30);
    const HWND transparent = Add("Static", 0, 200, 50, 80, 20, "", WS_EX_TRANSPARENT);
    controls.push_back(toolbar);
    controls.push_back(transparent);
    spies.push_back(std::make_unique<MessageRecorder>(toolbar));
    spies.push_back(std::make_unique<MessageRecorder>(transparent));

    // The procedures in place after the first run are the ones the second run must leave alone.
    SkinChildControls(Index(), Host(), true);
    std::vector<WNDPROC> installed;
    for (HWND control : controls) {
        installed.push_back(ProcedureOf(control));
    }
    const int lists = Entry().listControlItems.Count();
    const int headers = Entry().headerItems.Count();
    // Running the whole child pass again, then the toolbar and transparent registrations on their
    // own, repeats every kind at least once.
    SkinChildControls(Index(), Host(), true);
    SkinToolbars(Index(), Host());
    SkinTransparentChildren(Index(), Host());

    EXPECT_EQ(Entry().listControlItems.Count(), lists);
    EXPECT_EQ(Entry().headerItems.Count(), headers);
    // One control of each of these kinds fills the blank first record, so the count stays 1 after
    // the second run.
    EXPECT_EQ(Entry().trackbarItems.Count(), 1);
    EXPECT_EQ(Entry().progressBarItems.Count(), 1);
    EXPECT_EQ(Entry().upDownItems.Count(), 1);
    EXPECT_EQ(Entry().genericControlItems.Count(), 1);
    // A private WM_APP message that nothing else sends, so a count of exactly 1 means one delivery
    // with no doubled chain.
    constexpr UINT kProbe = WM_APP + 7;
    for (size_t n = 0; n < controls.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ProcedureOf(controls[n]), installed[n]);
        spies[n]->Clear();
        SendMessageA(controls[n], kProbe, 0, 0);
        EXPECT_EQ(spies[n]->Count(kProbe), 1);
    }
}

}  // namespace
}  // namespace vendaxo::skin::test
