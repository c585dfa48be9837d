#pragma once

#include <windows.h>

#include <gdiplus.h>

#include <cstddef>
#include <string>
#include <utility>

#include "base/Text.h"

namespace vendaxo::gdiplus {

// Records laid out as GDI+'s own structures.
using Gdiplus::ARGB;
using Gdiplus::BitmapData;
using Gdiplus::CharacterRange;
using Gdiplus::Point;
using Gdiplus::PointF;
using Gdiplus::Rect;
using Gdiplus::RectF;
using Gdiplus::SizeF;

using base::Bytes;
// The wrapped GDI+ object as an opaque handle; null means none.
using NativeHandle = void*;

// Status of the latest GDI+ call made by a wrapper operation on this thread (Ok
// at a thread's start): start-up workers draw and load fonts beside the UI thread,
// and each reads back its own calls. Code outside the wrappers judges success by
// the operations' results.
extern thread_local Gdiplus::GpStatus lastGdiplusStatus;

// The 38-character braced upper-case form, "{B96B3CAB-0728-11D3-9D7B-0000F81EF32E}".
std::string GuidToText(const GUID& guid);
// The GUID of a braced text; the all-zero GUID for a text that is none.
GUID TextToGuid(const std::string& text);

// What every wrapper shares: the handle of at most one native GDI+ object.
// Wrappers are move-only; Copy() of a class makes an independent native copy.
class GdiplusWrapperBase {
public:
    GdiplusWrapperBase(const GdiplusWrapperBase&) = delete;
    GdiplusWrapperBase& operator=(const GdiplusWrapperBase&) = delete;

    NativeHandle GetNativeHandle() const { return nativeHandle_; }
    // Makes the wrapper hold `handle` without freeing what it held; leaves the status alone.
    void SetNativeHandle(NativeHandle handle) { nativeHandle_ = handle; }
    bool IsEmpty() const { return nativeHandle_ == nullptr; }

    // Temporary buffers that GDI+ functions fill.
    static void* Alloc(std::size_t byteCount);
    static void Free(void* pointer);

protected:
    GdiplusWrapperBase() = default;
    GdiplusWrapperBase(GdiplusWrapperBase&& other) noexcept
        : nativeHandle_(std::exchange(other.nativeHandle_, nullptr)) {}
    GdiplusWrapperBase& operator=(GdiplusWrapperBase&& other) noexcept {
        nativeHandle_ = std::exchange(other.nativeHandle_, nullptr);
        return *this;
    }
    ~GdiplusWrapperBase() = default;

private:
    NativeHandle nativeHandle_ = nullptr;
};

// Stores `status` in this thread's lastGdiplusStatus and tells whether it is Ok.
bool StoreStatus(Gdiplus::GpStatus status);

// A wrapper whose native object is of type `Handle`, freed by `DeleteFunction`.
// `OwnsObject` false: destroying the wrapper frees nothing (font families, collections).
template <typename Handle, Gdiplus::GpStatus(WINGDIPAPI* DeleteFunction)(Handle*),
          bool OwnsObject = true>
class WrapperOf : public GdiplusWrapperBase {
public:
    Handle* typedHandle() const { return static_cast<Handle*>(GetNativeHandle()); }

protected:
    WrapperOf() = default;
    WrapperOf(WrapperOf&& other) noexcept = default;
    WrapperOf& operator=(WrapperOf&& other) noexcept {
        if (this != &other) {
            if constexpr (OwnsObject) {
                DeleteNative();
            }
            GdiplusWrapperBase::operator=(std::move(other));
        }
        return *this;
    }
    ~WrapperOf() {
        if constexpr (OwnsObject) {
            DeleteNative();
        }
    }

    // The delete rule: false and the status untouched without an object; otherwise the
    // object is freed, its status stored and the wrapper emptied.
    bool DeleteNative() {
        if (!typedHandle()) {
            return false;
        }
        const bool ok = StoreStatus(DeleteFunction(typedHandle()));
        SetNativeHandle(nullptr);
        return ok;
    }
};

}  // namespace vendaxo::gdiplus
