#pragma once

// Machine code built at run time that turns a plain call with a fixed number of
// arguments into a call of one operation of one object, the object reference first.

#include "base/Text.h"
#include "skin/core/ExecutableMemory.h"
#include "skin/core/ThunkAssembly.h"

#include <windows.h>

#include <cstddef>
#include <utility>

namespace vendaxo::skin {

// A block of executable memory holding a copy of some code, freed with the object;
// empty when the code could not be placed.
class ExecutableBlock {
public:
    ExecutableBlock() = default;
    explicit ExecutableBlock(const base::Bytes& code);
    ~ExecutableBlock() { FreeExecutableBlock(address_, size_); }
    ExecutableBlock(ExecutableBlock&& other) noexcept
        : address_(std::exchange(other.address_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    ExecutableBlock& operator=(ExecutableBlock&& other) noexcept {
        if (this != &other) {
            FreeExecutableBlock(address_, size_);
            address_ = std::exchange(other.address_, nullptr);
            size_ = std::exchange(other.size_, 0);
        }
        return *this;
    }
    ExecutableBlock(const ExecutableBlock&) = delete;
    ExecutableBlock& operator=(const ExecutableBlock&) = delete;

    void* address() const { return address_; }
    explicit operator bool() const { return address_ != nullptr; }

private:
    void* address_ = nullptr;
    std::size_t size_ = 0;
};

// The address of a new executable copy of `code` that lives until the process ends.
void* CopyToExecutableMemory(const base::Bytes& code);

// The shared 32-bit epilogue in executable memory, made on first use.
void* GetThunkEpilogue();

class MethodThunk {
public:
    MethodThunk() = default;
    explicit MethodThunk(const base::Bytes& code) : block_(code) {}

    bool Empty() const { return !block_; }
    // The entry address: what a caller (or Windows) calls.
    void* Entry() const { return block_.address(); }

private:
    ExecutableBlock block_;
};

// Builds the thunk for `operation`, a routine that takes a pointer to a slot holding
// `object`, then `argumentCount` pointer-sized arguments. Empty when there is no
// operation or the count or the options are refused.
MethodThunk BuildMethodThunk(const void* object, const void* operation, int argumentCount,
                             ThunkOptions options = {});

// The address of a thunk's code, nullptr for an empty one.
inline void* BytesDataAddress(const MethodThunk& thunk) {
    return thunk.Entry();
}

}  // namespace vendaxo::skin
