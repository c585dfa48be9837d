// The test window built from its template: classes and styles, properties,
// pages, events and the thread-safe log append.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "base/Com.h"
#include "base/UserObjects.h"
#include "forms/Controls.h"
#include "forms/Program.h"
#include "forms/Properties.h"
#include "forms/SystemCommands.h"
#include "forms/Testing.h"
#include "tests/forms/TestForm.h"

namespace vendaxo::forms::test {
namespace {

// The buffer holds 63 characters plus the terminator, so a longer class name comes back cut short;
// if the call fails, the zeroed buffer yields an empty string.
std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof(name));
    return name;
}

// Returns the whole style word; callers mask the bits they care about.
LONG_PTR StyleOf(HWND hwnd) {
    return GetWindowLongPtrA(hwnd, GWL_STYLE);
}

// Maps a control number through Id to its live window handle; every test below goes through this.
HWND Handle(std::uint32_t control) {
    return ControlHandle(Id(control));
}

// Reads the named handler's count afresh on each call, so tests compare a value taken before an
// action with one taken after it.
int Events(const std::string& name) {
    return EventCounts()[name];
}

// The window is loaded once for the whole suite, so texts, checks and list rows carry from one
// test to the next. Tests that change template state set it back before they end.
class FormWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_NE(LoadTestWindowOnce(), nullptr); }
    void SetUp() override {
        testing::ResetSeams();
        // Returning to the first page keeps the first-page controls visible, whatever page the
        // previous test left open.
        SetProperty(Id(kTab), kCurrentPage, 0);
    }
};

TEST_F(FormWindow, ControlsAreRealClassesWithTheirStylesIdsAndParents) {
    struct Case {
        std::uint32_t id;
        const char* className;
        LONG_PTR styleBits;  // every bit must be set
        LONG_PTR exStyleBits;
        std::uint32_t parent;
    };
    // A parent of 0 means the control sits directly in the top-level window (see the parent check
    // below), and a style of 0 sets no requirement.
    const Case cases[] = {
        {kCanvas, "VendaxoCanvas", 0, 0, 0},
        {kTab, "SysTabControl32", 0, 0, 0},
        {kFirstPagePanel, "VendaxoPanel", 0, 0, kTab},
        {kButton, "Button", BS_PUSHBUTTON, 0, kFirstPagePanel},
        {kLabel, "Static", SS_LEFT, 0, kFirstPagePanel},
        {kTransparentLabel, "Static", SS_LEFT, WS_EX_TRANSPARENT, kFirstPagePanel},
        {kDecimalEdit, "Edit", ES_AUTOHSCROLL, 0, kFirstPagePanel},
        {kLog, "Edit", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 0, kFirstPagePanel},
        {kCombo, "ComboBox", CBS_DROPDOWN, 0, kFirstPagePanel},
        {kGroupBox, "Button", BS_GROUPBOX, 0, kFirstPagePanel},
        {kRadioA, "Button", BS_AUTORADIOBUTTON | WS_GROUP, 0, kGroupBox},
        {kRadioB, "Button", BS_AUTORADIOBUTTON, 0, kGroupBox},
        {kCheckBox, "Button", BS_AUTOCHECKBOX, 0, kGroupBox},
        {kListView, "SysListView32", LVS_REPORT, 0, kSecondPagePanel},
        {kDateField, "SysDateTimePick32", 0, 0, kSecondPagePanel},
        {kBrowserBox, "VendaxoBrowserBox", 0, 0, kSecondPagePanel},
    };
    for (const Case& c : cases) {
        // Names the failing case in the output, since all cases share one test.
        SCOPED_TRACE(c.id);
        const HWND hwnd = Handle(c.id);
        ASSERT_NE(hwnd, nullptr);
        EXPECT_EQ(ClassOf(hwnd), c.className);
        // A mask check: each required bit must be set, and any extra bits are allowed.
        EXPECT_EQ(StyleOf(hwnd) & c.styleBits, c.styleBits);
        EXPECT_EQ(GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & c.exStyleBits, c.exStyleBits);
        // GWLP_ID holds the full control number, unlike WM_COMMAND, which carries only its low 16
        // bits.
        EXPECT_EQ(static_cast<std::uint32_t>(GetWindowLongPtrA(hwnd, GWLP_ID)), c.id);
        EXPECT_EQ(GetParent(hwnd), c.parent ? Handle(c.parent) : WindowHandle(kWindow));
        EXPECT_EQ(StyleOf(hwnd) & WS_CLIPSIBLINGS, WS_CLIPSIBLINGS) << "the window order shows";
    }
    // The logs wrap and have no scroll bars.
    EXPECT_EQ(StyleOf(Handle(kLog)) & (ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL), 0);
    // Only the first radio may start the group. WS_GROUP on a later one would split the group and
    // break the exclusivity tested in RadioGroupIsExclusive.
    EXPECT_EQ(StyleOf(Handle(kRadioB)) & WS_GROUP, 0);
}

