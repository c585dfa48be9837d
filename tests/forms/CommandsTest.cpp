// Commands that need no particular control, and the test seams themselves.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <atomic>
#include <limits>
#include <thread>

#include "base/KernelHandles.h"
#include "base/UserObjects.h"
#include "forms/Controls.h"
#include "forms/Program.h"
#include "forms/Properties.h"
#include "forms/SystemCommands.h"
#include "forms/Testing.h"
#include "forms/Text.h"
#include "tests/forms/TestForm.h"

namespace vendaxo::forms::test {
namespace {

// Leading spaces and a + sign are accepted, and reading stops at the first non-digit; text with no
// digits gives 0. 4294967308 fits an int64 but is clamped to the int32 maximum, and 20-digit
// values are clamped to the int64 limits.
TEST(FormsText, NumbersConvertBothWays) {
    struct Case {
        const char* text;
        std::int64_t int64;
        std::int32_t int32;
    };
    const Case cases[] = {
        {"12", 12, 12},
        {"  -7", -7, -7},
        {"+42abc", 42, 42},
        {"", 0, 0},
        {"abc", 0, 0},
        {"4294967308", 4294967308LL, std::numeric_limits<std::int32_t>::max()},
        {"99999999999999999999", std::numeric_limits<std::int64_t>::max(),
         std::numeric_limits<std::int32_t>::max()},
        {"-99999999999999999999", std::numeric_limits<std::int64_t>::min(),
         std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToInt64(c.text), c.int64);
        EXPECT_EQ(TextToInteger(c.text), c.int32);
    }
    EXPECT_EQ(IntegerToText(5), "5");
    // IntegerToText takes the full 64-bit range, the minimum included.
    EXPECT_EQ(IntegerToText(-9223372036854775807LL - 1), "-9223372036854775808");
}

// Dates are OLE day numbers: 2015-01-05 is day 42009, noon adds 0.5 and 18:00 adds 0.75. Slashes,
// single-digit parts and surrounding spaces are accepted. Impossible dates, hour 24, trailing text
// and empty text all give 0, the same value as the base day 1899-12-30.
TEST(FormsText, DateTimesAreReadFromTheirTexts) {
    struct Case {
        const char* text;
        double date;
    };
    const Case cases[] = {
        {"2015-01-05 00:00:00", 42009.0},
        {"2015-01-05", 42009.0},
        {" 2015/1/5 12:00 ", 42009.5},
        {"2015-01-05 18:00:00", 42009.75},
        {"1899-12-30", 0.0},
        {"2015-02-30", 0.0},
        {"2015-13-01", 0.0},
        {"2015-01-05 24:00:00", 0.0},
        {"2015-01-05x", 0.0},
        {"", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(TextToDateTime(c.text), c.date);
    }
}

TEST(FormsText, TrimRemovesSpacesTabsAndLineBreaksAtBothEnds) {
    EXPECT_EQ(TrimWhiteSpace(" \t1\r\n  "), "1");
    EXPECT_EQ(TrimWhiteSpace("a b"), "a b");
    EXPECT_EQ(TrimWhiteSpace(" \r\n\t"), "");
    // The full-width space is not white space here.
    EXPECT_EQ(TrimWhiteSpace("\xA1\xA1"
                             "1 "),
              "\xA1\xA1"
              "1");
}

// The window is loaded once for the whole suite. The seams are reset before and after each test,
// so queued answers, a set clock and the records do not carry over to the next test.
class FormsCommands : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_NE(LoadTestWindowOnce(), nullptr); }
    void SetUp() override { testing::ResetSeams(); }
    void TearDown() override { testing::ResetSeams(); }
};

TEST_F(FormsCommands, ClockCanBeSetForTests) {
    // 0.6041666667 of a day is 14.5 hours, so this is 2015-01-05 14:30.
    testing::SetClock(42009.6041666667);
    EXPECT_DOUBLE_EQ(Now(), 42009.6041666667);
    testing::UseSystemClock();
    SYSTEMTIME local{};
    GetLocalTime(&local);
    double today = 0;
    local.wHour = local.wMinute = local.wSecond = local.wMilliseconds = 0;
    SystemTimeToVariantTime(&local, &today);
    // With the system clock back in use, Now must fall on today's day number, counted from local
    // midnight.
    EXPECT_GE(Now(), today);
    EXPECT_LT(Now(), today + 1.0001);
}

TEST_F(FormsCommands, PlainMessageBoxIsAnsweredAndRecorded) {
    // Answers are used in queue order: IDOK goes to the plain message and IDYES to the yes/no box.
    testing::AnswerNextMessageBox(IDOK);
    testing::AnswerNextMessageBox(IDYES);
    ShowPlainMessage("删除成功！");
    EXPECT_EQ(ShowMessageBox("是否退出程序？", "是否关闭程序？", MB_YESNO), IDYES);
    const auto shown = testing::AnsweredMessages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "删除成功！");
    EXPECT_EQ(shown[0].caption, kDefaultMessageCaption);
    // A plain message uses the default caption and MB_OK.
    EXPECT_EQ(shown[0].style, static_cast<UINT>(MB_OK));
    EXPECT_EQ(shown[1].caption, "是否关闭程序？");
}

