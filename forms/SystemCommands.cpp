/*
 * These functions wrap Win32 calls that are not about one control. Message boxes, shell opens and
 * the clock first consult the test seams, and reach the system only when no answer, recording or
 * fixed clock is set. The clipboard text is handed over in global memory whose ownership passes to
 * the clipboard only after SetClipboardData succeeds.
 */
#include "forms/SystemCommands.h"

#include <shellapi.h>

#include <cstring>

#include "base/KernelHandles.h"
#include "base/UserObjects.h"
#include "forms/Form.h"
#include "forms/ProgramState.h"

namespace vendaxo::forms {
namespace {

// The text with its terminator in movable global memory, as CF_TEXT wants it;
// empty when the memory cannot be had.
base::UniqueGlobalMemory GlobalTextOf(const std::string& text) {
    // When GlobalAlloc fails, the handle is null, the lock yields no bytes and the function
    // returns empty. The inner scope ends the lock before the handle is handed on.
    base::UniqueGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, text.size() + 1));
    {
        const base::GlobalLockScope lock(memory.get());
        if (!lock.bytes()) {
            return {};
        }
        std::memcpy(lock.bytes(), text.c_str(), text.size() + 1);
    }
    return memory;
}

}  // namespace

void ShowPlainMessage(const std::string& text) {
    ShowMessageBox(text, kDefaultMessageCaption, MB_OK);
}

int ShowMessageBox(const std::string& text, const std::string& caption, UINT style) {
    int answer = 0;
    if (AnswerMessageBoxForTest(text, caption, style, answer)) {
        return answer;
    }
    // The active window owns the box, so the box is modal to it; when the thread has no active
    // window, the box has no owner.
    return MessageBoxA(GetActiveWindow(), text.c_str(), caption.c_str(), style);
}

bool OpenPopupMenu(ControlId menu, POINT screenPosition) {
    Form* form = FindForm(menu.window);
    HMENU popup = form ? form->Menu(menu.control) : nullptr;
    if (!popup || !form->alive()) {
        return false;
    }
    // The owner must be in front, or the menu does not close when the user
    // clicks elsewhere.
    SetForegroundWindow(form->hwnd());
    // Without TPM_RETURNCMD the chosen item arrives as WM_COMMAND at the form window, and `opened`
    // only tells whether the menu was shown.
    const BOOL opened =
        TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, screenPosition.x,
                       screenPosition.y, 0, form->hwnd(), nullptr);
    PostMessageA(form->hwnd(), WM_NULL, 0, 0);
    return opened != FALSE;
}

POINT MousePosition() {
    POINT position{};
    GetCursorPos(&position);
    return position;
}

bool PutTextOnClipboard(const std::string& text) {
    const base::ClipboardSession clipboard;
    // Emptying after opening drops every format already on the clipboard before CF_TEXT is put
    // there.
    if (!clipboard.open() || !EmptyClipboard()) {
        return false;
    }
    base::UniqueGlobalMemory memory = GlobalTextOf(text);
    if (!memory || !SetClipboardData(CF_TEXT, memory.get())) {
        return false;
    }
    // The clipboard owns the memory once it took it.
    static_cast<void>(memory.release());
    return true;
}

bool ShellOpen(const std::string& file, const std::string& verb, const std::string& parameters,
               const std::string& directory, int showCommand) {
    if (RecordShellOpenForTest(file, verb, parameters, directory, showCommand)) {
        return true;
    }
    // Empty strings become null, so the shell uses its own default verb, no parameters and its
    // default directory. ShellExecute returns a value of 32 or less on failure.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(nullptr, verb.empty() ? nullptr : verb.c_str(), file.c_str(),
                      parameters.empty() ? nullptr : parameters.c_str(),
                      directory.empty() ? nullptr : directory.c_str(), showCommand));
    return result > 32;
}

std::string RunDirectory() {
    // A length equal to the buffer size means the name was cut, so the buffer doubles (260, 520,
    // ...) and the call is tried again.
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const auto slash = path.find_last_of("\\/");
    // For example, "C:\Dir\run.exe" gives "C:\Dir"; a name without any slash gives an empty text.
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

double Now() {
    if (const auto fixed = TestClock()) {
        return *fixed;
    }
    SYSTEMTIME local{};
    GetLocalTime(&local);
    // The date carries whole seconds only; if the conversion fails, `date` stays 0.
    local.wMilliseconds = 0;
    double date = 0;
    SystemTimeToVariantTime(&local, &date);
    return date;
}

}  // namespace vendaxo::forms
