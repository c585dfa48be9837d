#include "skin/core/MemoryDcPool.h"

#include "skin/core/SkinGlobals.h"

#include <algorithm>

namespace vendaxo::skin {
namespace {

std::vector<MemoryDcRecord>::iterator FindRecord(HDC dc) {
    return std::find_if(memoryDcPool.begin(), memoryDcPool.end(),
                        [dc](const MemoryDcRecord& record) { return record.dc == dc; });
}

}  // namespace

HBITMAP CreateDib32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
}

void RegisterMemoryDc(HDC dc, HBITMAP bitmap, HGDIOBJ previousObject) {
    const auto record = FindRecord(dc);
    if (record != memoryDcPool.end()) {
        record->bitmap = bitmap;
        record->previousObject = previousObject;
        return;
    }
    memoryDcPool.push_back({dc, bitmap, previousObject});
}

HDC CreateMemoryDcForRect(const RECT& rect) {
    const HBITMAP bitmap = CreateDib32(rect.right - rect.left, rect.bottom - rect.top);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    RegisterMemoryDc(dc, bitmap, previous);
    return dc;
}

bool ReleaseMemoryDc(HDC dc) {
    if (dc == nullptr) {
        return false;
    }
    const auto record = FindRecord(dc);
    if (record == memoryDcPool.end()) {
        return false;
    }
    const HGDIOBJ deselected = SelectObject(dc, record->previousObject);
    if (deselected) {
        DeleteObject(deselected);
    }
    DeleteDC(dc);
    if (record->bitmap && record->bitmap != deselected) {
        DeleteObject(record->bitmap);
    }
    memoryDcPool.erase(record);
    return true;
}

}  // namespace vendaxo::skin
