// The skinned main window against the same window without the skin steps, each
// in a child process of this program: full repaints with every cache dirty,
// start-up to the first complete paint, navigation switches (a click on a bar
// item until the new page is painted, against showing the same page in the
// plain window), and the memory-DC pool and live GDI objects around 1,000
// repaints and 100 navigation switches after a warm-up. Prints every goal with
// "met" or "NOT met". A start-up is one per process, so each side starts
// several times and the median counts.
//
//     app_skin_benchmark                    runs the children and prints the ratios
//     app_skin_benchmark skinned            one child's figures (also "plain")
//     app_skin_benchmark skinned-startup    one start-up (also "plain-startup")
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/MainWindowCreation.h"
#include "app/MainWindowHandlers.h"
#include "app/MainWindowIds.h"
#include "app/MainWindowTemplate.h"
#include "app/PageButtons.h"
#include "app/Settings.h"
#include "app/SkinObjects.h"
#include "app/StartProgram.h"
#include "forms/Program.h"
#include "forms/Properties.h"
#include "forms/SystemCommands.h"
#include "forms/Testing.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinRegistry.h"
#include "skin/frame/ChildSkins.h"
#include "tests/app/ScreenReading.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/ImportHook.h"

namespace {

using namespace vendaxo;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpRepaints = 20;
constexpr int kRepaints = 1000;
constexpr int kSwitches = 100;
constexpr int kNavigationPages = 4;
constexpr int kTimedSwitches = 40;
constexpr int kStartups = 7;
constexpr const char* kStartupSuffix = "-startup";
constexpr double kRepaintGoal = 2.5;
constexpr double kStartupGoal = 1.3;
constexpr double kSwitchGoal = 2.0;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The window as the program builds it, without the skin's start and steps.
HWND LoadPlainWindow() {
    forms::StartUp();
    app::InitializeGlobals();
    forms::SetEndRoutine(app::FinalizeGlobals);
    app::TemplateHandlers handlers = app::MainWindowHandlers();
    handlers.onMainWindowCreated = [] {
        app::OpenBrowserStartPages();
        app::SetInitialValues();
    };
    forms::AddWindowTemplate(app::MakeMainWindowTemplate(handlers, app::CurrentSettings().contact));
    return forms::LoadWindow(app::主窗口);
}

// The frame's picture and every child's cache dirty, as a size change leaves them,
// then the whole window painted at once.
void FullRepaint(HWND window, bool skinned) {
    if (skinned) {
        if (skin::SkinRegistryEntry* entry = skin::SkinEntryAt(skin::FindSkinEntry(window))) {
            entry->renderPending = 1;
        }
        skin::MarkChildCachesDirty(window);
        app::logoPanel->Redraw();
        app::tabPanel->Redraw();
    }
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// A page chosen the way a person chooses it: the bar's item, or in the plain window
// (which has no bar) the tab page itself.
void SwitchPage(int step, bool skinned) {
    const int page = step % kNavigationPages;
    if (skinned) {
        app::navigationBar->SelectItem(page + 1, 1);
    } else {
        forms::SetProperty(app::Ctl(app::选择夹1), forms::kCurrentPage, page);
    }
    app::test::WaitUntilPainted();
}

// Handles what a switch left queued, paints included, but no timer: the bar's fades
// go on after the page is on the screen.
void HandleQueuedWithoutTimers() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
           PeekMessageA(&message, nullptr, WM_TIMER + 1, 0xFFFFFFFF, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    GdiFlush();
}

// A click on the bar's item for the page in the skinned window; the plain window has no
// bar, so its tab control shows the page. Milliseconds until the page is painted.
double TimedSwitch(int step, bool skinned) {
    const int page = step % kNavigationPages;
    HandleQueuedWithoutTimers();
    const Clock::time_point start = Clock::now();
    if (skinned) {
        const HWND bar = forms::ControlHandle(app::Ctl(app::导航画板));
        const RECT item = app::navigationBar->GetItemRect(page + 1);
        const LPARAM centre =
            MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
        SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, centre);
        SendMessageA(bar, WM_LBUTTONUP, 0, centre);
    } else {
        forms::SetProperty(app::Ctl(app::选择夹1), forms::kCurrentPage, page);
    }
    HandleQueuedWithoutTimers();
    return MillisecondsSince(start);
}

double MedianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The walk steps of the program's code, FindWindowExA and GetWindow calls: under Wine
// each is a round trip to the server, which is what a walk over windows costs.
int walkSteps = 0;
const test::ImportHook* findWindowHook = nullptr;
const test::ImportHook* getWindowHook = nullptr;

HWND WINAPI CountedFindWindowEx(HWND parent, HWND after, LPCSTR className, LPCSTR title) {
    ++walkSteps;
    return test::OriginalOf<decltype(&FindWindowExA)>(*findWindowHook)(parent, after, className,
                                                                       title);
}

HWND WINAPI CountedGetWindow(HWND window, UINT relation) {
    ++walkSteps;
    return test::OriginalOf<decltype(&GetWindow)>(*getWindowHook)(window, relation);
}

double MicrosecondsPer(int runs, const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < runs; ++i) {
        work();
    }
    return MillisecondsSince(start) * 1000 / runs;
}

