#pragma once

// Late-bound COM automation: objects created by ProgID and driven by member
// names through IDispatch, and VARIANT values with their conversions. Texts
// cross the boundary as program text (the ANSI code page).

#include <windows.h>

#include <oaidl.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/Com.h"
#include "base/Text.h"

namespace vendaxo::com {

class AutomationObject;

// One VARIANT value. Built through the named factories, read through the As*
// accessors, which coerce where automation allows and give an empty value
// (empty text, 0, false, no bytes, no object) where it does not.
class Variant {
public:
    static Variant FromText(std::string_view text);
    static Variant FromInt(int value);
    static Variant FromBool(bool value);
    static Variant FromBytes(const base::Bytes& bytes);
    static Variant FromObject(IDispatch* object);
    // Takes over the contents of `raw`, which is left VT_EMPTY.
    static Variant Adopt(VARIANT& raw);

    VARTYPE type() const { return value_.get().vt; }
    bool empty() const { return type() == VT_EMPTY; }
    std::string AsText() const;
    int AsInt() const;
    bool AsBool() const;
    base::Bytes AsBytes() const;
    AutomationObject AsObject() const;

    const VARIANT& raw() const { return value_.get(); }
    // Clears the value and hands out the VARIANT for an out-parameter.
    VARIANT* Receive() { return value_.receive(); }

private:
    base::UniqueVariant value_;
};

// An IDispatch object driven by member names.
class AutomationObject {
public:
    AutomationObject() = default;
    explicit AutomationObject(base::ComPtr<IDispatch> object) : object_(std::move(object)) {}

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

private:
    HRESULT LookUpMember(std::string_view name, DISPID& member) const;
    HRESULT InvokeById(DISPID member, WORD flags, const Variant* args, size_t argCount,
                       Variant* result) const;

    base::ComPtr<IDispatch> object_;
};

}  // namespace vendaxo::com
