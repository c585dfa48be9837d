#pragma once

// Owners of User32 objects: window and event hooks, timers, menus, windows, the clipboard.

#include <windows.h>

#include <utility>

#include "base/UniqueHandle.h"

namespace vendaxo::base {

namespace detail {
inline void UnhookHook(HHOOK hook) noexcept {
    UnhookWindowsHookEx(hook);
}
inline void UnhookEventHook(HWINEVENTHOOK hook) noexcept {
    UnhookWinEvent(hook);
}
inline void DestroyMenuHandle(HMENU menu) noexcept {
    DestroyMenu(menu);
}
inline void DestroyWindowHandle(HWND window) noexcept {
    DestroyWindow(window);
}
}  // namespace detail

using UniqueHook = UniqueHandle<NullIsEmptyTraits<HHOOK, &detail::UnhookHook>>;
using UniqueWinEventHook = UniqueHandle<NullIsEmptyTraits<HWINEVENTHOOK, &detail::UnhookEventHook>>;
using UniqueMenu = UniqueHandle<NullIsEmptyTraits<HMENU, &detail::DestroyMenuHandle>>;
using UniqueWindow = UniqueHandle<NullIsEmptyTraits<HWND, &detail::DestroyWindowHandle>>;

// A timer is named by its window and its id.
struct TimerId {
    HWND window = nullptr;
    UINT_PTR id = 0;
};

struct TimerTraits {
    using Handle = TimerId;
    static constexpr Handle Null() noexcept { return {}; }
    static bool IsValid(Handle timer) noexcept { return timer.id != 0; }
    static void Free(Handle timer) noexcept { KillTimer(timer.window, timer.id); }
};

class UniqueTimer : public UniqueHandle<TimerTraits> {
public:
    using UniqueHandle<TimerTraits>::UniqueHandle;
    // Starts a timer; empty when SetTimer fails. For a window timer the id is the
    // one asked for; for a thread timer (no window) it is the one SetTimer gives.
    [[nodiscard]] static UniqueTimer Start(HWND window, UINT_PTR id, UINT elapseMs) noexcept {
        const UINT_PTR given = SetTimer(window, id, elapseMs, nullptr);
        if (given == 0) {
            return UniqueTimer();
        }
        return UniqueTimer(TimerId{window, window ? id : given});
    }
};

// The clipboard, open for the life of the object.
class ClipboardSession {
public:
    explicit ClipboardSession(HWND owner = nullptr) noexcept
        : open_(OpenClipboard(owner) != FALSE) {}
    ClipboardSession(const ClipboardSession&) = delete;
    ClipboardSession& operator=(const ClipboardSession&) = delete;
    ~ClipboardSession() {
        if (open_) {
            CloseClipboard();
        }
    }
    bool open() const noexcept { return open_; }

private:
    bool open_;
};

}  // namespace vendaxo::base
