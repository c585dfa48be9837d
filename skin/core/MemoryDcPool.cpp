/*
 * Keeps the record of memory DCs in memoryDcPool and reuses the 32-bit DIBs the pool creates
 * through spareBitmaps, a list ordered oldest first. CreateMemoryDcForRect takes a spare bitmap of
 * exactly the right size, or makes a new one, selects it into a new DC and records it.
 * ReleaseMemoryDc moves a bitmap the pool made back into spareBitmaps before erasing the record,
 * which frees the DC. MakeSpareBitmapsAhead fills spareBitmaps in advance from a worker thread,
 * and the next TakeSpareBitmap collects that result.
 */
#include "skin/core/MemoryDcPool.h"

#include "skin/core/SkinGlobals.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <iterator>
#include <optional>

namespace vendaxo::skin {
namespace {

// Enough for every picture a page of the main window paints (its faces are over 1 MiB
// each): with fewer, a page switch finds its sizes gone and touches new memory for each.
constexpr std::size_t kMostSpareBitmaps = 96;
// Kept bitmaps may total at most 16 MiB, and a single bitmap above that is never kept.
constexpr std::size_t kMostSpareBytes = 16 << 20;

std::vector<MemoryDcRecord>::iterator FindRecord(HDC dc) {
    return std::find_if(memoryDcPool.begin(), memoryDcPool.end(),
                        [dc](const MemoryDcRecord& record) { return record.dc.get() == dc; });
}

// Four bytes per pixel of a 32-bit DIB: 800 by 600 pixels is 1,920,000 bytes.
std::size_t BytesOf(const SpareBitmap& spare) {
    return static_cast<std::size_t>(spare.width) * static_cast<std::size_t>(spare.height) * 4;
}

// The oldest kept bitmaps go first while there are too many.
void TrimSpareBitmaps() {
    std::size_t bytes = 0;
    for (const SpareBitmap& kept : spareBitmaps) {
        bytes += BytesOf(kept);
    }
    while (spareBitmaps.size() > kMostSpareBitmaps || bytes > kMostSpareBytes) {
        bytes -= BytesOf(spareBitmaps.front());
        spareBitmaps.erase(spareBitmaps.begin());
    }
}

struct SparesMadeAhead {
    std::vector<SIZE> sizes;
    std::future<std::vector<SpareBitmap>> bitmaps;
};

// UI thread only.
std::optional<SparesMadeAhead>& MadeAhead() {
    // Holds at most one batch being made. A new request first waits for the older batch and drops
    // it.
    static std::optional<SparesMadeAhead> madeAhead;
    return madeAhead;
}

std::vector<SpareBitmap> MakeTouchedBitmaps(const std::vector<SIZE>& sizes) {
    std::vector<SpareBitmap> made;
    for (const SIZE& size : sizes) {
        SpareBitmap spare{CreateDib32(size.cx, size.cy), size.cx, size.cy, nullptr};
        DIBSECTION section{};
        // A size whose bitmap cannot be made or queried is skipped, so the result can hold fewer
        // bitmaps than the sizes asked for.
        if (!spare.bitmap ||
            GetObjectA(spare.bitmap.get(), sizeof(section), &section) != sizeof(section)) {
            continue;
        }
        spare.bits = section.dsBm.bmBits;
        // A new bitmap is all zero already: writing the zeros again brings its pages in.
        std::memset(spare.bits, 0, BytesOf(spare));
        made.push_back(std::move(spare));
    }
    return made;
}

// Takes the bitmaps made ahead into spareBitmaps once they are made, or at once when one
// of them has the size wanted now.
void CollectSparesMadeAhead(int width, int height) {
    std::optional<SparesMadeAhead>& madeAhead = MadeAhead();
    if (!madeAhead) {
        return;
    }
    // A zero wait only checks the worker's state. When a wanted size is still being made, get()
    // below blocks until the whole batch is done.
    const bool made =
        madeAhead->bitmaps.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    const bool wanted =
        std::any_of(madeAhead->sizes.begin(), madeAhead->sizes.end(),
                    [&](const SIZE& size) { return size.cx == width && size.cy == height; });
    if (!made && !wanted) {
        return;
    }
    for (SpareBitmap& spare : madeAhead->bitmaps.get()) {
        spareBitmaps.push_back(std::move(spare));
    }
    madeAhead.reset();
    TrimSpareBitmaps();
}

// A kept bitmap of this size, cleared to zero as a new one starts; empty when none is kept.
base::UniqueBitmap TakeSpareBitmap(int width, int height) {
    CollectSparesMadeAhead(width, height);
    for (auto it = spareBitmaps.rbegin(); it != spareBitmaps.rend(); ++it) {
        if (it->width == width && it->height == height) {
            base::UniqueBitmap bitmap = std::move(it->bitmap);
            // GDI may still hold drawing queued for this bitmap, so it is flushed before the bits
            // are cleared.
            GdiFlush();
            std::memset(it->bits, 0, BytesOf(*it));
            // The search runs from the newest end. std::next(it).base() is the forward iterator to
            // the same element.
            spareBitmaps.erase(std::next(it).base());
            return bitmap;
        }
    }
    return {};
}

// Takes the bitmap out of a record the pool made, when it is selected there as it was
// left, to keep it for the next DC of its size; the oldest kept ones go first.
void KeepBitmapOf(MemoryDcRecord& record) {
    // A bitmap the caller put in, or one no longer selected, stays with its record and is freed
    // along with it.
    if (!record.poolBitmap || !record.previousObject ||
        GetCurrentObject(record.dc.get(), OBJ_BITMAP) != record.bitmap.get()) {
        return;
    }
    DIBSECTION section{};
    if (GetObjectA(record.bitmap.get(), sizeof(section), &section) != sizeof(section)) {
        return;
    }
    SpareBitmap spare{base::UniqueBitmap(), section.dsBm.bmWidth, section.dsBm.bmHeight,
                      section.dsBm.bmBits};
    // A bitmap over the limit on its own would be trimmed at once, so it is left to be freed
    // instead. For example, 2100 by 2100 is 17,640,000 bytes, which is over 16,777,216.
    if (BytesOf(spare) > kMostSpareBytes) {
        return;
    }
    // Selecting the previous object back and clearing previousObject stops Free from selecting it
    // again. With the bitmap moved out, the record's reset has nothing left to delete.
    SelectObject(record.dc.get(), std::exchange(record.previousObject, nullptr));
    spare.bitmap = std::move(record.bitmap);
    spareBitmaps.push_back(std::move(spare));
    TrimSpareBitmaps();
}

}  // namespace

MemoryDcRecord::MemoryDcRecord(base::UniqueDc dc, base::UniqueBitmap bitmap, HGDIOBJ previousObject)
    : bitmap(std::move(bitmap)), dc(std::move(dc)), previousObject(previousObject) {}

MemoryDcRecord::MemoryDcRecord(MemoryDcRecord&& other) noexcept
    : bitmap(std::move(other.bitmap)),
      dc(std::move(other.dc)),
      previousObject(std::exchange(other.previousObject, nullptr)),
      poolBitmap(other.poolBitmap) {}

MemoryDcRecord& MemoryDcRecord::operator=(MemoryDcRecord&& other) noexcept {
    if (this != &other) {
        Free();
        bitmap = std::move(other.bitmap);
        dc = std::move(other.dc);
        previousObject = std::exchange(other.previousObject, nullptr);
        poolBitmap = other.poolBitmap;
    }
    return *this;
}

MemoryDcRecord::~MemoryDcRecord() {
    Free();
}

void MemoryDcRecord::Free() noexcept {
    // Whatever comes out of the DC when previousObject is restored is deleted, unless it is the
    // record's own bitmap, which bitmap.reset() frees last.
    if (dc && previousObject) {
        const HGDIOBJ deselected = SelectObject(dc.get(), previousObject);
        if (deselected && deselected != bitmap.get()) {
            DeleteObject(deselected);
        }
    }
    previousObject = nullptr;
    dc.reset();
    bitmap.reset();
}

base::UniqueBitmap CreateDib32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return base::UniqueBitmap(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0));
}

