#include "skin/core/MethodThunk.h"

#include <cstdint>
#include <cstring>

namespace vendaxo::skin {
namespace {

void* AllocateExecutableCopy(const Bytes& code) {
    if (code.empty()) {
        return nullptr;
    }
    void* address =
        VirtualAlloc(nullptr, code.size(), MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE);
    if (address) {
        std::memcpy(address, code.data(), code.size());
        FlushInstructionCache(GetCurrentProcess(), address, code.size());
    }
    return address;
}

}  // namespace

ExecutableBlock::ExecutableBlock(const Bytes& code) : address_(AllocateExecutableCopy(code)) {}

ExecutableBlock::~ExecutableBlock() {
    if (address_) {
        VirtualFree(address_, 0, MEM_RELEASE);
    }
}

ExecutableBlock& ExecutableBlock::operator=(ExecutableBlock&& other) noexcept {
    if (this != &other) {
        if (address_) {
            VirtualFree(address_, 0, MEM_RELEASE);
        }
        address_ = std::exchange(other.address_, nullptr);
    }
    return *this;
}

void* CopyToExecutableMemory(const Bytes& code) {
    return AllocateExecutableCopy(code);
}

void* GetThunkEpilogue() {
    static const ExecutableBlock epilogue(ThunkEpilogue32());
    return epilogue.address();
}

MethodThunk BuildMethodThunk(const void* object, const void* operation, int argumentCount,
                             ThunkOptions options) {
    if (operation == nullptr) {
        return {};
    }
#if defined(_WIN64)
    const Bytes code =
        AssembleMethodThunk64(reinterpret_cast<std::uintptr_t>(object),
                              reinterpret_cast<std::uintptr_t>(operation), argumentCount, options);
#else
    const Bytes code = AssembleMethodThunk32(
        reinterpret_cast<std::uintptr_t>(object), reinterpret_cast<std::uintptr_t>(operation),
        argumentCount, reinterpret_cast<std::uintptr_t>(GetThunkEpilogue()), options);
#endif
    return MethodThunk(code);
}

}  // namespace vendaxo::skin
