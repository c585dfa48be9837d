/*
 * Holds the window layer's program-wide state: the registered templates, the loaded forms and the
 * end routine. LoadWindow builds a Form from a template and publishes it under a mutex. FindForm
 * and FindControl look forms up from any thread. NoteWindowDestroyed posts the quit message once
 * no form is alive. RunMessageLoop or EndProgram then calls FinishProgram, which destroys what is
 * left and runs the end routine.
 */
#include "forms/Program.h"

#include <commctrl.h>
#include <ole2.h>

#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "forms/Form.h"
#include "forms/ProgramState.h"
#include "forms/SystemCommands.h"
#include "forms/WindowProcedures.h"

namespace vendaxo::forms {
namespace {

struct ProgramState {
    std::vector<WindowTemplate> templates;
    // Guarded by `mutex`: other threads look forms up while the UI thread loads.
    std::mutex mutex;
    std::vector<std::unique_ptr<Form>> forms;
    std::function<void()> endRoutine;
    // Set by the first FinishProgram, so a later call from EndProgram does nothing.
    bool ended = false;
};

// Never destroyed: worker threads may still look a form up while the process ends.
ProgramState& State() {
    static auto* state = new ProgramState;
    return *state;
}

// Destroys the windows so that what is attached to them is released, then
// runs the end routine, once.
void FinishProgram() {
    ProgramState& state = State();
    if (state.ended) {
        return;
    }
    state.ended = true;
    // Handles are copied under the lock and destroyed after it is released, so no lock is held
    // while DestroyWindow sends its messages to the forms.
    std::vector<HWND> windows;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        for (const auto& form : state.forms) {
            if (form->alive()) {
                windows.push_back(form->hwnd());
            }
        }
    }
    for (HWND window : windows) {
        DestroyWindow(window);
    }
    if (state.endRoutine) {
        state.endRoutine();
    }
}

}  // namespace

bool StartUp() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC =
        ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES;
    const bool commonControls = InitCommonControlsEx(&controls) != FALSE;
    const bool ole = SUCCEEDED(OleInitialize(nullptr));
    // Both initialisations always run; the window classes are registered only when both succeeded.
    return commonControls && ole && RegisterWindowClasses();
}

void SetEndRoutine(std::function<void()> routine) {
    State().endRoutine = std::move(routine);
}

void AddWindowTemplate(WindowTemplate window) {
    State().templates.push_back(std::move(window));
}

HWND LoadWindow(std::uint32_t windowId) {
    ProgramState& state = State();
    const WindowTemplate* found = nullptr;
    // There is no break, so with several templates of one id the last one added is loaded.
    for (const WindowTemplate& window : state.templates) {
        if (window.id == windowId) {
            found = &window;
        }
    }
    if (!found) {
        // FailWithRunTimeError never returns, so found is non-null below.
        FailWithRunTimeError("找不到窗口模板: " + std::to_string(windowId));
    }
    auto built = std::make_unique<Form>(*found);
    const std::string error = built->Build();
    if (!error.empty()) {
        FailWithRunTimeError("载入窗口失败: " + error);
    }
    // Published only once its tables are complete: other threads read them unlocked.
    Form* form = built.get();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.forms.push_back(std::move(built));
    }
    form->RaiseCreated();
    // The created handler may already have closed the window, so the window is shown only while it
    // is alive.
    if (form->alive()) {
        ShowWindow(form->hwnd(), SW_SHOW);
        UpdateWindow(form->hwnd());
    }
    return form->hwnd();
}

int RunMessageLoop() {
    MSG message{};
    // GetMessageA gives 0 for WM_QUIT and -1 on error; both end the loop.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    FinishProgram();
    // For WM_QUIT, wParam holds the code passed to PostQuitMessage.
    return static_cast<int>(message.wParam);
}

void ProcessPendingEvents() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Leave the end to the loop that waits for it.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void EndProgram(int exitCode) {
    FinishProgram();
    ExitProcess(static_cast<UINT>(exitCode));
}

void FailWithRunTimeError(const std::string& message) {
    ShowMessageBox(message, "运行时错误", MB_OK | MB_ICONERROR);
    ExitProcess(static_cast<UINT>(-1));
}

HWND WindowHandle(std::uint32_t windowId) {
    // Control id 0 finds the form's own window record.
    return ControlHandle({windowId, 0});
}

HWND ControlHandle(ControlId id) {
    const ControlRecord* control = FindControl(id);
    return control ? control->hwnd : nullptr;
}

void InvokeHandler(const EventHandler& handler) {
    if (!handler) {
        return;
    }
    try {
        // No exception leaves a handler: any exception ends the process with its message shown.
        handler();
    } catch (const std::exception& error) {
        FailWithRunTimeError(error.what());
    } catch (...) {
        FailWithRunTimeError("未知错误");
    }
}

Form* FindForm(std::uint32_t windowId) {
    ProgramState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // The newest form with the id: a window may be loaded again after it closed.
    for (auto form = state.forms.rbegin(); form != state.forms.rend(); ++form) {
        if ((*form)->id() == windowId) {
            return form->get();
        }
    }
    return nullptr;
}

ControlRecord* FindControl(ControlId id) {
    Form* form = FindForm(id.window);
    // A form whose window is gone yields no control, even though it is still listed.
    return form && form->alive() ? form->Find(id.control) : nullptr;
}

void NoteWindowDestroyed() {
    ProgramState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Forms are never removed from the list, so closed ones stay listed but no longer count as
    // alive.
    for (const auto& form : state.forms) {
        if (form->alive()) {
            return;
        }
    }
    PostQuitMessage(0);
}

}  // namespace vendaxo::forms
