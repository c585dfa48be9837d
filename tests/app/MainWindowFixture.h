#pragma once
// The real main window, loaded once per test program against a local coupon
// service inside the process, and the helpers that drive it as a user would.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "forms/Program.h"
#include "forms/SystemCommands.h"
#include "forms/Testing.h"
#include "forms/Text.h"
#include "service/HttpBridge.h"

namespace vendaxo::app::test {

// 2015-01-05 14:30:00 as an OLE date: the clock the window is loaded with.
extern const double kLoadTime;

// What LoadMainProgram left behind, read as it returned, before any message of a
// test ran: the tests of the start see it whatever order they run in.
struct StateAtLoad {
    bool colourMatrixAllZero = false;
    bool workerEmpty = false;
    std::string activityName;
    // The browser boxes' navigations while the window was built.
    std::vector<forms::testing::NavigationRecord> navigations;
};

class MainWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

public:
    static const StateAtLoad& AtLoad();
    static service::LocalCouponServer& Server();
    static service::CouponService& Service() { return Server().service(); }
    // Requests received since the test began.
    static std::vector<service::HttpRecordedRequest> Requests();

    // BM_CLICK, then lets the window's messages run.
    static void Click(std::uint32_t control);
    static bool WaitFor(const std::function<bool()>& done, DWORD timeoutMs = 10000);

    static std::string Text(std::uint32_t control);
    static void SetText(std::uint32_t control, const std::string& text);
    static bool IsChecked(std::uint32_t control);
    static bool IsShown(std::uint32_t control);
    // Clicks a list's button when the list shows, so that the next click shows it.
    static void HideList(std::uint32_t list, std::uint32_t button);

    // Lines of a log with their time stamps cut off (everything up to "===>>>").
    static std::vector<std::string> LogMessages(std::uint32_t log);
    static std::string LastLogMessage(std::uint32_t log = 编辑框1);
    static size_t LogLineCount() { return LogMessages(编辑框1).size(); }

    static std::vector<std::string> ComboItems(std::uint32_t combo);
    static std::vector<std::vector<std::string>> Rows(std::uint32_t list);
};

}  // namespace vendaxo::app::test
