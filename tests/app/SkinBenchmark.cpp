// The skinned main window against the same window without the skin steps, each
// in a child process of this program: full repaints with every cache dirty,
// start-up to the first complete paint, and the memory-DC pool and live GDI
// objects around 1,000 repaints and 100 navigation switches after a warm-up.
//
//     app_skin_benchmark            runs both children and prints the ratios
//     app_skin_benchmark skinned    one child's figures (also "plain")
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/MainWindowCreation.h"
#include "app/MainWindowHandlers.h"
#include "app/PageButtons.h"
#include "app/Settings.h"
#include "app/SkinObjects.h"
#include "app/StartProgram.h"
#include "base/KernelHandles.h"
#include "forms/Program.h"
#include "forms/Properties.h"
#include "forms/SystemCommands.h"
#include "forms/Testing.h"
#include "app/MainWindowTemplate.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinRegistry.h"
#include "skin/frame/ChildSkins.h"
#include "tests/app/ScreenReading.h"
#include "tests/support/GdiObjectCount.h"

namespace {

using namespace vendaxo;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpRepaints = 20;
constexpr int kRepaints = 1000;
constexpr int kSwitches = 100;
constexpr int kNavigationPages = 4;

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

struct Counts {
    size_t pool = 0;
    int gdiObjects = 0;
};

Counts CountNow() {
    return {skin::memoryDcPool.size(), test::LiveGdiObjectCount()};
}

int RunWindow(bool skinned) {
    forms::testing::DisableBrowserControls();
    const Clock::time_point start = Clock::now();
    const HWND window = skinned ? app::LoadMainProgram() : LoadPlainWindow();
    app::test::MoveMouseAway();
    app::test::WaitUntilPainted();
    const double startupMs = MillisecondsSince(start);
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

    std::printf(
        "startup_ms %.1f\nrepaint_us %.1f\npool_before %zu\npool_after %zu\n"
        "gdi_before %d\ngdi_after %d\n",
        startupMs, repaintUs, before.pool, after.pool, before.gdiObjects, after.gdiObjects);
    std::fflush(stdout);
    // Destroys the window and runs the end routine, as the program's end does.
    forms::EndProgram(0);
}

// The figures a child printed, by name; empty when it failed.
std::map<std::string, double> RunChild(const char* mode) {
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
        return {};
    }
    const base::UniqueKernelHandle reader(readEnd);
    base::UniqueKernelHandle writer(writeEnd);
    SetHandleInformation(reader.get(), HANDLE_FLAG_INHERIT, 0);
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command = "\"" + std::string(self) + "\" " + mode;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writer.get();
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return {};
    }
    const base::UniqueKernelHandle child(process.hProcess);
    const base::UniqueKernelHandle childThread(process.hThread);
    writer.reset();
    std::string output;
    char buffer[512];
    DWORD read = 0;
    while (ReadFile(reader.get(), buffer, sizeof(buffer), &read, nullptr) && read > 0) {
        output.append(buffer, read);
    }
    WaitForSingleObject(child.get(), 120000);
    // The child ends with its window still open; its process end takes the window.
    std::map<std::string, double> figures;
    std::istringstream lines(output);
    std::string name;
    double value = 0;
    while (lines >> name >> value) {
        figures[name] = value;
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        return RunWindow(std::string(argv[1]) == "skinned");
    }
    const std::map<std::string, double> plain = RunChild("plain");
    const std::map<std::string, double> skinned = RunChild("skinned");
    if (plain.size() < 6 || skinned.size() < 6) {
        std::printf("a child gave no figures: run under an X server\n");
        return 1;
    }
    const double repaintRatio = skinned.at("repaint_us") / plain.at("repaint_us");
    const double startupRatio = skinned.at("startup_ms") / plain.at("startup_ms");
    std::printf(
        "full repaint of the main window (every cache dirty, %d runs):\n"
        "  plain %.1f us, skinned %.1f us, ratio %.2f (goal at most 3)\n",
        kRepaints, plain.at("repaint_us"), skinned.at("repaint_us"), repaintRatio);
    std::printf(
        "start-up to the first complete paint:\n"
        "  plain %.1f ms, skinned %.1f ms, ratio %.2f (goal at most 1.5)\n",
        plain.at("startup_ms"), skinned.at("startup_ms"), startupRatio);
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
