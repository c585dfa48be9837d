#pragma once

#include <windows.h>

namespace vendaxo::test {

// Points the program module's import of `function` from `dll` at `replacement`
// while the hook lives. Every call the program's own code makes goes through
// that import; calls made inside system DLLs do not.
class ImportHook {
public:
    ImportHook(const char* dll, const char* function, void* replacement);
    ~ImportHook();
    ImportHook(const ImportHook&) = delete;
    ImportHook& operator=(const ImportHook&) = delete;

    // False when the module imports no such function.
    bool installed() const { return slot_ != nullptr; }
    // The function the import pointed at before.
    void* original() const { return original_; }

private:
    void** slot_ = nullptr;
    void* original_ = nullptr;
};

// The import's original function as `Function`, for a replacement to call on to.
template <typename Function>
Function OriginalOf(const ImportHook& hook) {
    return reinterpret_cast<Function>(hook.original());
}

}  // namespace vendaxo::test
