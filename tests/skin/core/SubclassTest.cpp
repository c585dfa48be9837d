// The subclass helper, the shape of a skin procedure, and no window-server property
// read on a skin procedure's message path.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>

#include "skin/core/SkinRegistry.h"
#include "skin/core/Subclass.h"
#include "skin/core/WindowProps.h"
#include "tests/support/ImportHook.h"
#include "tests/skin/core/SkinTestSupport.h"
#include "tests/support/TestWindow.h"

namespace vendaxo::skin::test {
namespace {

// A number in the WM_APP range, so only the test's own procedures give it a meaning.
constexpr UINT kProbe = WM_APP + 3;

// The counters need static storage because their addresses are used as template arguments.
int firstSkinCalls = 0;
int secondSkinCalls = 0;

// A skin procedure that counts the probes it passes on.
template <int* calls>
LRESULT CALLBACK CountingSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    *calls += message == kProbe;
    // Every message, the probe included, goes on to whatever SubclassWindow saved as the previous
    // procedure.
    return CallPreviousProcedure(window, message, wParam, lParam);
}

// Two instantiations give two distinct procedure addresses, each with its own counter.
const WNDPROC kFirstSkinProc = &CountingSkinProc<&firstSkinCalls>;
const WNDPROC kSecondSkinProc = &CountingSkinProc<&secondSkinCalls>;

class SubclassTest : public ::testing::Test {
protected:
    // Reads the procedure currently installed in the window.
    WNDPROC Current() const {
        return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window_.hwnd(), GWLP_WNDPROC));
    }
    LRESULT Probe() { return SendMessageA(window_.hwnd(), kProbe, 0, 0); }

    int originalCalls_ = 0;
    // The window answers kProbe with 5 and counts each call in originalCalls_.
    vendaxo::test::TestWindow window_{false, 100, 50,
                                      [this](HWND, UINT message, WPARAM, LPARAM, LRESULT& result) {
                                          if (message != kProbe) {
                                              return false;
                                          }
                                          ++originalCalls_;
                                          result = 5;
                                          return true;
                                      }};
    // Members are initialised in declaration order. original_ is therefore read after window_
    // exists, and it holds the procedure before any subclassing.
    const WNDPROC original_ = Current();
};

TEST_F(SubclassTest, InstallsOnceReplacesWithinTheChainAndTakesItBack) {
    firstSkinCalls = secondSkinCalls = 0;
    EXPECT_EQ(SubclassWindow(window_.hwnd(), kFirstSkinProc), SubclassResult::Installed);
    EXPECT_EQ(Current(), kFirstSkinProc);
    // With no chain argument, the saved procedure is kept under the default property, kHwHProc, as
    // the later checks show.
    EXPECT_EQ(PreviousProcedure(window_.hwnd()), original_);
    EXPECT_EQ(Probe(), 5);
    EXPECT_EQ(firstSkinCalls, 1);
    EXPECT_EQ(originalCalls_, 1);

    // Installing the same procedure again changes nothing, and the saved previous procedure stays
    // the original one.
    EXPECT_EQ(SubclassWindow(window_.hwnd(), kFirstSkinProc), SubclassResult::AlreadyInstalled);
    EXPECT_EQ(PreviousProcedure(window_.hwnd()), original_);

    // A second procedure of the same chain takes the first one's place: a message it
    // passes on reaches the original procedure once, not the first skin procedure.
    EXPECT_EQ(SubclassWindow(window_.hwnd(), kSecondSkinProc), SubclassResult::Replaced);
    EXPECT_EQ(Current(), kSecondSkinProc);
    // On replacement the saved previous procedure stays the original one. This is why the probe
    // reaches the original procedure once and skips the first skin procedure.
    EXPECT_EQ(PreviousProcedure(window_.hwnd()), original_);
    EXPECT_EQ(Probe(), 5);
    EXPECT_EQ(secondSkinCalls, 1);
    EXPECT_EQ(firstSkinCalls, 1);
    EXPECT_EQ(originalCalls_, 2);

    // Another chain keeps its own property.
    EXPECT_EQ(SubclassWindow(window_.hwnd(), kFirstSkinProc, prop::kWxkHProc),
              SubclassResult::Installed);
    // A separate chain saves whatever was current at that moment, which is the second skin
    // procedure.
    EXPECT_EQ(PreviousProcedure(window_.hwnd(), prop::kWxkHProc), kSecondSkinProc);
    RemoveSubclass(window_.hwnd(), prop::kWxkHProc);
    // Removing the kWxkHProc chain restores that chain's saved procedure, kSecondSkinProc, and
    // leaves the default chain in place.
    EXPECT_EQ(Current(), kSecondSkinProc);

    RemoveSubclass(window_.hwnd());
    EXPECT_EQ(Current(), original_);
    // Removal deletes the property, not just its value. Both the cached read and GetPropA find
    // nothing.
    EXPECT_EQ(ReadProp(window_.hwnd(), prop::kHwHProc), 0);
    EXPECT_EQ(GetPropA(window_.hwnd(), prop::kHwHProc), nullptr);
    RemoveSubclass(window_.hwnd());
    EXPECT_EQ(Current(), original_) << "nothing to take back";
}