TEST_F(FormsCommands, ShellOpensAreRecordedInsteadOfRun) {
    // After this call ShellOpen records its arguments and returns true without opening anything.
    testing::RecordShellOpens();
    EXPECT_TRUE(ShellOpen("使用说明.txt", "open", "", RunDirectory(), SW_SHOWNORMAL));
    const auto opens = testing::ShellOpens();
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].file, "使用说明.txt");
    EXPECT_EQ(opens[0].verb, "open");
    EXPECT_EQ(opens[0].directory, RunDirectory());
    EXPECT_EQ(opens[0].showCommand, SW_SHOWNORMAL);
}

TEST_F(FormsCommands, RunDirectoryHoldsTheProgram) {
    const std::string directory = RunDirectory();
    ASSERT_FALSE(directory.empty());
    // The directory has no trailing backslash, so a file name is joined with "\\".
    EXPECT_NE(directory.back(), '\\');
    EXPECT_NE(GetFileAttributesA((directory + "\\forms_test.exe").c_str()),
              INVALID_FILE_ATTRIBUTES);
}

TEST_F(FormsCommands, TextGoesOnTheClipboard) {
    ASSERT_TRUE(PutTextOnClipboard("<tr align=\"center\">会员</tr>"));
    const base::ClipboardSession clipboard;
    ASSERT_TRUE(clipboard.open());
    const base::GlobalLockScope data(GetClipboardData(CF_TEXT));
    ASSERT_NE(data.bytes(), nullptr);
    // CF_TEXT holds a zero-terminated copy of the text exactly as it was passed.
    EXPECT_STREQ(static_cast<const char*>(data.bytes()), "<tr align=\"center\">会员</tr>");
}

// Registers a template for a 200 by 100 window with one control and loads it; the caller destroys
// the window.
HWND LoadOneControlWindow(std::uint32_t windowId, ControlTemplate control) {
    WindowTemplate window;
    window.id = windowId;
    window.place = {0, 0, 200, 100};
    window.controls = {std::move(control)};
    AddWindowTemplate(window);
    return LoadWindow(windowId);
}

// With browser controls turned off, no browser object exists for the box, yet NavigateBrowser
// returns true and records the address.
TEST_F(FormsCommands, WithoutBrowserControlsNavigationsAreOnlyRecorded) {
    constexpr std::uint32_t kBrowserWindow = 1375790003;
    constexpr std::uint32_t kBox = 369179002;
    testing::DisableBrowserControls();
    const HWND hwnd = LoadOneControlWindow(
        kBrowserWindow, Control(ControlKind::BrowserBox, "超文本浏览框", kBox, 0, {0, 0, 180, 80}));
    EXPECT_EQ(BrowserOf({kBrowserWindow, kBox}), nullptr);
    EXPECT_TRUE(
        NavigateBrowser({kBrowserWindow, kBox}, "https://login.example/member/login.jhtml"));
    const auto navigations = testing::Navigations();
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].address, "https://login.example/member/login.jhtml");
    DestroyWindow(hwnd);
}

TEST_F(FormsCommands, CommandsOnAClosedWindowDoNothing) {
    constexpr std::uint32_t kSmallWindow = 1375790002;
    constexpr std::uint32_t kSmallLog = 369179001;
    const HWND window = LoadOneControlWindow(
        kSmallWindow,
        Control(ControlKind::EditBox, "编辑框", kSmallLog, 0, {0, 0, 180, 80}).MultiLine());
    ASSERT_NE(window, nullptr);
    AppendEditText({kSmallWindow, kSmallLog}, "一\r\n");
    EXPECT_EQ(GetPropertyAs<std::string>({kSmallWindow, kSmallLog}, kText), "一\r\n");
    DestroyWindow(window);
    // The test window is still open, so the loop is not asked to end.
    MSG quit;
    EXPECT_FALSE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));

    // The loop is pumped while the worker appends, so a call that needs the window thread can
    // still finish; finished must turn true within the limit.
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        AppendEditText({kSmallWindow, kSmallLog}, "二\r\n");
        finished = true;
    });
    EXPECT_TRUE(testing::RunLoopUntil([&] { return finished.load(); }, 3000));
    worker.join();
    AppendEditText({kSmallWindow, kSmallLog}, "三\r\n");
    // Once the window is gone, the handle lookup gives null and appending does nothing.
    EXPECT_EQ(ControlHandle({kSmallWindow, kSmallLog}), nullptr);
}

}  // namespace
}  // namespace vendaxo::forms::test
