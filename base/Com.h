#pragma once

// Owners of COM objects: an interface reference, a BSTR, a VARIANT, and one
// CoInitialize of the calling thread.

#include <windows.h>

#include <oaidl.h>
#include <oleauto.h>

#include <string_view>
#include <utility>

#include "base/Text.h"

namespace vendaxo::base {

// One CoInitialize of the calling thread, balanced on destruction when it took.
class ComInitialization {
public:
    ComInitialization() noexcept : result_(CoInitialize(nullptr)) {}
    ~ComInitialization() {
        if (SUCCEEDED(result_)) {
            CoUninitialize();
        }
    }
    ComInitialization(const ComInitialization&) = delete;
    ComInitialization& operator=(const ComInitialization&) = delete;

    bool succeeded() const noexcept { return SUCCEEDED(result_); }

private:
    HRESULT result_;
};

// Owns one reference to an interface.
template <typename Interface>
class ComPtr {
public:
    ComPtr() noexcept = default;
    // Takes over a reference the caller already holds.
    static ComPtr Adopt(Interface* pointer) noexcept {
        ComPtr owner;
        owner.pointer_ = pointer;
        return owner;
    }
    // Adds a reference of its own.
    static ComPtr Share(Interface* pointer) noexcept {
        if (pointer) {
            pointer->AddRef();
        }
        return Adopt(pointer);
    }
    ComPtr(const ComPtr& other) noexcept : pointer_(other.pointer_) {
        if (pointer_) {
            pointer_->AddRef();
        }
    }
    ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(pointer_, other.pointer_);
        return *this;
    }
    ~ComPtr() { reset(); }

    void reset() noexcept {
        if (pointer_) {
            std::exchange(pointer_, nullptr)->Release();
        }
    }
    Interface* get() const noexcept { return pointer_; }
    Interface* operator->() const noexcept { return pointer_; }
    explicit operator bool() const noexcept { return pointer_ != nullptr; }
    // For out-parameters: releases what is held and hands out the slot.
    Interface** receive() noexcept {
        reset();
        return &pointer_;
    }
    void** receiveVoid() noexcept { return reinterpret_cast<void**>(receive()); }
    // Another interface of the same object; empty when it has none.
    template <typename Other>
    ComPtr<Other> As(REFIID iid) const noexcept {
        ComPtr<Other> other;
        if (pointer_) {
            pointer_->QueryInterface(iid, other.receiveVoid());
        }
        return other;
    }

private:
    Interface* pointer_ = nullptr;
};

// Owns one BSTR.
class Bstr {
public:
    Bstr() noexcept = default;
    explicit Bstr(std::wstring_view wide) noexcept
        : value_(SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()))) {}
    // From program text, converted straight into the string: a page-sized text
    // would otherwise pass through a second buffer of the same size.
    explicit Bstr(std::string_view text) noexcept {
        const int sourceLength = static_cast<int>(text.size());
        const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), sourceLength, nullptr, 0);
        value_ = SysAllocStringLen(nullptr, static_cast<UINT>(length > 0 ? length : 0));
        if (value_ && length > 0) {
            MultiByteToWideChar(CP_ACP, 0, text.data(), sourceLength, value_, length);
        }
    }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    Bstr(Bstr&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
    Bstr& operator=(Bstr&& other) noexcept {
        if (this != &other) {
            SysFreeString(std::exchange(value_, std::exchange(other.value_, nullptr)));
        }
        return *this;
    }
    ~Bstr() { SysFreeString(value_); }

    BSTR get() const noexcept { return value_; }
    // For out-parameters: frees what is held and hands out the slot.
    BSTR* receive() noexcept {
        SysFreeString(std::exchange(value_, nullptr));
        return &value_;
    }
    // Hands the string over to the caller, who frees it.
    [[nodiscard]] BSTR release() noexcept { return std::exchange(value_, nullptr); }
    std::wstring_view view() const noexcept {
        return value_ ? std::wstring_view(value_, SysStringLen(value_)) : std::wstring_view();
    }
    // As program text.
    std::string ToText() const { return Utf16ToText(view()); }

private:
    BSTR value_ = nullptr;
};

// Owns one VARIANT: cleared on destruction, deep-copied on copy.
class UniqueVariant {
public:
    UniqueVariant() noexcept { VariantInit(&value_); }
    UniqueVariant(const UniqueVariant& other) noexcept : UniqueVariant() {
        VariantCopy(&value_, other.source());
    }
    UniqueVariant& operator=(const UniqueVariant& other) noexcept {
        if (this != &other) {
            VariantCopy(&value_, other.source());
        }
        return *this;
    }
    UniqueVariant(UniqueVariant&& other) noexcept : value_(other.value_) {
        VariantInit(&other.value_);
    }
    UniqueVariant& operator=(UniqueVariant&& other) noexcept {
        if (this != &other) {
            VariantClear(&value_);
            value_ = other.value_;
            VariantInit(&other.value_);
        }
        return *this;
    }
    ~UniqueVariant() { VariantClear(&value_); }

    // Takes over the contents of `raw`, which is left VT_EMPTY.
    static UniqueVariant Adopt(VARIANT& raw) noexcept {
        UniqueVariant variant;
        variant.value_ = raw;
        VariantInit(&raw);
        return variant;
    }

    const VARIANT& get() const noexcept { return value_; }
    // Clears the value and hands out the VARIANT to fill (out-parameters, builders).
    VARIANT* receive() noexcept {
        VariantClear(&value_);
        return &value_;
    }
    // The OLE functions that read a VARIANT are declared without const.
    VARIANT* source() const noexcept { return const_cast<VARIANT*>(&value_); }

private:
    VARIANT value_;
};

}  // namespace vendaxo::base