TEST_F(FormWindow, SiblingsLieInCreationOrderWithBrowserBoxesBeneathThem) {
    std::vector<HWND> order;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT steps downward, so the vector lists the
    // children from top to bottom.
    for (HWND child = GetWindow(Handle(kSecondPagePanel), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        order.push_back(child);
    }
    const std::vector<HWND> expected = {Handle(kListView), Handle(kDateField),
                                        Handle(kButtonOverBrowser), Handle(kBrowserBox)};
    EXPECT_EQ(order, expected);

    // A click where the button lies over the browser box reaches the button.
    SetProperty(Id(kTab), kCurrentPage, 1);
    RECT button{};
    GetWindowRect(Handle(kButtonOverBrowser), &button);
    // The centre of the button's screen rectangle, a point that also lies over the browser box
    // beneath it.
    EXPECT_EQ(WindowFromPoint({(button.left + button.right) / 2, (button.top + button.bottom) / 2}),
              Handle(kButtonOverBrowser));
}

TEST_F(FormWindow, CreatedEventRanInsideTheLoadBeforeTheWindowShowed) {
    EXPECT_TRUE(CreatedEvent().ran);
    EXPECT_FALSE(CreatedEvent().windowVisible);
    EXPECT_TRUE(CreatedEvent().controlsExisted);
    EXPECT_TRUE(IsWindowVisible(WindowHandle(kWindow)));
}

// These values come from the template and hold only because earlier tests restore what they
// change.
TEST_F(FormWindow, TemplateStatesAndListColumnsAreBuilt) {
    EXPECT_EQ(GetPropertyAs<std::int32_t>(Id(kRadioA), kChecked), 1);
    EXPECT_EQ(GetPropertyAs<std::int32_t>(Id(kRadioB), kChecked), 0);
    EXPECT_EQ(GetPropertyAs<std::int32_t>(Id(kCheckBox), kChecked), 1);
    EXPECT_EQ(GetPropertyAs<std::int32_t>(Id(kHiddenLabel), kVisible), 0);
    EXPECT_EQ(GetPropertyAs<std::int32_t>(Id(kLabel), kVisible), 1);
    EXPECT_EQ(GetPropertyAs<std::string>(Id(kButton), kText), "按钮");
    EXPECT_EQ(GetPropertyAs<std::string>(Id(0), kText), "表单测试");

    const HWND list = Handle(kListView);
    // A width of 0 hides the third column, but the column still stores text (see
    // ComboAndListCommands).
    const int widths[] = {50, 120, 0};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0), widths[column]);
    }
    // Two pages, so 0 and 1 are the only valid values for kCurrentPage.
    EXPECT_EQ(SendMessageA(Handle(kTab), TCM_GETITEMCOUNT, 0, 0), 2);
}