TEST_F(SubclassTest, RefusesWhatCannotBeSubclassed) {
    const HWND gone = CreatePopup(0, 0, 10, 10, false);
    DestroyWindow(gone);
    // A destroyed handle, a null handle and a null procedure all fail. None of them changes the
    // procedure or leaves a property behind.
    EXPECT_EQ(SubclassWindow(gone, kFirstSkinProc), SubclassResult::Failed);
    EXPECT_EQ(SubclassWindow(nullptr, kFirstSkinProc), SubclassResult::Failed);
    EXPECT_EQ(SubclassWindow(window_.hwnd(), nullptr), SubclassResult::Failed);
    EXPECT_EQ(Current(), original_);
    EXPECT_EQ(ReadProp(window_.hwnd(), prop::kHwHProc), 0);
}

TEST_F(SubclassTest, WithoutAPreviousProcedureMessagesGoToDefWindowProc) {
    // No subclass is installed, so CallPreviousProcedure falls back to DefWindowProcA. It sets the
    // text and returns TRUE without calling the window's own procedure.
    EXPECT_EQ(
        CallPreviousProcedure(window_.hwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("default")),
        TRUE);
    char text[16] = {};
    GetWindowTextA(window_.hwnd(), text, sizeof(text));
    EXPECT_STREQ(text, "default");
    EXPECT_EQ(originalCalls_, 0);
}

// The shape of every skin procedure, on a stand-in for a skinned push button.

ButtonItem* FindButtonItem(HWND button) {
    // Two number properties lead to the record. kHwFuId holds the registry index and kHwLbId the
    // position in that entry's buttonItems. The result is null when either lookup finds nothing.
    SkinRegistryEntry* owner = SkinEntryAt(ReadNumberProp(button, prop::kHwFuId));
    return owner ? owner->buttonItems.At(ReadNumberProp(button, prop::kHwLbId)) : nullptr;
}

LRESULT OnLeftButtonDown(HWND button, ButtonItem& item) {
    item.pressed = 1;
    // Passing FALSE repaints without erasing the background.
    InvalidateRect(button, nullptr, FALSE);
    return 0;
}

LRESULT OnLeftButtonUp(HWND button, ButtonItem& item) {
    item.pressed = 0;
    // SendMessageA runs the parent's handler before it returns. If that handler drops the entry,
    // item refers to freed memory, so item is not touched after this call.
    SendMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    // The parent's handler may have un-skinned the button: look again.
    if (ButtonItem* again = FindButtonItem(button)) {
        again->checked = !again->checked;
        InvalidateRect(button, nullptr, FALSE);
    }
    return 0;
}

LRESULT OnFocusChange(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    // The previous procedure runs first. Because the record may be dropped during that call, it is
    // looked up again afterwards.
    const LRESULT result = CallPreviousProcedure(button, message, wParam, lParam);
    if (ButtonItem* again = FindButtonItem(button)) {
        again->focused = message == WM_SETFOCUS ? 1 : 0;
    }
    return result;
}

LRESULT CALLBACK ExampleButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    // The lookup is repeated on every message. A window whose record is gone passes straight
    // through to its previous procedure.
    ButtonItem* item = FindButtonItem(button);
    if (!item) {
        return CallPreviousProcedure(button, message, wParam, lParam);
    }
    switch (message) {
        case WM_LBUTTONDOWN:
            return OnLeftButtonDown(button, *item);
        case WM_LBUTTONUP:
            return OnLeftButtonUp(button, *item);
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            return OnFocusChange(button, message, wParam, lParam);
        default:
            return CallPreviousProcedure(button, message, wParam, lParam);
    }
}

