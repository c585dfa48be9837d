#pragma once

// Late-bound COM automation: objects created by ProgID and driven by member
// names through IDispatch, with owning wrappers for interface pointers, BSTRs
// and VARIANTs. Texts cross the boundary as GBK.

#include <windows.h>

#include <oaidl.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vendaxo::com {

using Bytes = std::vector<unsigned char>;

// GBK text <-> UTF-16.
std::wstring TextToWide(std::string_view text);
std::string WideToText(std::wstring_view wide);

// One CoInitialize of the calling thread, balanced on destruction when it took.
class ComInitialization {
public:
    ComInitialization();
    ~ComInitialization();
    ComInitialization(const ComInitialization&) = delete;
    ComInitialization& operator=(const ComInitialization&) = delete;

    bool succeeded() const { return SUCCEEDED(result_); }

private:
    HRESULT result_;
};

// Owns one reference to an interface.
template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    // Takes over a reference the caller already holds.
    static ComPtr Adopt(Interface* pointer) {
        ComPtr owner;
        owner.pointer_ = pointer;
        return owner;
    }
    // Adds a reference of its own.
    static ComPtr Share(Interface* pointer) {
        if (pointer) {
            pointer->AddRef();
        }
        return Adopt(pointer);
    }
    ComPtr(const ComPtr& other) : pointer_(other.pointer_) {
        if (pointer_) {
            pointer_->AddRef();
        }
    }
    ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(pointer_, other.pointer_);
        return *this;
    }
    ~ComPtr() { Reset(); }

    void Reset() {
        if (pointer_) {
            std::exchange(pointer_, nullptr)->Release();
        }
    }
    Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    // For out-parameters: releases what is held and hands out the slot.
    Interface** Receive() {
        Reset();
        return &pointer_;
    }
    void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }
    // Another interface of the same object; empty when it has none.
    template <typename Other>
    ComPtr<Other> As(REFIID iid) const {
        ComPtr<Other> other;
        if (pointer_) {
            pointer_->QueryInterface(iid, other.ReceiveVoid());
        }
        return other;
    }

private:
    Interface* pointer_ = nullptr;
};

// Owns one BSTR.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::string_view text);
    explicit Bstr(std::wstring_view wide);
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    Bstr(Bstr&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
    Bstr& operator=(Bstr&& other) noexcept;
    ~Bstr();

    BSTR get() const { return value_; }
    // Hands the string over to the caller, who frees it.
    BSTR Detach() { return std::exchange(value_, nullptr); }
    std::string ToText() const;

private:
    BSTR value_ = nullptr;
};

class AutomationObject;

// Owns one VARIANT. Built through the named factories, read through the As*
// accessors, which coerce where automation allows and give an empty value
// (empty text, 0, false, no bytes, no object) where it does not.
class Variant {
public:
    Variant();
    Variant(const Variant& other);
    Variant& operator=(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(Variant&& other) noexcept;
    ~Variant();

    static Variant FromText(std::string_view text);
    static Variant FromInt(int value);
    static Variant FromBool(bool value);
    static Variant FromBytes(const Bytes& bytes);
    static Variant FromObject(IDispatch* object);
    // Takes over the contents of `raw`, which is left VT_EMPTY.
    static Variant Adopt(VARIANT& raw);

    VARTYPE type() const { return value_.vt; }
    bool empty() const { return value_.vt == VT_EMPTY; }
    std::string AsText() const;
    int AsInt() const;
    bool AsBool() const;
    Bytes AsBytes() const;
    AutomationObject AsObject() const;

    const VARIANT& raw() const { return value_; }
    // Clears the value and hands out the VARIANT for an out-parameter.
    VARIANT* Receive();

private:
    // The OLE functions that read a VARIANT are declared without const.
    VARIANT* Source() const { return const_cast<VARIANT*>(&value_); }

    VARIANT value_;
};

// An IDispatch object driven by member names.
class AutomationObject {
public:
    AutomationObject() = default;
    explicit AutomationObject(ComPtr<IDispatch> object) : object_(std::move(object)) {}

    // The object registered under `progId`; empty when it cannot be created.
    static AutomationObject Create(std::string_view progId);

    explicit operator bool() const { return static_cast<bool>(object_); }
    IDispatch* get() const { return object_.get(); }

    // Reads a property (or a parameterised property such as "Item").
    HRESULT Get(std::string_view name, Variant& result,
                std::initializer_list<Variant> args = {}) const;
    // Writes a property.
    HRESULT Set(std::string_view name, const Variant& value) const;
    // Calls a method; `result` may be null when the result is not wanted.
    HRESULT Call(std::string_view name, Variant* result,
                 std::initializer_list<Variant> args = {}) const;

    // Shorthands that give an empty value when the call fails.
    Variant Get(std::string_view name, std::initializer_list<Variant> args = {}) const;
    Variant Call(std::string_view name, std::initializer_list<Variant> args = {}) const;

    // Invokes `name` with DISPATCH_* `flags`; arguments in their natural order.
    HRESULT Invoke(std::string_view name, WORD flags, const Variant* args, size_t argCount,
                   Variant* result) const;

    // The id of member `name`, DISPID_UNKNOWN when there is none. Objects of
    // one class share their ids, so a caller that reads many of them can look
    // the ids up once and call by id.
    DISPID MemberId(std::string_view name) const;
    HRESULT InvokeById(DISPID member, WORD flags, const Variant* args, size_t argCount,
                       Variant* result) const;
    // Reads a property by id; an empty value when the call fails.
    Variant GetById(DISPID member, std::initializer_list<Variant> args = {}) const;

private:
    HRESULT LookUpMember(std::string_view name, DISPID& member) const;

    ComPtr<IDispatch> object_;
};

}  // namespace vendaxo::com