TEST_F(FormWindow, PropertiesReadBackWhatWasWritten) {
    struct Case {
        std::uint32_t control;
        int number;
        PropertyValue value;
    };
    // The combo is refilled so that selection index 1 exists.
    ComboClear(Id(kCombo));
    ComboAddItem(Id(kCombo), "老客户", 12);
    ComboAddItem(Id(kCombo), "新客户", 7);
    const ListRows rows = {{"1", "甲", "x"}, {"2", "乙", "y"}};
    // Cases come in pairs: the label is hidden and then shown, and the check box is cleared and
    // then set, so template state is restored. The final empty rows leave the list empty for the
    // count check after the loop.
    const Case cases[] = {
        {kButton, kLeft, std::int32_t{33}},
        {kLabel, kVisible, std::int32_t{0}},
        {kLabel, kVisible, std::int32_t{1}},
        {kDecimalEdit, kText, std::string("12.5")},
        {0, kText, std::string("新标题")},
        {kDateField, kDateTime, 42009.5},  // 2015-01-05 12:00:00
        {kTab, kCurrentPage, std::int32_t{1}},
        {kCheckBox, kChecked, std::int32_t{0}},
        {kCheckBox, kChecked, std::int32_t{1}},
        {kCombo, kComboSelection, std::int32_t{1}},
        {kListView, kRows, rows},
        {kListView, kSelectedRow, std::int32_t{1}},
        {kListView, kSelectedRow, std::int32_t{-1}},
        {kListView, kRows, ListRows{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.control) + " property " + std::to_string(c.number));
        // ASSERT stops the loop at the first rejected write, so no read of a failed write is
        // compared.
        ASSERT_TRUE(SetProperty(Id(c.control), c.number, c.value));
        // PropertyValue is compared as a variant: the type and the value must both match.
        EXPECT_EQ(GetProperty(Id(c.control), c.number), c.value);
    }
    EXPECT_EQ(ListRowCount(Id(kListView)), 0);
    // Text must be written as a string; an int32 is refused.
    EXPECT_FALSE(SetProperty(Id(kLabel), kText, std::int32_t{5}));
    EXPECT_FALSE(SetProperty(Id(kTab), kCurrentPage, 2)) << "the tab control has two pages";
    EXPECT_FALSE(SetProperty(Id(424242), kText, std::string("x")));
    // A property the control does not have reads back as monostate.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(GetProperty(Id(kLabel), kRows)));
    // Puts back the template title that TemplateStatesAndListColumnsAreBuilt expects.
    SetProperty(Id(0), kText, std::string("表单测试"));
}