class SkinProcedureTest : public ::testing::Test {
protected:
    // Registers the parent, creates a hidden button, and gives it a record at the position
    // TakeBlankOrAppend reports. The two properties written afterwards let FindButtonItem find
    // that record.
    void SetUp() override {
        index_ = RegisterPlainWindow(parent_.hwnd());
        button_ = CreateChild(parent_.hwnd(), 0, 0, 60, 20, "Button", 0, 0);
        int position = 0;
        TakeBlankOrAppend(SkinEntryAt(index_)->buttonItems, position).window = button_;
        WriteProp(button_, prop::kHwFuId, index_);
        WriteProp(button_, prop::kHwLbId, position);
        ASSERT_EQ(SubclassWindow(button_, &ExampleButtonProc), SubclassResult::Installed);
    }

    // Looks the record up afresh on each call instead of keeping a reference, because the record
    // can be dropped.
    ButtonItem& item() { return *FindButtonItem(button_); }

    // Declared before parent_, so the registry outlives the windows when members are destroyed in
    // reverse order.
    SkinGlobalsScope globals_;
    int clicks_ = 0;
    bool unskinOnClick_ = false;
    vendaxo::test::TestWindow parent_{
        false, 200, 100, [this](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
            if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) {
                return false;
            }
            ++clicks_;
            if (unskinOnClick_) {
                // Drops the entry from inside the click handler, the case OnLeftButtonUp must
                // survive.
                DropSkinEntry(index_);
            }
            result = 0;
            return true;
        }};
    // Declared after parent_, but the lambda reads it only while handling a message, which happens
    // after SetUp has set it.
    int index_ = 0;
    HWND button_ = nullptr;
};

TEST_F(SkinProcedureTest, HandledMessagesChangeTheRecordAndTheRestReachTheControl) {
    SendMessageA(button_, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(item().pressed, 1);
    SendMessageA(button_, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(item().pressed, 0);
    // The first click toggles checked from 0 to 1.
    EXPECT_EQ(item().checked, 1);
    EXPECT_EQ(clicks_, 1);
    SendMessageA(button_, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(item().focused, 1);
    SendMessageA(button_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("passed on"));
    char text[16] = {};
    GetWindowTextA(button_, text, sizeof(text));
    EXPECT_STREQ(text, "passed on");

    // The parent un-skins the button while it handles the click: the procedure finds no
    // record afterwards and leaves the freed one alone.
    unskinOnClick_ = true;
    SendMessageA(button_, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(clicks_, 2);
    // The dropped entry leaves the button with no record, so every later message passes straight
    // to the control.
    EXPECT_EQ(FindButtonItem(button_), nullptr);
    SendMessageA(button_, WM_LBUTTONDOWN, MK_LBUTTON, 0);  // now only the control's own
    RemoveSubclass(button_);
}

std::atomic<int> windowServerPropertyReads{0};
using GetPropRoutine = HANDLE(WINAPI*)(HWND, LPCSTR);
// Set from the hook so that CountingGetProp can forward each call to the real routine.
GetPropRoutine realGetProp = nullptr;

HANDLE WINAPI CountingGetProp(HWND window, LPCSTR name) {
    ++windowServerPropertyReads;
    return realGetProp(window, name);
}

TEST_F(SkinProcedureTest, AThousandMessagesReadNoPropertyFromTheWindowServer) {
    const vendaxo::test::ImportHook hook("user32.dll", "GetPropA",
                                         reinterpret_cast<void*>(&CountingGetProp));
    ASSERT_TRUE(hook.installed());
    // The real routine is taken before any counted call, so CountingGetProp always has a target to
    // forward to.
    realGetProp = vendaxo::test::OriginalOf<GetPropRoutine>(hook);
    GetPropA(button_, prop::kHwLbId);
    EXPECT_EQ(windowServerPropertyReads, 1) << "the count sees the program's calls";

    windowServerPropertyReads = 0;
    const UINT messages[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_SETFOCUS, WM_KILLFOCUS,
                             WM_MOUSEMOVE,   WM_COMMAND,   WM_NOTIFY,   WM_GETTEXTLENGTH};
    for (int i = 0; i < 1000; ++i) {
        // 1000 messages over 8 kinds make 125 of each. The 125 WM_LBUTTONUP messages give the 125
        // clicks. Since FindButtonItem runs on every message, ReadNumberProp must answer without
        // calling GetPropA.
        SendMessageA(button_, messages[i % 8], 0, 0);
    }
    EXPECT_EQ(windowServerPropertyReads, 0);
    EXPECT_EQ(clicks_, 125);
    // Removes the subclass while the hook is still installed.
    RemoveSubclass(button_);
}

}  // namespace
}  // namespace vendaxo::skin::test
