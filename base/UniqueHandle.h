#pragma once

// One owner for every kind of handle: a traits type says what the handle is, what
// its empty value is and how it is freed; each kind gets a short alias.

#include <utility>

namespace vendaxo::base {

template <typename Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() noexcept = default;
    explicit UniqueHandle(Handle handle) noexcept : handle_(handle) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            reset(other.release());
        }
        return *this;
    }
    ~UniqueHandle() { reset(); }

    Handle get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return Traits::IsValid(handle_); }

    // Frees what is held and takes `handle` instead.
    void reset(Handle handle = Traits::Null()) noexcept {
        const Handle old = std::exchange(handle_, handle);
        if (Traits::IsValid(old)) {
            Traits::Free(old);
        }
    }
    // Hands the handle to the caller, who frees it from now on.
    [[nodiscard]] Handle release() noexcept { return std::exchange(handle_, Traits::Null()); }
    // For out-parameters: frees what is held and hands out the slot.
    Handle* receive() noexcept {
        reset();
        return &handle_;
    }

private:
    Handle handle_ = Traits::Null();
};

// Traits of the kinds whose empty value is a null pointer.
template <typename HandleType, auto FreeFunction>
struct NullIsEmptyTraits {
    using Handle = HandleType;
    static constexpr Handle Null() noexcept { return nullptr; }
    static bool IsValid(Handle handle) noexcept { return handle != nullptr; }
    static void Free(Handle handle) noexcept { FreeFunction(handle); }
};

}  // namespace vendaxo::base