TEST_F(FormWindow, TabPageSwitchShowsAndHidesThePageChildren) {
    // IsWindowVisible also requires every ancestor to be visible, so a child of a hidden page
    // panel reads as hidden even when its own flag is set.
    const auto shown = [](std::uint32_t control) {
        return IsWindowVisible(Handle(control)) != FALSE;
    };
    EXPECT_TRUE(shown(kFirstPagePanel));
    EXPECT_TRUE(shown(kButton));
    EXPECT_FALSE(shown(kSecondPagePanel));
    EXPECT_FALSE(shown(kSecondPageButton));

    SetProperty(Id(kTab), kCurrentPage, 1);
    EXPECT_FALSE(shown(kFirstPagePanel));
    EXPECT_TRUE(shown(kSecondPagePanel));
    EXPECT_TRUE(shown(kListView));
    EXPECT_TRUE(shown(kSecondPageButton));
    // A page child hidden by the program stays hidden when its page comes back.
    SetProperty(Id(kSecondPageButton), kVisible, 0);
    SetProperty(Id(kTab), kCurrentPage, 0);
    // kVisible reports the control's own flag, not the combined visibility of its ancestors.
    EXPECT_EQ(GetPropertyAs<std::int32_t>(Id(kSecondPageButton), kVisible), 0);
    SetProperty(Id(kSecondPageButton), kVisible, 1);
    EXPECT_FALSE(shown(kSecondPageButton)) << "shown while its page is hidden";
    EXPECT_EQ(GetPropertyAs<std::int32_t>(Id(kSecondPageButton), kVisible), 1);

    // The user's click on a page title switches pages as well.
    RECT title{};
    // TCM_GETITEMRECT gives the rectangle in the tab control's client coordinates, the same space
    // that mouse message lParams use.
    SendMessageA(Handle(kTab), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&title));
    const LPARAM point = MAKELPARAM((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    SendMessageA(Handle(kTab), WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(Handle(kTab), WM_LBUTTONUP, 0, point);
    // The switch may finish through queued messages, so the loop is pumped for up to 2000 ms until
    // the second-page button shows.
    testing::RunLoopUntil([&] { return shown(kSecondPageButton); }, 2000);
    EXPECT_EQ(GetPropertyAs<std::int32_t>(Id(kTab), kCurrentPage), 1);
    EXPECT_TRUE(shown(kSecondPagePanel));
    EXPECT_FALSE(shown(kFirstPagePanel));
}

TEST_F(FormWindow, ClicksReachTheirHandlersWhateverParentTheButtonSitsIn) {
    struct Case {
        std::uint32_t control;
        int page;
        const char* handler;
    };
    const Case cases[] = {
        {kButton, 0, "button"},                 // in a panel on a tab page
        {kSecondPageButton, 1, "page button"},  // right on a tab page
        {kCheckBox, 0, "check"},                // in a group box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        // Each control's page is opened so that the control being clicked is the one on screen.
        SetProperty(Id(kTab), kCurrentPage, c.page);
        const int before = Events(c.handler);
        SendMessageA(Handle(c.control), BM_CLICK, 0, 0);
        // RunLoopUntil pumps messages until the condition holds or 3000 ms pass, and returns
        // whether the condition held.
        EXPECT_TRUE(testing::RunLoopUntil([&] { return Events(c.handler) == before + 1; }, 3000));
    }
    // The check box's handler saw the state after the click.
    EXPECT_EQ(GetPropertyAs<std::int32_t>(Id(kCheckBox), kChecked), 0);
    // Restores the checked state from the template.
    SetProperty(Id(kCheckBox), kChecked, 1);
}

TEST_F(FormWindow, PendingEventsRunAndAnEndRequestIsKeptForTheLoop) {
    const int before = Events("button");
    // Posted, not sent, so the command waits in the queue until ProcessPendingEvents dispatches
    // it.
    PostMessageA(Handle(kFirstPagePanel), WM_COMMAND, MAKEWPARAM(kButton & 0xFFFF, BN_CLICKED),
                 reinterpret_cast<LPARAM>(Handle(kButton)));
    // Queues the quit request with code 5 behind the command. ProcessPendingEvents must run the
    // command but leave WM_QUIT for the caller's loop to pick up.
    PostQuitMessage(5);
    ProcessPendingEvents();
    EXPECT_EQ(Events("button"), before + 1);
    MSG quit{};
    ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 5u);
}

TEST_F(FormWindow, RadioGroupIsExclusive) {
    const std::uint32_t radios[] = {kRadioA, kRadioB, kRadioC};
    // The order ends on kRadioA, which leaves the template state in place.
    for (std::uint32_t clicked : {kRadioB, kRadioC, kRadioA}) {
        SendMessageA(Handle(clicked), BM_CLICK, 0, 0);
        // The condition is never true, so this simply pumps messages for 30 ms.
        testing::RunLoopUntil([] { return false; }, 30);
        for (std::uint32_t radio : radios) {
            EXPECT_EQ(GetPropertyAs<std::int32_t>(Id(radio), kChecked), radio == clicked ? 1 : 0);
        }
    }
    // The check box in the same group box is not part of the radio group.
    EXPECT_EQ(GetPropertyAs<std::int32_t>(Id(kCheckBox), kChecked), 1);
}

// Holds the procedure that was replaced, so SkinLikeProc can forward to it and the test can put it
// back.
WNDPROC skinPrevious = nullptr;
int skinSawCommands = 0;

// Counts WM_COMMAND and passes every message on, so the layer below still sees all of them.
LRESULT CALLBACK SkinLikeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        ++skinSawCommands;
    }
    return CallWindowProcA(skinPrevious, hwnd, message, wParam, lParam);
}

// Callback for EnumPropsExA. Properties named by an atom carry no string and are skipped; the
// vector arrives through the ULONG_PTR argument. Returning TRUE continues the enumeration.
BOOL CALLBACK CollectPropertyName(HWND, LPSTR name, HANDLE, ULONG_PTR names) {
    if (!IS_INTRESOURCE(name)) {
        reinterpret_cast<std::vector<std::string>*>(names)->push_back(name);
    }
    return TRUE;
}

