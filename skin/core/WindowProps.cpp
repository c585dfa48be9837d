#include "skin/core/WindowProps.h"

#include "base/UserObjects.h"
#include "skin/core/LockScope.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace vendaxo::skin {
namespace {

// Property names compare as atoms do: without regard to ASCII case.
bool SameName(const std::string& stored, const char* name) {
    const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    std::size_t i = 0;
    for (; i < stored.size() && name[i] != '\0'; ++i) {
        if (fold(static_cast<unsigned char>(stored[i])) !=
            fold(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return i == stored.size() && name[i] == '\0';
}

// The values of one window, kept with the thread that owned it when they were written.
// They count only while the handle still names a window of that thread: a destroyed
// window reads nothing, even after a window of another thread gets its handle value.
struct WindowValues {
    struct NamedValue {
        std::string name;
        LONG_PTR value = 0;
    };

    DWORD thread = 0;
    std::vector<NamedValue> values;

    // The position of the value of that name; values.size() when there is none.
    std::size_t IndexOf(const char* name) const {
        std::size_t index = 0;
        while (index < values.size() && !SameName(values[index].name, name)) {
            ++index;
        }
        return index;
    }
    const NamedValue* Find(const char* name) const {
        const std::size_t index = IndexOf(name);
        return index < values.size() ? &values[index] : nullptr;
    }
    void Set(const char* name, LONG_PTR value) {
        const std::size_t index = IndexOf(name);
        if (index < values.size()) {
            values[index].value = value;
        } else {
            values.push_back({name, value});
        }
    }
    // Unset names read 0.
    void Read(const char* const* names, LONG_PTR* out, std::size_t count) const {
        for (std::size_t i = 0; i < count; ++i) {
            const NamedValue* named = Find(names[i]);
            out[i] = named ? named->value : 0;
        }
    }
    void Erase(const char* name) {
        const std::size_t index = IndexOf(name);
        if (index < values.size()) {
            values.erase(values.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
};

bool OwnedByThread(HWND window, DWORD thread) {
    return GetWindowThreadProcessId(window, nullptr) == thread;
}

LRESULT CALLBACK WatchWindowLifetimes(int code, WPARAM wParam, LPARAM lParam);

// The in-process copy of the skin's window properties. A CBT hook on every thread that
// owns a mirrored window drops a window's values when a new window of that thread takes
// its handle value, and clears out the windows that are gone whenever a window of that
// thread is destroyed. The hook runs before the window's last messages, so its values
// stay readable up to and during WM_NCDESTROY. (A hook set on another thread takes
// effect when that thread next takes a message; until then the owner check alone
// keeps a destroyed window from reading anything.)
class PropertyMirror {
public:
    LONG_PTR Value(HWND window, const char* name) const {
        LONG_PTR value = 0;
        Values(window, &name, &value, 1);
        return value;
    }

    // Unset names read 0.
    void Values(HWND window, const char* const* names, LONG_PTR* values, std::size_t count) const {
        std::fill(values, values + count, 0);
        if (window == nullptr) {
            return;
        }
        {
            SharedLock guard(lock_);
            const auto found = windows_.find(window);
            if (found != windows_.end() && OwnedByThread(window, found->second.thread)) {
                found->second.Read(names, values, count);
                return;
            }
        }
        // Windows of other processes are never mirrored (the skin writes to none).
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process != 0 && process != GetCurrentProcessId()) {
            for (std::size_t i = 0; i < count; ++i) {
                values[i] = reinterpret_cast<LONG_PTR>(GetPropA(window, names[i]));
            }
        }
    }

    // Whether the value of that name is set and equal to `value` for a live window.
    bool Holds(HWND window, const char* name, LONG_PTR value) const {
        SharedLock guard(lock_);
        const auto found = windows_.find(window);
        if (found == windows_.end() || !OwnedByThread(window, found->second.thread)) {
            return false;
        }
        const WindowValues::NamedValue* named = found->second.Find(name);
        return named && named->value == value;
    }

    // For a window that lives and belongs to the calling thread: values kept for it on
    // this thread are its own (a new window with the handle value clears them).
    void ValuesOfLiveWindow(HWND window, const char* const* names, LONG_PTR* values,
                            std::size_t count) const {
        std::fill(values, values + count, 0);
        SharedLock guard(lock_);
        const auto found = windows_.find(window);
        if (found != windows_.end() && found->second.thread == GetCurrentThreadId()) {
            found->second.Read(names, values, count);
        }
    }

    void Store(HWND window, const char* name, LONG_PTR value) {
        DWORD process = 0;
        const DWORD thread = GetWindowThreadProcessId(window, &process);
        if (thread == 0 || process != GetCurrentProcessId()) {
            return;
        }
        ExclusiveLock guard(lock_);
        WatchThread(thread);
        WindowValues& entry = windows_[window];
        if (entry.thread != thread) {
            entry = WindowValues{thread, {}};
        }
        entry.Set(name, value);
    }

    void Forget(HWND window, const char* name) {
        ExclusiveLock guard(lock_);
        const auto found = windows_.find(window);
        if (found == windows_.end()) {
            return;
        }
        found->second.Erase(name);
        if (found->second.values.empty()) {
            windows_.erase(found);
        }
    }

    std::size_t WindowCount() const {
        SharedLock guard(lock_);
        return windows_.size();
    }

    // A new window has this handle value: whatever was kept under it is stale.
    void OnWindowCreated(HWND window) {
        ExclusiveLock guard(lock_);
        windows_.erase(window);
    }

    void DropDestroyedWindows() {
        ExclusiveLock guard(lock_);
        for (auto it = windows_.begin(); it != windows_.end();) {
            it = OwnedByThread(it->first, it->second.thread) ? std::next(it) : windows_.erase(it);
        }
    }

private:
    // Called with the lock held. A failed hook is tried again at the next write.
    void WatchThread(DWORD thread) {
        if (watchedThreads_.count(thread) != 0) {
            return;
        }
        base::UniqueHook hook(SetWindowsHookExA(WH_CBT, &WatchWindowLifetimes, nullptr, thread));
        if (hook) {
            watchedThreads_.emplace(thread, std::move(hook));
        }
    }

    mutable SRWLOCK lock_ = SRWLOCK_INIT;
    std::unordered_map<HWND, WindowValues> windows_;
    std::unordered_map<DWORD, base::UniqueHook> watchedThreads_;
};

PropertyMirror& Mirror() {
    static PropertyMirror mirror;
    return mirror;
}

LRESULT CALLBACK WatchWindowLifetimes(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        Mirror().OnWindowCreated(reinterpret_cast<HWND>(wParam));
    } else if (code == HCBT_DESTROYWND) {
        Mirror().DropDestroyedWindows();
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

LONG_PTR ReadProp(HWND window, const char* name) {
    return Mirror().Value(window, name);
}

void ReadProps(HWND window, const char* const* names, LONG_PTR* values, std::size_t count) {
    Mirror().Values(window, names, values, count);
}

void ReadOwnWindowProps(HWND window, const char* const* names, LONG_PTR* values,
                        std::size_t count) {
    Mirror().ValuesOfLiveWindow(window, names, values, count);
}

void WriteProp(HWND window, const char* name, LONG_PTR value) {
    // Registrations write many values again unchanged: each write is a round trip to
    // the window manager.
    if (Mirror().Holds(window, name, value)) {
        return;
    }
    if (SetPropA(window, name, reinterpret_cast<HANDLE>(value))) {
        Mirror().Store(window, name, value);
    }
}

void RemoveSkinProp(HWND window, const char* name) {
    RemovePropA(window, name);
    Mirror().Forget(window, name);
}

std::size_t MirroredWindowCount() {
    return Mirror().WindowCount();
}

}  // namespace vendaxo::skin
