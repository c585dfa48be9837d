#pragma once

// Owners of kernel objects, global memory and pages of virtual memory.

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
inline void ReleaseVirtualMemory(void* pages) noexcept {
    VirtualFree(pages, 0, MEM_RELEASE);
}
}  // namespace detail

// Threads, events, mutexes, processes: everything CloseHandle frees whose empty
// value is null (not the file handles that use INVALID_HANDLE_VALUE).
using UniqueKernelHandle = UniqueHandle<NullIsEmptyTraits<HANDLE, &detail::CloseKernelHandle>>;
using UniqueGlobalMemory = UniqueHandle<NullIsEmptyTraits<HGLOBAL, &detail::FreeGlobalMemory>>;
// Pages from VirtualAlloc: unlike the heap's blocks, every size goes back to
// the system as soon as it is freed.
using UniqueVirtualMemory = UniqueHandle<NullIsEmptyTraits<void*, &detail::ReleaseVirtualMemory>>;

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
