#include "skin/core/MemoryDcPool.h"

#include "skin/core/SkinGlobals.h"

#include <algorithm>

namespace vendaxo::skin {
namespace {

std::vector<MemoryDcRecord>::iterator FindRecord(HDC dc) {
    return std::find_if(memoryDcPool.begin(), memoryDcPool.end(),
                        [dc](const MemoryDcRecord& record) { return record.dc.get() == dc; });
}

}  // namespace

MemoryDcRecord::MemoryDcRecord(base::UniqueDc dc, base::UniqueBitmap bitmap, HGDIOBJ previousObject)
    : bitmap(std::move(bitmap)), dc(std::move(dc)), previousObject(previousObject) {}

MemoryDcRecord::MemoryDcRecord(MemoryDcRecord&& other) noexcept
    : bitmap(std::move(other.bitmap)),
      dc(std::move(other.dc)),
      previousObject(std::exchange(other.previousObject, nullptr)) {}

MemoryDcRecord& MemoryDcRecord::operator=(MemoryDcRecord&& other) noexcept {
    if (this != &other) {
        Free();
        bitmap = std::move(other.bitmap);
        dc = std::move(other.dc);
        previousObject = std::exchange(other.previousObject, nullptr);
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
    }
    record->previousObject = previousObject;
}

PooledMemoryDc CreateMemoryDcForRect(const RECT& rect) {
    base::UniqueBitmap bitmap = CreateDib32(rect.right - rect.left, rect.bottom - rect.top);
    base::UniqueDc dc(bitmap ? CreateCompatibleDC(nullptr) : nullptr);
    if (!dc) {
        return {};
    }
    const HGDIOBJ previous = SelectObject(dc.get(), bitmap.get());
    const HDC handle = dc.get();
    memoryDcPool.emplace_back(std::move(dc), std::move(bitmap), previous);
    return PooledMemoryDc(handle);
}

bool ReleaseMemoryDc(HDC dc) {
    if (dc == nullptr) {
        return false;
    }
    const auto record = FindRecord(dc);
    if (record == memoryDcPool.end()) {
        return false;
    }
    memoryDcPool.erase(record);
    return true;
}

}  // namespace vendaxo::skin
