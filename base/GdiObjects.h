#pragma once

// Owners of GDI objects and device contexts.

#include <windows.h>

#include <utility>

#include "base/UniqueHandle.h"

namespace vendaxo::base {

namespace detail {
inline void DeleteGdiObject(HGDIOBJ object) noexcept {
    DeleteObject(object);
}
inline void DeleteDeviceContext(HDC dc) noexcept {
    DeleteDC(dc);
}
inline void DestroyIconHandle(HICON icon) noexcept {
    DestroyIcon(icon);
}
}  // namespace detail

template <typename Handle>
using UniqueGdiObjectOf = UniqueHandle<NullIsEmptyTraits<Handle, &detail::DeleteGdiObject>>;

using UniqueGdiObject = UniqueGdiObjectOf<HGDIOBJ>;
using UniqueBitmap = UniqueGdiObjectOf<HBITMAP>;
using UniqueBrush = UniqueGdiObjectOf<HBRUSH>;
using UniqueFont = UniqueGdiObjectOf<HFONT>;
using UniquePen = UniqueGdiObjectOf<HPEN>;
using UniqueRegion = UniqueGdiObjectOf<HRGN>;
using UniqueIcon = UniqueHandle<NullIsEmptyTraits<HICON, &detail::DestroyIconHandle>>;
// A DC this code created (CreateCompatibleDC, CreateDC): freed with DeleteDC.
using UniqueDc = UniqueHandle<NullIsEmptyTraits<HDC, &detail::DeleteDeviceContext>>;

// A DC borrowed from a window (GetDC, GetWindowDC, GetDCEx), given back with
// ReleaseDC, which needs the window it came from.
class WindowDc {
public:
    WindowDc() noexcept = default;
    // Adopts `dc`, obtained from `window` (null for the screen).
    WindowDc(HWND window, HDC dc) noexcept : window_(window), dc_(dc) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    WindowDc(WindowDc&& other) noexcept
        : window_(other.window_), dc_(std::exchange(other.dc_, nullptr)) {}
    WindowDc& operator=(WindowDc&& other) noexcept {
        if (this != &other) {
            reset();
            window_ = other.window_;
            dc_ = std::exchange(other.dc_, nullptr);
        }
        return *this;
    }
    ~WindowDc() { reset(); }

    // The client-area DC of `window` (the screen for null).
    [[nodiscard]] static WindowDc OfClient(HWND window) noexcept {
        return WindowDc(window, GetDC(window));
    }
    // The DC of the whole window, frame included.
    [[nodiscard]] static WindowDc OfWholeWindow(HWND window) noexcept {
        return WindowDc(window, GetWindowDC(window));
    }
    // GetDCEx; the DC owns `clip` when the flags say so (DCX_INTERSECTRGN and the like).
    [[nodiscard]] static WindowDc Ex(HWND window, HRGN clip, DWORD flags) noexcept {
        return WindowDc(window, GetDCEx(window, clip, flags));
    }
    [[nodiscard]] static WindowDc OfScreen() noexcept { return OfClient(nullptr); }

    HDC get() const noexcept { return dc_; }
    HWND window() const noexcept { return window_; }
    explicit operator bool() const noexcept { return dc_ != nullptr; }
    void reset() noexcept {
        if (dc_) {
            ReleaseDC(window_, std::exchange(dc_, nullptr));
        }
    }

private:
    HWND window_ = nullptr;
    HDC dc_ = nullptr;
};

// BeginPaint on construction, EndPaint on destruction.
class PaintDc {
public:
    explicit PaintDc(HWND window) noexcept : window_(window) { BeginPaint(window_, &paint_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    ~PaintDc() { EndPaint(window_, &paint_); }

    HDC get() const noexcept { return paint_.hdc; }
    explicit operator bool() const noexcept { return paint_.hdc != nullptr; }
    const PAINTSTRUCT& paint() const noexcept { return paint_; }
    const RECT& updateRect() const noexcept { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

// Selects an object into a DC and puts the previous one back when it leaves scope,
// so the object can be freed (or the DC deleted) without it still being selected.
class SelectionGuard {
public:
    SelectionGuard(HDC dc, HGDIOBJ object) noexcept
        : dc_(dc), previous_(dc && object ? SelectObject(dc, object) : nullptr) {}
    SelectionGuard(const SelectionGuard&) = delete;
    SelectionGuard& operator=(const SelectionGuard&) = delete;
    SelectionGuard(SelectionGuard&& other) noexcept
        : dc_(other.dc_), previous_(std::exchange(other.previous_, nullptr)) {}
    SelectionGuard& operator=(SelectionGuard&&) = delete;
    ~SelectionGuard() { restore(); }

    // Puts the previous object back now.
    void restore() noexcept {
        if (previous_ && previous_ != HGDI_ERROR) {
            SelectObject(dc_, std::exchange(previous_, nullptr));
        }
    }
    // Whether the selection took place.
    explicit operator bool() const noexcept {
        return previous_ != nullptr && previous_ != HGDI_ERROR;
    }
    HGDIOBJ previous() const noexcept { return previous_; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A memory DC with a bitmap selected into it: the usual drawing surface. Frees the
// DC first, then the bitmap, which it no longer holds by then.
class BitmapDc {
public:
    BitmapDc() noexcept = default;
    BitmapDc(BitmapDc&& other) noexcept = default;
    // The DC that holds the old bitmap must go before the bitmap.
    BitmapDc& operator=(BitmapDc&& other) noexcept {
        if (this != &other) {
            reset();
            bitmap_ = std::move(other.bitmap_);
            dc_ = std::move(other.dc_);
        }
        return *this;
    }
    ~BitmapDc() { reset(); }
    // Adopts both; `bitmap` is selected into `dc` here.
    BitmapDc(UniqueDc dc, UniqueBitmap bitmap) noexcept
        : bitmap_(std::move(bitmap)), dc_(std::move(dc)) {
        if (dc_ && bitmap_) {
            SelectObject(dc_.get(), bitmap_.get());
        }
    }
    // A memory DC compatible with `reference` (the screen for null) holding a new
    // 32-bit top-down DIB section of the given size; empty when either creation
    // fails. `bits` receives the pixel memory when given.
    [[nodiscard]] static BitmapDc CreateDib(HDC reference, int width, int height,
                                            void** bits = nullptr) noexcept {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* pixels = nullptr;
        UniqueDc dc(CreateCompatibleDC(reference));
        UniqueBitmap bitmap(
            dc ? CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &pixels, nullptr, 0) : nullptr);
        if (!dc || !bitmap) {
            return BitmapDc();
        }
        if (bits) {
            *bits = pixels;
        }
        return BitmapDc(std::move(dc), std::move(bitmap));
    }

    HDC dc() const noexcept { return dc_.get(); }
    HBITMAP bitmap() const noexcept { return bitmap_.get(); }
    explicit operator bool() const noexcept { return static_cast<bool>(dc_); }
    // Hands both to the caller, who frees them from now on.
    [[nodiscard]] std::pair<HDC, HBITMAP> release() noexcept {
        return {dc_.release(), bitmap_.release()};
    }
    void reset() noexcept {
        dc_.reset();
        bitmap_.reset();
    }

private:
    // Declared in this order so the DC goes first.
    UniqueBitmap bitmap_;
    UniqueDc dc_;
};

}  // namespace vendaxo::base
