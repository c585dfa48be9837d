#pragma once

// The 32-bit memory DCs the skin paints into, listed in memoryDcPool from their
// creation until ReleaseMemoryDc deletes them with their bitmaps.

#include <windows.h>

#include <utility>

namespace vendaxo::skin {

struct MemoryDcRecord {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousObject = nullptr;
};

// A 32-bit bottom-up DIB section; the caller owns it.
HBITMAP CreateDib32(int width, int height);
void RegisterMemoryDc(HDC dc, HBITMAP bitmap, HGDIOBJ previousObject);
HDC CreateMemoryDcForRect(const RECT& rect);
// False for 0 and for a DC that is not in the pool (which is then left alone).
bool ReleaseMemoryDc(HDC dc);

// Holds a pool DC for one scope and releases it at the end, unless it was handed on.
class PooledMemoryDc {
public:
    explicit PooledMemoryDc(HDC dc = nullptr) : dc_(dc) {}
    ~PooledMemoryDc() { ReleaseMemoryDc(dc_); }
    PooledMemoryDc(PooledMemoryDc&& other) noexcept : dc_(std::exchange(other.dc_, nullptr)) {}
    PooledMemoryDc& operator=(PooledMemoryDc&& other) noexcept {
        if (this != &other) {
            ReleaseMemoryDc(dc_);
            dc_ = std::exchange(other.dc_, nullptr);
        }
        return *this;
    }
    PooledMemoryDc(const PooledMemoryDc&) = delete;
    PooledMemoryDc& operator=(const PooledMemoryDc&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }
    // Hands the DC to a new owner (a fade) that releases it itself.
    HDC release() { return std::exchange(dc_, nullptr); }

private:
    HDC dc_;
};

}  // namespace vendaxo::skin