void RegisterMemoryDc(HDC dc, HBITMAP bitmap, HGDIOBJ previousObject) {
    const auto record = FindRecord(dc);
    if (record == memoryDcPool.end()) {
        // A record registered here has poolBitmap false, so its bitmap is never kept for reuse.
        memoryDcPool.emplace_back(base::UniqueDc(dc), base::UniqueBitmap(bitmap), previousObject);
        return;
    }
    // Registering the same bitmap again keeps its poolBitmap flag. A different bitmap frees the
    // old one through reset and is marked as not made by the pool.
    if (record->bitmap.get() != bitmap) {
        record->bitmap.reset(bitmap);
        record->poolBitmap = false;
    }
    record->previousObject = previousObject;
}

PooledMemoryDc CreateMemoryDcForRect(const RECT& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    base::UniqueBitmap bitmap = TakeSpareBitmap(width, height);
    if (!bitmap) {
        bitmap = CreateDib32(width, height);
    }
    // No DC is made when there is no bitmap. If making the DC fails, the bitmap is freed by its
    // owner, even one taken from the spares.
    base::UniqueDc dc(bitmap ? CreateCompatibleDC(nullptr) : nullptr);
    if (!dc) {
        return {};
    }
    const HGDIOBJ previous = SelectObject(dc.get(), bitmap.get());
    const HDC handle = dc.get();
    memoryDcPool.emplace_back(std::move(dc), std::move(bitmap), previous);
    memoryDcPool.back().poolBitmap = true;
    return PooledMemoryDc(handle);
}

