#pragma once

// Owners of kernel objects and global memory.

#include <windows.h>

#include "base/UniqueHandle.h"

namespace vendaxo::base {

namespace detail {
inline void CloseKernelHandle(HANDLE handle) noexcept {
    CloseHandle(handle);
}
inline void FreeGlobalMemory(HGLOBAL memory) noexcept {
    GlobalFree(memory);
}
}  // namespace detail

// Threads, events, mutexes, processes: everything CloseHandle frees whose empty
// value is null (not the file handles that use INVALID_HANDLE_VALUE).
using UniqueKernelHandle = UniqueHandle<NullIsEmptyTraits<HANDLE, &detail::CloseKernelHandle>>;
using UniqueGlobalMemory = UniqueHandle<NullIsEmptyTraits<HGLOBAL, &detail::FreeGlobalMemory>>;

// GlobalLock for the life of the object.
class GlobalLockScope {
public:
    explicit GlobalLockScope(HGLOBAL memory) noexcept
        : memory_(memory), bytes_(memory ? GlobalLock(memory) : nullptr) {}
    GlobalLockScope(const GlobalLockScope&) = delete;
    GlobalLockScope& operator=(const GlobalLockScope&) = delete;
    ~GlobalLockScope() {
        if (bytes_) {
            GlobalUnlock(memory_);
        }
    }
    void* bytes() const noexcept { return bytes_; }

private:
    HGLOBAL memory_;
    void* bytes_;
};

}  // namespace vendaxo::base
