#pragma once

// The 32-bit memory DCs the skin paints into, listed in memoryDcPool from their
// creation until ReleaseMemoryDc deletes them with their bitmaps. A pool record owns
// its DC and bitmap; a PooledMemoryDc owns one pool DC and releases it.
//
// The bitmaps the pool makes itself are kept in spareBitmaps when their DC is released
// and given, cleared, to the next DC of the same size: the first touch of a new
// bitmap's memory costs many times the drawing a paint does.

#include "base/GdiObjects.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace vendaxo::skin {

struct MemoryDcRecord {
    MemoryDcRecord() = default;
    MemoryDcRecord(base::UniqueDc dc, base::UniqueBitmap bitmap, HGDIOBJ previousObject);
    MemoryDcRecord(MemoryDcRecord&& other) noexcept;
    MemoryDcRecord& operator=(MemoryDcRecord&& other) noexcept;
    ~MemoryDcRecord();

    // Selects previousObject back and deletes what that took out, then the DC, then the
    // bitmap unless it was what came out.
    void Free() noexcept;

    // Declared before the DC, so that it goes after it.
    base::UniqueBitmap bitmap;
    base::UniqueDc dc;
    HGDIOBJ previousObject = nullptr;
    // The pool made the bitmap (a 32-bit DIB of the DC's size) and may keep it for reuse.
    bool poolBitmap = false;
};

struct SpareBitmap {
    base::UniqueBitmap bitmap;
    int width = 0;
    int height = 0;
    void* bits = nullptr;
};

// A 32-bit bottom-up DIB section.
[[nodiscard]] base::UniqueBitmap CreateDib32(int width, int height);
// The pool takes over `dc` and `bitmap`. A DC already in the pool keeps its record, which
// takes the new bitmap (freeing the one it held, which must no longer be selected) and
// previous object.
void RegisterMemoryDc(HDC dc, HBITMAP bitmap, HGDIOBJ previousObject);
// False for 0 and for a DC that is not in the pool (which is then left alone).
bool ReleaseMemoryDc(HDC dc);
// Whether `dc` is a pool DC with the bottom-up DIB the pool made for it selected.
bool HoldsPoolBitmap(HDC dc);

// Owns a pool DC and releases it, unless it was handed on.
class PooledMemoryDc {
public:
    PooledMemoryDc() = default;
    // Takes over a DC of the pool.
    explicit PooledMemoryDc(HDC dc) : dc_(dc) {}
    ~PooledMemoryDc() { ReleaseMemoryDc(dc_); }
    PooledMemoryDc(PooledMemoryDc&& other) noexcept : dc_(std::exchange(other.dc_, nullptr)) {}
    PooledMemoryDc& operator=(PooledMemoryDc&& other) noexcept {
        if (this != &other) {
            ReleaseMemoryDc(std::exchange(dc_, std::exchange(other.dc_, nullptr)));
        }
        return *this;
    }
    PooledMemoryDc(const PooledMemoryDc&) = delete;
    PooledMemoryDc& operator=(const PooledMemoryDc&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }
    // Hands the DC to a new owner (a fade) that releases it with ReleaseMemoryDc.
    [[nodiscard]] HDC release() { return std::exchange(dc_, nullptr); }
    void reset() { ReleaseMemoryDc(std::exchange(dc_, nullptr)); }

private:
    HDC dc_ = nullptr;
};

// A pool DC holding a new DIB of the rectangle's size; empty, with the pool unchanged,
// when a creation fails.
[[nodiscard]] PooledMemoryDc CreateMemoryDcForRect(const RECT& rect);

// Starts making a bitmap of each size on a worker thread, its memory touched there, for
// the pool's next DCs of those sizes: a window's first paint then draws into memory
// already in place. Sizes kept in spareBitmaps already are not made again. The bitmaps
// join spareBitmaps when a DC of one of their sizes is wanted, or once they are made.
void MakeSpareBitmapsAhead(const std::vector<SIZE>& sizes);
// Waits for bitmaps still being made and deletes them.
void DropSpareBitmapsMadeAhead();

}  // namespace vendaxo::skin
