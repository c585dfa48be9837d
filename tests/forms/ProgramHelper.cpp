// A small program that ends in the way its argument names, so that a test can
// check the exit code and how often the end routine ran (one line each in the
// file of the second argument).
#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "forms/Program.h"
#include "forms/Testing.h"

namespace {

using namespace vendaxo::forms;

constexpr std::uint32_t kWindow = 1375799001;
constexpr std::uint32_t kButton = 369179101;

std::string journal;
HWND window = nullptr;

void Note(const std::string& line) {
    if (FILE* file = std::fopen(journal.c_str(), "a")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

void (*pendingAction)() = nullptr;

void CALLBACK RunPendingAction(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    pendingAction();
}

// Runs `action` once the message loop runs.
void AfterStart(void (*action)()) {
    pendingAction = action;
    SetTimer(nullptr, 0, 50, RunPendingAction);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return 2;
    }
    const std::string mode = argv[1];
    journal = argv[2];
    StartUp();
    // An error box must not wait for a user.
    testing::AnswerNextMessageBox(IDOK);
    SetEndRoutine([] { Note(IsWindow(window) ? "end, window alive" : "end"); });

    WindowTemplate form;
    form.id = kWindow;
    form.place = {0, 0, 200, 100};
    form.onCreated = [] { Note("created"); };
    form.controls = {Control(ControlKind::Button, "按钮", kButton, 0, {0, 0, 80, 24}, "按钮")
                         .On(Event::Clicked, [] { throw std::runtime_error("处理程序失败"); })};
    AddWindowTemplate(form);
    window = LoadWindow(mode == "missing" ? 1 : kWindow);

    if (mode == "end") {
        AfterStart([] { EndProgram(7); });
    } else if (mode == "close") {
        AfterStart([] { PostMessageA(window, WM_CLOSE, 0, 0); });
    } else if (mode == "error") {
        AfterStart([] { SendMessageA(ControlHandle({kWindow, kButton}), BM_CLICK, 0, 0); });
    }
    const int exitCode = RunMessageLoop();
    Note("loop returned");
    return exitCode;
}