void MakeSpareBitmapsAhead(const std::vector<SIZE>& sizes) {
    DropSpareBitmapsMadeAhead();
    // Each kept bitmap stands for one size asked for.
    std::vector<SIZE> kept;
    for (const SpareBitmap& spare : spareBitmaps) {
        kept.push_back({spare.width, spare.height});
    }
    std::vector<SIZE> missing;
    // Each kept size answers one request only: two requests for 800 by 600 with one kept bitmap of
    // that size make one new bitmap. Sizes with a side of zero or less are skipped.
    for (const SIZE& size : sizes) {
        const auto found = std::find_if(kept.begin(), kept.end(), [&](const SIZE& keptSize) {
            return keptSize.cx == size.cx && keptSize.cy == size.cy;
        });
        if (found != kept.end()) {
            kept.erase(found);
        } else if (size.cx > 0 && size.cy > 0) {
            missing.push_back(size);
        }
    }
    if (missing.empty()) {
        return;
    }
    MadeAhead() =
        SparesMadeAhead{missing, std::async(std::launch::async, &MakeTouchedBitmaps, missing)};
}

void DropSpareBitmapsMadeAhead() {
    std::optional<SparesMadeAhead>& madeAhead = MadeAhead();
    // Waiting before the reset means the bitmaps are finished before they are deleted along with
    // the future's result.
    if (madeAhead && madeAhead->bitmaps.valid()) {
        madeAhead->bitmaps.wait();
    }
    madeAhead.reset();
}

bool HoldsPoolBitmap(HDC dc) {
    const auto record = FindRecord(dc);
    return record != memoryDcPool.end() && record->poolBitmap &&
           GetCurrentObject(dc, OBJ_BITMAP) == record->bitmap.get();
}

bool ReleaseMemoryDc(HDC dc) {
    if (dc == nullptr) {
        return false;
    }
    const auto record = FindRecord(dc);
    if (record == memoryDcPool.end()) {
        return false;
    }
    // The bitmap is taken out before the record is erased, because erasing destroys the record and
    // frees everything it still owns.
    KeepBitmapOf(*record);
    memoryDcPool.erase(record);
    return true;
}

}  // namespace vendaxo::skin
