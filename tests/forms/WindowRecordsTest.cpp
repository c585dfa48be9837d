// The layer finds a window's record in process memory: its procedures read no
// window property per message, and a link lasts exactly as long as its window.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Program.h"
#include "forms/Properties.h"
#include "forms/WindowProcedures.h"
#include "forms/WindowRecords.h"
#include "tests/forms/TestForm.h"
#include "tests/support/ImportHook.h"

namespace vendaxo::forms::test {
namespace {

using GetPropFunction = HANDLE(WINAPI*)(HWND, LPCSTR);

int propertyReads = 0;
GetPropFunction originalGetProp = nullptr;

HANDLE WINAPI CountingGetProp(HWND hwnd, LPCSTR name) {
    ++propertyReads;
    return originalGetProp(hwnd, name);
}

HWND Handle(std::uint32_t control) {
    return ControlHandle(Id(control));
}

TEST(WindowRecords, ProceduresReadNoWindowPropertyPerMessage) {
    ASSERT_NE(LoadTestWindowOnce(), nullptr);
    const vendaxo::test::ImportHook hook("user32.dll", "GetPropA",
                                         reinterpret_cast<void*>(&CountingGetProp));
    ASSERT_TRUE(hook.installed());
    originalGetProp = vendaxo::test::OriginalOf<GetPropFunction>(hook);
    // The hook sees the program's own calls.
    propertyReads = 0;
    GetPropA(Handle(kWindow), "VendaxoForms.Probe");
    ASSERT_EQ(propertyReads, 1);

    propertyReads = 0;
    // The form window (FormWindowProc), a panel (PanelProc) and a filtered
    // edit box (SubclassProc); the list view's row notifications reach its panel.
    constexpr int kMessages = 1000;
    for (int message = 0; message < kMessages; ++message) {
        SendMessageA(Handle(kWindow), WM_NULL, 0, 0);
        SendMessageA(Handle(kFirstPagePanel), WM_MOUSEMOVE, 0, 0);
        SendMessageA(Handle(kDecimalEdit), WM_CHAR, 'x', 0);
        ListAppendRow(Id(kListView), std::to_string(message));
    }
    EXPECT_EQ(ListRowCount(Id(kListView)), kMessages);
    SetProperty(Id(kListView), kRows, ListRows{});
    EXPECT_EQ(propertyReads, 0);
}

TEST(WindowRecords, ALinkLastsFromCreationToDestruction) {
    ASSERT_NE(LoadTestWindowOnce(), nullptr);
    ControlRecord panel;
    const HWND panelWindow = CreateWindowExA(0, kPanelClass, "", WS_POPUP, 0, 0, 10, 10, nullptr,
                                             nullptr, GetModuleHandleA(nullptr), &panel);
    ASSERT_NE(panelWindow, nullptr);
    EXPECT_EQ(panel.hwnd, panelWindow);
    EXPECT_EQ(RecordOfWindow(panelWindow), &panel);

    ControlRecord edit;
    edit.hwnd = CreateWindowExA(0, "Edit", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(edit.hwnd, nullptr);
    const HWND editWindow = edit.hwnd;
    SubclassControl(edit);
    EXPECT_EQ(RecordOfWindow(editWindow), &edit);
    // Still the edit box's own procedure behind the layer's.
    SetWindowTextA(editWindow, "abc");
    EXPECT_EQ(GetWindowTextLengthA(editWindow), 3);

    DestroyWindow(panelWindow);
    DestroyWindow(editWindow);
    EXPECT_EQ(RecordOfWindow(panelWindow), nullptr);
    EXPECT_EQ(RecordOfWindow(editWindow), nullptr);
}

}  // namespace
}  // namespace vendaxo::forms::test