// Where a skinned full repaint goes: the frame's render alone, the children with every
// cache dirty over a frame that is kept, and the two layered panels; then the walk steps
// of one full repaint.
void PrintRepaintStages(HWND window) {
    constexpr int kRuns = 50;
    skin::SkinRegistryEntry* entry = skin::SkinEntryAt(skin::FindSkinEntry(window));
    if (!entry) {
        return;
    }
    const double frameUs = MicrosecondsPer(kRuns, [&] {
        entry->renderPending = 1;
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
    });
    app::test::WaitUntilPainted();
    const double childrenUs = MicrosecondsPer(kRuns, [&] {
        skin::MarkChildCachesDirty(window);
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    });
    app::test::WaitUntilPainted();
    const double panelsUs = MicrosecondsPer(kRuns, [&] {
        app::logoPanel->Redraw();
        app::tabPanel->Redraw();
        UpdateWindow(window);
    });
    app::test::WaitUntilPainted();
    const test::ImportHook findHook("user32.dll", "FindWindowExA",
                                    reinterpret_cast<void*>(&CountedFindWindowEx));
    const test::ImportHook getHook("user32.dll", "GetWindow",
                                   reinterpret_cast<void*>(&CountedGetWindow));
    findWindowHook = &findHook;
    getWindowHook = &getHook;
    walkSteps = 0;
    FullRepaint(window, true);
    findWindowHook = nullptr;
    getWindowHook = nullptr;
    std::printf(
        "stage_frame_us %.1f\nstage_children_us %.1f\nstage_panels_us %.1f\nwalk_steps %d\n",
        frameUs, childrenUs, panelsUs, walkSteps);
}

struct Counts {
    size_t pool = 0;
    int gdiObjects = 0;
};

Counts CountNow() {
    return {skin::memoryDcPool.size(), test::LiveGdiObjectCount()};
}

// The window loaded and painted; how long that took.
HWND StartWindow(bool skinned, double& startupMs) {
    forms::testing::DisableBrowserControls();
    const Clock::time_point start = Clock::now();
    const HWND window = skinned ? app::LoadMainProgram() : LoadPlainWindow();
    app::test::MoveMouseAway();
    app::test::WaitUntilPainted();
    startupMs = MillisecondsSince(start);
    return window;
}

int RunStartup(bool skinned) {
    double startupMs = 0;
    if (!StartWindow(skinned, startupMs)) {
        return 1;
    }
    std::printf("startup_ms %.1f\n", startupMs);
    std::fflush(stdout);
    forms::EndProgram(0);
}

int RunWindow(bool skinned) {
    double startupMs = 0;
    const HWND window = StartWindow(skinned, startupMs);
    if (!window) {
        return 1;
    }

    for (int i = 0; i < kWarmUpRepaints; ++i) {
        FullRepaint(window, skinned);
        SwitchPage(i, skinned);
    }
    app::test::WaitUntilPainted();
    const Counts before = CountNow();
    const Clock::time_point repaints = Clock::now();
    for (int i = 0; i < kRepaints; ++i) {
        FullRepaint(window, skinned);
    }
    const double repaintUs = MillisecondsSince(repaints) * 1000 / kRepaints;
    for (int i = 0; i < kSwitches; ++i) {
        SwitchPage(i, skinned);
    }
    app::test::WaitUntilPainted();
    const Counts after = CountNow();
    std::vector<double> switches;
    for (int i = 0; i < kTimedSwitches; ++i) {
        switches.push_back(TimedSwitch(i, skinned));
    }
    app::test::WaitUntilPainted();
    if (skinned) {
        PrintRepaintStages(window);
    }

    std::printf(
        "repaint_us %.1f\nswitch_ms %.2f\npool_before %zu\npool_after %zu\n"
        "gdi_before %d\ngdi_after %d\n",
        repaintUs, MedianOf(switches), before.pool, after.pool, before.gdiObjects,
        after.gdiObjects);
    std::fflush(stdout);
    // Destroys the window and runs the end routine, as the program's end does.
    forms::EndProgram(0);
}

