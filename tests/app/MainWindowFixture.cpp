/*
 * Loads the main program once per process against a local coupon service, and gives the list and
 * workflow tests helpers that click, read and set controls through their properties.
 * SetUpTestSuite sets the environment and the clock before the window is built, and records the
 * state the program had right after loading. SetUp resets the test seams and notes the service's
 * request count, so Requests returns only the current test's requests. The loaded window lasts the
 * whole run and is ended by a global test environment after the last test.
 */
#include "tests/app/MainWindowFixture.h"

#include <memory>

#include "app/Globals.h"
#include "app/StartProgram.h"
#include "forms/Controls.h"
#include "forms/Program.h"
#include "forms/Properties.h"
#include "forms/Testing.h"
#include "forms/Text.h"
#include "gdiplus/ColourMatrix.h"

namespace vendaxo::app::test {

// The clock the program sees at load, set before the window is built.
const double kLoadTime = forms::TextToDateTime("2015-01-05 14:30:00");

namespace {

// The server's request count when the current test began; Requests drops that many from the front.
size_t requestsBefore = 0;
StateAtLoad stateAtLoad;
// Set only when the window loaded, and cleared in TearDown so the end runs at most once.
bool programLoaded = false;

// Ends the program the way its own end does, once the tests are done: the window
// first, then the end routine. Left to the process end, the window would be
// destroyed after the static objects that its skin procedures still use.
class ProgramEndAfterTheTests : public ::testing::Environment {
public:
    void TearDown() override {
        if (!programLoaded) {
            return;
        }
        programLoaded = false;
        DestroyWindow(forms::WindowHandle(主窗口));
        FinalizeGlobals();
    }
};
// Registered during static initialization, so it is in place before any test runs; gtest takes
// ownership of the environment.
const auto* const kProgramEndAfterTheTests =
    ::testing::AddGlobalTestEnvironment(new ProgramEndAfterTheTests);

// A null matrix counts as not all zero, so true means the matrix exists and every element is 0.
bool AllZero(const Gdiplus::ColorMatrix* matrix) {
    if (!matrix) {
        return false;
    }
    for (const auto& row : matrix->m) {
        for (float element : row) {
            if (element != 0.0f) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

const StateAtLoad& MainWindowTest::AtLoad() {
    return stateAtLoad;
}

service::LocalCouponServer& MainWindowTest::Server() {
    // Created on first use and never deleted, so it outlives every test and the environment's
    // teardown.
    static auto* server = new service::LocalCouponServer();
    return *server;
}

void MainWindowTest::SetUpTestSuite() {
    // The lambda runs once per process however many suites use the fixture; later suites only see
    // its stored result.
    static const bool loaded = [] {
        // The settings are read once, when the window is built.
        SetEnvironmentVariableA("VENDAXO_SERVICE_URL", Server().BaseUrl().c_str());
        SetEnvironmentVariableA("VENDAXO_CONTACT", "20150105");
        forms::testing::DisableBrowserControls();
        forms::testing::SetClock(kLoadTime);
        // A failed load leaves programLoaded false, so teardown skips destroying a window that was
        // never built.
        const bool windowLoaded = LoadMainProgram() != nullptr;
        programLoaded = windowLoaded;
        stateAtLoad.colourMatrixAllZero = AllZero(gdiplus::colourMatrix.get());
        stateAtLoad.workerEmpty = !sendWorkerThread;
        stateAtLoad.activityName = Text(编辑框_名称);
        stateAtLoad.navigations = forms::testing::Navigations();
        return windowLoaded;
    }();
    ASSERT_TRUE(loaded);
}

void MainWindowTest::SetUp() {
    // Resetting before each test keeps message-box answers and other seams from leaking between
    // tests.
    forms::testing::ResetSeams();
    forms::testing::RecordShellOpens();
    requestsBefore = Server().server().Requests().size();
}

std::vector<service::HttpRecordedRequest> MainWindowTest::Requests() {
    std::vector<service::HttpRecordedRequest> all = Server().server().Requests();
    // A test that cleared the records sees all of them.
    const size_t skipped = requestsBefore <= all.size() ? requestsBefore : 0;
    all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(skipped));
    return all;
}

void MainWindowTest::Click(std::uint32_t control) {
    const HWND hwnd = forms::ControlHandle(Ctl(control));
    ASSERT_NE(hwnd, nullptr) << control;
    SendMessageA(hwnd, BM_CLICK, 0, 0);
    // Handles what the click queued, so the test sees the click's effects once Click returns.
    forms::ProcessPendingEvents();
}

bool MainWindowTest::WaitFor(const std::function<bool()>& done, DWORD timeoutMs) {
    return forms::testing::RunLoopUntil(done, timeoutMs);
}

std::string MainWindowTest::Text(std::uint32_t control) {
    return forms::GetPropertyAs<std::string>(Ctl(control), forms::kText);
}

void MainWindowTest::SetText(std::uint32_t control, const std::string& text) {
    forms::SetProperty(Ctl(control), forms::kText, text);
}

bool MainWindowTest::IsChecked(std::uint32_t control) {
    return forms::GetPropertyAs<std::int32_t>(Ctl(control), forms::kChecked) != 0;
}

bool MainWindowTest::IsShown(std::uint32_t control) {
    return forms::GetPropertyAs<std::int32_t>(Ctl(control), forms::kVisible) != 0;
}

// Clicking only when shown leaves the list hidden either way, since the button toggles it.
void MainWindowTest::HideList(std::uint32_t list, std::uint32_t button) {
    if (IsShown(list)) {
        Click(button);
    }
}

// Splits on CRLF and keeps the text after the first six-character "===>>>" marker; a line without
// the marker is kept whole. "a===>>>b\r\nc" gives "b" and "c", and a trailing CRLF adds no empty
// message.
std::vector<std::string> MainWindowTest::LogMessages(std::uint32_t log) {
    std::vector<std::string> messages;
    const std::string text = Text(log);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        const size_t arrow = line.find("===>>>");
        messages.push_back(arrow == std::string::npos ? line : line.substr(arrow + 6));
        start = end + 2;
    }
    return messages;
}

std::string MainWindowTest::LastLogMessage(std::uint32_t log) {
    const std::vector<std::string> messages = LogMessages(log);
    return messages.empty() ? std::string() : messages.back();
}

std::vector<std::string> MainWindowTest::ComboItems(std::uint32_t combo) {
    std::vector<std::string> items;
    const HWND hwnd = forms::ControlHandle(Ctl(combo));
    const int count = forms::ComboItemCount(Ctl(combo));
    for (int index = 0; index < count; ++index) {
        // A negative length (CB_ERR) gives an empty item. The buffer has one extra byte for the
        // terminator, which is trimmed afterwards.
        const LRESULT length = SendMessageA(hwnd, CB_GETLBTEXTLEN, index, 0);
        std::string caption(static_cast<size_t>(length < 0 ? 0 : length) + 1, '\0');
        SendMessageA(hwnd, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(caption.data()));
        caption.resize(static_cast<size_t>(length < 0 ? 0 : length));
        items.push_back(caption);
    }
    return items;
}

std::vector<std::vector<std::string>> MainWindowTest::Rows(std::uint32_t list) {
    return forms::GetPropertyAs<forms::ListRows>(Ctl(list), forms::kRows);
}

}  // namespace vendaxo::app::test