TEST_F(FormWindow, ASkinCanSubclassOnTopAndNoSkinPropertyNameIsTaken) {
    // A later subclass in front of the layer's own, as the skin adds them.
    const HWND group = Handle(kGroupBox);
    // SetWindowLongPtrA returns the procedure it replaced, which becomes the target for
    // forwarding.
    skinPrevious = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(group, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SkinLikeProc)));
    skinSawCommands = 0;
    const int before = Events("check");
    SendMessageA(Handle(kCheckBox), BM_CLICK, 0, 0);
    testing::RunLoopUntil([&] { return Events("check") == before + 1; }, 3000);
    EXPECT_EQ(Events("check"), before + 1);
    // The check box sends WM_COMMAND to its group box parent, which now passes through
    // SkinLikeProc first.
    EXPECT_GT(skinSawCommands, 0);
    // Messages the layer does not handle reach the control's own procedure.
    SetWindowTextA(group, "新分组");
    EXPECT_EQ(GetPropertyAs<std::string>(Id(kGroupBox), kText), "新分组");
    // Puts the previous procedure back before the second click.
    SetWindowLongPtrA(group, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(skinPrevious));
    // The first click cleared the box; this second click checks it again, as the template has it.
    SendMessageA(Handle(kCheckBox), BM_CLICK, 0, 0);

    const char* const skinPrefixes[] = {"Hw_",   "Kj_", "Xzk_", "Mngd_", "Wxk_", "Mb_",
                                        "Yyck_", "Ck_", "CK_",  "Zqk_",  "Sxk_", "Fc"};
    // 0 stands for the top-level window itself.
    std::vector<std::uint32_t> controls = {
        0, kCanvas, kTab, kFirstPagePanel, kGroupBox, kDecimalEdit, kSecondPagePanel, kBrowserBox};
    for (std::uint32_t control : controls) {
        std::vector<std::string> names;
        EnumPropsExA(Handle(control), CollectPropertyName, reinterpret_cast<LPARAM>(&names));
        for (const std::string& name : names) {
            for (const char* prefix : skinPrefixes) {
                // rfind(prefix, 0) returns 0 only when the name begins with the prefix.
                EXPECT_NE(name.rfind(prefix, 0), 0u) << name;
            }
        }
    }
}