// The figures a child printed, by name; empty when it failed.
std::map<std::string, double> RunChild(const std::string& mode) {
    std::map<std::string, double> figures;
    std::istringstream lines(test::OutputOfThisProgram(mode));
    std::string name;
    double value = 0;
    while (lines >> name >> value) {
        figures[name] = value;
    }
    return figures;
}

// The median start-up of each side, the two started in turn so that a busy spell
// of the machine falls on both; false when a child gave no figure.
bool MeasureStartups(std::map<std::string, double>& plain, std::map<std::string, double>& skinned) {
    std::vector<double> plainRuns;
    std::vector<double> skinnedRuns;
    for (int i = 0; i < kStartups; ++i) {
        for (auto [mode, runs] : {std::pair{"plain", &plainRuns}, {"skinned", &skinnedRuns}}) {
            const std::map<std::string, double> figures =
                RunChild(std::string(mode) + kStartupSuffix);
            if (!figures.count("startup_ms")) {
                return false;
            }
            runs->push_back(figures.at("startup_ms"));
        }
    }
    plain["startup_ms"] = MedianOf(plainRuns);
    skinned["startup_ms"] = MedianOf(skinnedRuns);
    for (auto [side, runs] : {std::pair{"plain", &plainRuns}, {"skinned", &skinnedRuns}}) {
        std::sort(runs->begin(), runs->end());
        std::printf("start-ups, %s:", side);
        for (const double run : *runs) {
            std::printf(" %.0f", run);
        }
        std::printf(" ms\n");
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string mode = argv[1];
        if (mode == std::string("plain") + kStartupSuffix ||
            mode == std::string("skinned") + kStartupSuffix) {
            return RunStartup(mode == std::string("skinned") + kStartupSuffix);
        }
        return RunWindow(mode == "skinned");
    }
    std::map<std::string, double> plain = RunChild("plain");
    std::map<std::string, double> skinned = RunChild("skinned");
    if (plain.size() < 6 || skinned.size() < 10 || !MeasureStartups(plain, skinned)) {
        std::printf("a child gave no figures: run under an X server\n");
        return 1;
    }
    const auto printGoal = [&](const char* title, const char* figure, const char* unit,
                               double goal) {
        const double ratio = skinned.at(figure) / plain.at(figure);
        std::printf("%s:\n  plain %.2f %s, skinned %.2f %s, ratio %.2f (goal at most %.1f: %s)\n",
                    title, plain.at(figure), unit, skinned.at(figure), unit, ratio, goal,
                    ratio <= goal ? "met" : "NOT met");
    };
    printGoal("full repaint of the main window (every cache dirty, 1,000 runs)", "repaint_us", "us",
              kRepaintGoal);
    const std::string startupTitle =
        "start-up to the first complete paint (median of " + std::to_string(kStartups) + " each)";
    printGoal(startupTitle.c_str(), "startup_ms", "ms", kStartupGoal);
    printGoal("navigation switch until the page is painted (median of 40)", "switch_ms", "ms",
              kSwitchGoal);
    std::printf(
        "  skinned repaint stages: frame render %.1f us, children with every cache dirty "
        "%.1f us, layered panels %.1f us; %.0f walk steps (FindWindowExA, GetWindow) per full "
        "repaint\n",
        skinned.at("stage_frame_us"), skinned.at("stage_children_us"),
        skinned.at("stage_panels_us"), skinned.at("walk_steps"));
    const bool poolSteady = skinned.at("pool_before") == skinned.at("pool_after");
    const bool gdiSteady = skinned.at("gdi_before") == skinned.at("gdi_after");
    std::printf(
        "skinned, around %d repaints and %d navigation switches after a warm-up:\n"
        "  memory-DC pool %.0f -> %.0f (%s), live GDI objects %.0f -> %.0f (%s)\n",
        kRepaints, kSwitches, skinned.at("pool_before"), skinned.at("pool_after"),
        poolSteady ? "unchanged" : "CHANGED", skinned.at("gdi_before"), skinned.at("gdi_after"),
        gdiSteady ? "unchanged" : "CHANGED");
    std::printf("plain: live GDI objects %.0f -> %.0f\n", plain.at("gdi_before"),
                plain.at("gdi_after"));
    return poolSteady && gdiSteady ? 0 : 1;
}
