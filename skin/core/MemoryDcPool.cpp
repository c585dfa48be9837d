#include "skin/core/MemoryDcPool.h"

#include "skin/core/SkinGlobals.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace vendaxo::skin {
namespace {

// Enough for every picture a page of the main window paints (its faces are over 1 MiB
// each): with fewer, a page switch finds its sizes gone and touches new memory for each.
constexpr std::size_t kMostSpareBitmaps = 96;
constexpr std::size_t kMostSpareBytes = 16 << 20;

std::vector<MemoryDcRecord>::iterator FindRecord(HDC dc) {
    return std::find_if(memoryDcPool.begin(), memoryDcPool.end(),
                        [dc](const MemoryDcRecord& record) { return record.dc.get() == dc; });
}

std::size_t BytesOf(const SpareBitmap& spare) {
    return static_cast<std::size_t>(spare.width) * static_cast<std::size_t>(spare.height) * 4;
}

// A kept bitmap of this size, cleared to zero as a new one starts; empty when none is kept.
base::UniqueBitmap TakeSpareBitmap(int width, int height) {
    for (auto it = spareBitmaps.rbegin(); it != spareBitmaps.rend(); ++it) {
        if (it->width == width && it->height == height) {
            base::UniqueBitmap bitmap = std::move(it->bitmap);
            GdiFlush();
            std::memset(it->bits, 0, BytesOf(*it));
            spareBitmaps.erase(std::next(it).base());
            return bitmap;
        }
    }
    return {};
}

// Takes the bitmap out of a record the pool made, when it is selected there as it was
// left, to keep it for the next DC of its size; the oldest kept ones go first.
void KeepBitmapOf(MemoryDcRecord& record) {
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
    if (BytesOf(spare) > kMostSpareBytes) {
        return;
    }
    SelectObject(record.dc.get(), std::exchange(record.previousObject, nullptr));
    spare.bitmap = std::move(record.bitmap);
    spareBitmaps.push_back(std::move(spare));
    std::size_t bytes = 0;
    for (const SpareBitmap& kept : spareBitmaps) {
        bytes += BytesOf(kept);
    }
    while (spareBitmaps.size() > kMostSpareBitmaps || bytes > kMostSpareBytes) {
        bytes -= BytesOf(spareBitmaps.front());
        spareBitmaps.erase(spareBitmaps.begin());
    }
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
        memoryDcPool.emplace_back(base::UniqueDc(dc), base::UniqueBitmap(bitmap), previousObject);
        return;
    }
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
    KeepBitmapOf(*record);
    memoryDcPool.erase(record);
    return true;
}

}  // namespace vendaxo::skin
