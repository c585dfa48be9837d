/*
 * Builds method thunks by assembling machine code for the process's architecture and placing it in
 * executable memory that an ExecutableBlock owns and frees.
 */
#include "skin/core/MethodThunk.h"

#include <cstdint>

namespace vendaxo::skin {

ExecutableBlock::ExecutableBlock(const base::Bytes& code)
    : address_(CopyIntoExecutableBlock(code)), size_(address_ ? code.size() : 0) {}

void* CopyToExecutableMemory(const base::Bytes& code) {
    return CopyIntoExecutableBlock(code);
}

void* GetThunkEpilogue() {
    // A function-local static is built once, on the first call, and every 32-bit thunk shares it.
    static const ExecutableBlock epilogue(ThunkEpilogue32());
    return epilogue.address();
}

MethodThunk BuildMethodThunk(const void* object, const void* operation, int argumentCount,
                             ThunkOptions options) {
    if (operation == nullptr) {
        return {};
    }
#if defined(_WIN64)
    // The 64-bit code takes no shared epilogue, while the 32-bit code is given the address of the
    // one from GetThunkEpilogue.
    const base::Bytes code =
        AssembleMethodThunk64(reinterpret_cast<std::uintptr_t>(object),
                              reinterpret_cast<std::uintptr_t>(operation), argumentCount, options);
#else
    const base::Bytes code = AssembleMethodThunk32(
        reinterpret_cast<std::uintptr_t>(object), reinterpret_cast<std::uintptr_t>(operation),
        argumentCount, reinterpret_cast<std::uintptr_t>(GetThunkEpilogue()), options);
#endif
    return MethodThunk(code);
}

}  // namespace vendaxo::skin
