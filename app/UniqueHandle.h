/*
 * A move-only owner of one kernel handle: a move leaves the source empty, and Reset or destruction
 * closes a held non-null handle with CloseHandle.
 */
#pragma once
// Owns one kernel handle (a thread, an event) and closes it.
#include <windows.h>

#include <utility>

namespace vendaxo::app {

class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE handle) : handle_(handle) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            // The self-move check keeps the handle from being closed and then kept; otherwise
            // Reset closes the current handle and takes the other's.
            Reset(std::exchange(other.handle_, nullptr));
        }
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    void Reset(HANDLE handle = nullptr) {
        if (handle_) {
            CloseHandle(handle_);
        }
        handle_ = handle;
    }
    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    HANDLE handle_ = nullptr;
};

}  // namespace vendaxo::app