TEST_F(FormWindow, EditFiltersDropWhatTheyMustAndLetBackspaceThrough) {
    struct Case {
        std::uint32_t edit;
        std::string typed;
        std::string expected;
    };
    // The decimal filter keeps digits, '.' and '-', while the integer filter also drops '.'. A
    // backspace removes the character before it: "12\b3" becomes "13", and "-7\b\b42" becomes
    // "42". The log has no filter.
    const Case cases[] = {
        {kDecimalEdit, "a1.5-x9 ", "1.5-9"},
        {kIntegerEdit, "a1.5-x9 ", "15-9"},
        {kDecimalEdit, "12\b3", "13"},
        {kIntegerEdit, "-7\b\b42", "42"},
        {kLog, "a1.5", "a1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from an empty field.
        SetProperty(Id(c.edit), kText, std::string());
        SetFocus(Handle(c.edit));
        for (char character : c.typed) {
            // The cast to unsigned char keeps bytes above 0x7F from sign-extending. An lParam of 1
            // is a repeat count of one.
            SendMessageA(Handle(c.edit), WM_CHAR, static_cast<unsigned char>(character), 1);
        }
        EXPECT_EQ(GetPropertyAs<std::string>(Id(c.edit), kText), c.expected);
    }
    // Empties the log for the thread test below.
    SetProperty(Id(kLog), kText, std::string());
}

TEST_F(FormWindow, NotificationsReachTheirHandlersThroughEveryKindOfParent) {
    SetProperty(Id(kTab), kCurrentPage, 1);
    // A list view's right click, caught at the panel it sits in.
    NMHDR header{Handle(kListView), kListView, static_cast<UINT>(NM_RCLICK)};
    int before = Events("rclick");
    // SendMessage is synchronous, so the count can be checked without pumping messages.
    SendMessageA(Handle(kSecondPagePanel), WM_NOTIFY, kListView, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(Events("rclick"), before + 1);

    // A combo box's list selection: WM_COMMAND carries only the low 16 bits of the id.
    before = Events("combo");
    SendMessageA(Handle(kFirstPagePanel), WM_COMMAND, MAKEWPARAM(kCombo & 0xFFFF, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(Handle(kCombo)));
    EXPECT_EQ(Events("combo"), before + 1);

    before = Events("panel");
    // A click on the panel itself rather than on one of its children.
    SendMessageA(Handle(kFirstPagePanel), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 380));
    EXPECT_EQ(Events("panel"), before + 1);

    before = Events("paint");
    // UpdateWindow sends WM_PAINT synchronously. EXPECT_GT allows for paints beyond this one.
    InvalidateRect(Handle(kCanvas), nullptr, TRUE);
    UpdateWindow(Handle(kCanvas));
    EXPECT_GT(Events("paint"), before);
}

// Delete notifications of list views that reach a window procedure of this thread.
struct DeleteNotices {
    int all = 0;
    int perRow = 0;
};
// Global because the hook procedure receives no context of its own.
DeleteNotices deleteNotices;

// A WH_CALLWNDPROC hook sees each message sent to a window of this thread before that window's
// procedure does. CallNextHookEx keeps other hooks working.
LRESULT CALLBACK CountDeleteNotices(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(sent->lParam);
        deleteNotices.all += header->code == static_cast<UINT>(LVN_DELETEALLITEMS) ? 1 : 0;
        deleteNotices.perRow += header->code == static_cast<UINT>(LVN_DELETEITEM) ? 1 : 0;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(FormWindow, EmptyingAListAsksForNoNoticePerRow) {
    // Twenty rows of one cell each, so a per-row notice would show up as 20.
    SetProperty(Id(kListView), kRows, ListRows(20, {"cell"}));
    deleteNotices = {};
    {
        // The scope limits the hook to the clear alone.
        const base::UniqueHook hook(
            SetWindowsHookExA(WH_CALLWNDPROC, &CountDeleteNotices, nullptr, GetCurrentThreadId()));
        ASSERT_TRUE(hook);
        SetProperty(Id(kListView), kRows, ListRows{});
    }
    EXPECT_EQ(ListRowCount(Id(kListView)), 0);
    // Exactly one LVN_DELETEALLITEMS and no LVN_DELETEITEM notices follow it.
    EXPECT_EQ(deleteNotices.all, 1);
    EXPECT_EQ(deleteNotices.perRow, 0);
}

// What the list view itself answers for a cell, through a buffer of `size` bytes.
std::string ShownText(HWND list, int row, int column, int size) {
    // The buffer is filled with 0x7F so that unwritten bytes are not zeros; c_str then stops at
    // the first zero that the list view wrote.
    std::string buffer(static_cast<size_t>(size), '\x7F');
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = buffer.data();
    item.cchTextMax = size;
    SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return buffer.c_str();
}

// LVS_OWNERDATA means the control keeps only a row count and asks for each text when it needs it.
TEST_F(FormWindow, AListViewHoldsNoRowsOfItsOwnAndShowsTheStoredTexts) {
    const ControlId list = Id(kListView);
    const HWND hwnd = ControlHandle(list);
    EXPECT_NE(GetWindowLongPtrA(hwnd, GWL_STYLE) & LVS_OWNERDATA, 0);
    SetProperty(list, kRows, ListRows{{"1", "会员", "x"}, {"2", "甲乙丙", "y"}});
    EXPECT_EQ(SendMessageA(hwnd, LVM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(ShownText(hwnd, 1, 1, 64), "甲乙丙");
    EXPECT_EQ(ShownText(hwnd, 0, 2, 64), "x");
    // A text cut to the buffer never ends in half a character.
    EXPECT_EQ(ShownText(hwnd, 1, 1, 4), "甲");
    {
        // Changes made through the batch are held back from the list view until the batch goes out
        // of scope.
        ListRowBatch batch(list);
        batch.Clear();
        EXPECT_EQ(batch.AppendRow("9"), 0);
        EXPECT_TRUE(batch.SetCell(0, 1, "乙"));
        EXPECT_EQ(SendMessageA(hwnd, LVM_GETITEMCOUNT, 0, 0), 0) << "taken in when the batch ends";
    }
    EXPECT_EQ(SendMessageA(hwnd, LVM_GETITEMCOUNT, 0, 0), 1);
    EXPECT_EQ(ShownText(hwnd, 0, 1, 64), "乙");
}

TEST_F(FormWindow, TypingInAListFindsTheRowWhoseCaptionBeginsWithIt) {
    const HWND hwnd = Handle(kListView);
    // Row 0 is "1", row 1 is "2", row 2 is "23" and row 3 is "Ab".
    SetProperty(Id(kListView), kRows, ListRows{{"1"}, {"2"}, {"23"}, {"Ab"}});
    struct Case {
        const char* name;
        const char* text;
        UINT flags;
        int after;
        int found;
    };
    // The search starts after row `after`, and -1 means from the top. "2" with LVFI_PARTIAL finds
    // row 1 before "23". Starting after row 2 leaves only "Ab", so "1" is found only when
    // LVFI_WRAP returns to row 0. Without LVFI_PARTIAL, "23" must match the whole caption.
    const Case cases[] = {
        {"whole caption", "23", LVFI_STRING, -1, 2},
        {"beginning", "2", LVFI_PARTIAL | LVFI_STRING, -1, 1},
        {"case ignored", "ab", LVFI_STRING, -1, 3},
        {"round to the top", "1", LVFI_PARTIAL | LVFI_STRING | LVFI_WRAP, 2, 0},
        {"not round without wrap", "1", LVFI_PARTIAL | LVFI_STRING, 2, -1},
        {"nowhere", "9", LVFI_PARTIAL | LVFI_STRING | LVFI_WRAP, -1, -1},
    };
    for (const Case& c : cases) {
        LVFINDINFOA find{};
        find.flags = c.flags;
        find.psz = c.text;
        EXPECT_EQ(SendMessageA(hwnd, LVM_FINDITEMA, c.after, reinterpret_cast<LPARAM>(&find)),
                  c.found)
            << c.name;
    }
}

bool menuItemChosen = false;

// Chooses the first item with the keyboard once a popup menu is open.
void CALLBACK ChooseFirstMenuItem(HWND, UINT, UINT_PTR timer, DWORD) {
    // "#32768" is the system class of popup menu windows. Down then Enter picks the first item,
    // and killing the timer makes this happen only once.
    if (const HWND menu = FindWindowA("#32768", nullptr)) {
        PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageA(menu, WM_KEYDOWN, VK_RETURN, 0);
        menuItemChosen = true;
        KillTimer(nullptr, timer);
    }
}

TEST_F(FormWindow, PopupMenuItemReachesItsHandlerThroughTheInternalId) {
    menuItemChosen = false;
    // A thread timer whose callback runs while the menu's own message loop is running. The check
    // on menuItemChosen right after OpenPopupMenu relies on this.
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, ChooseFirstMenuItem);
    const int before = Events("menu");
    RECT window{};
    GetWindowRect(WindowHandle(kWindow), &window);
    EXPECT_TRUE(OpenPopupMenu({kWindow, kMenu}, {window.left + 100, window.top + 100}));
    // Also stops the timer if no menu ever appeared.
    KillTimer(nullptr, timer);
    EXPECT_TRUE(menuItemChosen);
    EXPECT_TRUE(testing::RunLoopUntil([&] { return Events("menu") == before + 1; }, 3000));
    // An unknown menu number opens nothing.
    EXPECT_FALSE(OpenPopupMenu({kWindow, 999}, {0, 0}));
}

TEST_F(FormWindow, ComboAndListCommands) {
    const ControlId combo = Id(kCombo);
    ComboClear(combo);
    EXPECT_EQ(ComboItemCount(combo), 0);
    EXPECT_EQ(ComboAddItem(combo, "老客户", 12), 0);
    // Item data near the top of the unsigned range round-trips unchanged.
    EXPECT_EQ(ComboAddItem(combo, "新客户", 0xFFFFFFF0u), 1);
    EXPECT_EQ(ComboItemCount(combo), 2);
    EXPECT_EQ(ComboItemData(combo, 1), 0xFFFFFFF0u);
    SetProperty(combo, kComboSelection, 0);
    EXPECT_EQ(GetPropertyAs<std::string>(combo, kText), "老客户");
    ComboClear(combo);
    // Selecting index 0 in an empty combo leaves the selection at -1.
    SetProperty(combo, kComboSelection, 0);
    EXPECT_EQ(GetPropertyAs<std::int32_t>(combo, kComboSelection), -1);

    const ControlId list = Id(kListView);
    SetProperty(list, kRows, ListRows{});
    EXPECT_EQ(ListAppendRow(list, "1"), 0);
    EXPECT_EQ(ListAppendRow(list, "2"), 1);
    // Column 2 has width 0 and still takes 600 characters.
    EXPECT_TRUE(ListSetCell(list, 1, 2, std::string(600, 'c')));
    EXPECT_EQ(ListCell(list, 1, 2), std::string(600, 'c')) << "a hidden column keeps its text";
    EXPECT_EQ(ListCell(list, 1, 0), "2");
    EXPECT_EQ(ListCell(list, -1, 2), "") << "no selected row reads empty";
    EXPECT_EQ(ListCell(list, 7, 0), "");
    EXPECT_FALSE(ListSetCell(list, 7, 0, "x"));
    // After row 0 is deleted, the former row 1 becomes row 0.
    EXPECT_TRUE(ListDeleteRow(list, 0));
    EXPECT_EQ(ListRowCount(list), 1);
    EXPECT_EQ(ListCell(list, 0, 0), "2");
    EXPECT_EQ(ListAppendRow(Id(kCombo), "x"), -1) << "not a list view";
}

TEST_F(FormWindow, LogAppendsFromAWorkerThreadKeepEveryLineInOrder) {
    const ControlId log = Id(kLog);
    SetProperty(log, kText, std::string());
    // Logs grow for the life of the window: far past the default 32K limit.
    EXPECT_GT(SendMessageA(Handle(kLog), EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
    constexpr int kLines = 1000;
    std::string expected;
    for (int line = 0; line < kLines; ++line) {
        // CR LF is the line break that edit controls show.
        expected += "第" + std::to_string(line) + "行 ===>>> 会员标签更新开始...\r\n";
    }
    std::atomic<bool> finished{false};
    // The worker appends off the UI thread while this thread keeps pumping messages through
    // RunLoopUntil.
    std::thread worker([&] {
        for (int line = 0; line < kLines; ++line) {
            AppendEditText(log, "第" + std::to_string(line) + "行 ===>>> 会员标签更新开始...\r\n");
        }
        finished = true;
    });
    const bool done = testing::RunLoopUntil([&] { return finished.load(); }, 60000);
    // Joined before the ASSERT, because destroying a std::thread that is still joinable terminates
    // the process.
    worker.join();
    ASSERT_TRUE(done);
    EXPECT_EQ(GetPropertyAs<std::string>(log, kText), expected);
    // The newest line is in view.
    EXPECT_GT(SendMessageA(Handle(kLog), EM_GETFIRSTVISIBLELINE, 0, 0), kLines - 20);
}

// Returns an empty string on failure, which never equals the expected address, so the waiting loop
// keeps polling.
std::wstring LocationOf(IWebBrowser2* browser) {
    base::Bstr location;
    if (FAILED(browser->get_LocationURL(location.receive()))) {
        return {};
    }
    return std::wstring(location.view());
}

TEST_F(FormWindow, BrowserBoxHostsTheWebBrowserAndTakesNavigations) {
    IWebBrowser2* browser = BrowserOf(Id(kBrowserBox));
    ASSERT_NE(browser, nullptr);
    // No page can load here (no port 1, no HTML engine); the control still
    // takes the request and reports where it goes.
    EXPECT_TRUE(NavigateBrowser(Id(kBrowserBox), "http://127.0.0.1:1/vendaxo-test"));
    EXPECT_TRUE(testing::RunLoopUntil(
        [&] { return LocationOf(browser) == L"http://127.0.0.1:1/vendaxo-test"; }, 5000));
    // Seams are reset in SetUp, so only this test's navigation is recorded.
    const auto navigations = testing::Navigations();
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].box.window, kWindow);
    EXPECT_EQ(navigations[0].box.control, kBrowserBox);
    EXPECT_EQ(navigations[0].address, "http://127.0.0.1:1/vendaxo-test");
    EXPECT_FALSE(NavigateBrowser(Id(kButton), "about:blank")) << "not a browser box";
}

}  // namespace
}  // namespace vendaxo::forms::test
