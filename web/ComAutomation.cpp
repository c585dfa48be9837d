/*
 * Wraps VARIANT values and late-bound IDispatch calls. Each factory clears a fresh Variant through
 * Receive and fills the slot it hands out. Each As* accessor except AsBytes and AsObject coerces
 * with VariantChangeType into a temporary Variant, which cleans up after itself. An
 * AutomationObject resolves a member name with GetIDsOfNames on every call, then invokes it with
 * the Variants' raw values, while the Variants keep ownership of those values.
 */
#include "web/ComAutomation.h"

#include <oleauto.h>

#include <cstring>

namespace vendaxo::com {

using base::Bytes;
using base::ComPtr;
using base::TextToUtf16;

Variant Variant::FromText(std::string_view text) {
    Variant variant;
    VARIANT* slot = variant.Receive();
    slot->vt = VT_BSTR;
    slot->bstrVal = base::Bstr(text).release();
    return variant;
}

Variant Variant::FromInt(int value) {
    Variant variant;
    VARIANT* slot = variant.Receive();
    slot->vt = VT_I4;
    slot->lVal = value;
    return variant;
}

Variant Variant::FromBool(bool value) {
    Variant variant;
    VARIANT* slot = variant.Receive();
    slot->vt = VT_BOOL;
    slot->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return variant;
}

Variant Variant::FromBytes(const Bytes& bytes) {
    Variant variant;
    // A zero-length vector is still created, so empty bytes give an empty byte array rather than
    // VT_EMPTY; a failed creation gives VT_EMPTY.
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    if (!array) {
        return variant;
    }
    void* data = nullptr;
    // Access is skipped for no bytes, since there is nothing to copy; three bytes fill elements 0
    // to 2.
    if (!bytes.empty() && SUCCEEDED(SafeArrayAccessData(array, &data))) {
        std::memcpy(data, bytes.data(), bytes.size());
        SafeArrayUnaccessData(array);
    }
    VARIANT* slot = variant.Receive();
    slot->vt = VT_ARRAY | VT_UI1;
    slot->parray = array;
    return variant;
}

Variant Variant::FromObject(IDispatch* object) {
    Variant variant;
    VARIANT* slot = variant.Receive();
    slot->vt = VT_DISPATCH;
    slot->pdispVal = object;
    // The Variant holds a reference of its own, so the caller's reference stays the caller's to
    // release.
    if (object) {
        object->AddRef();
    }
    return variant;
}

Variant Variant::Adopt(VARIANT& raw) {
    Variant variant;
    variant.value_ = base::UniqueVariant::Adopt(raw);
    return variant;
}

std::string Variant::AsText() const {
    // A BSTR is read by its stored length, so embedded null characters are kept.
    if (type() == VT_BSTR) {
        const BSTR text = raw().bstrVal;
        return base::Utf16ToText(std::wstring_view(text, SysStringLen(text)));
    }
    Variant converted;
    // Any other type is coerced to a BSTR, and the recursive call then takes the branch above; a
    // failed coercion gives empty text, which looks the same as an empty string.
    if (FAILED(VariantChangeType(converted.Receive(), value_.source(), 0, VT_BSTR))) {
        return {};
    }
    return converted.AsText();
}

int Variant::AsInt() const {
    Variant converted;
    // A failed coercion gives 0, so a failure can't be told from a real zero.
    if (FAILED(VariantChangeType(converted.Receive(), value_.source(), 0, VT_I4))) {
        return 0;
    }
    return converted.raw().lVal;
}

bool Variant::AsBool() const {
    Variant converted;
    if (FAILED(VariantChangeType(converted.Receive(), value_.source(), 0, VT_BOOL))) {
        return false;
    }
    // Any value other than VARIANT_FALSE counts as true.
    return converted.raw().boolVal != VARIANT_FALSE;
}

Bytes Variant::AsBytes() const {
    SAFEARRAY* const array = raw().parray;
    // Bytes are not coerced: only a one-dimensional VT_UI1 array gives any.
    if (type() != (VT_ARRAY | VT_UI1) || !array || SafeArrayGetDim(array) != 1) {
        return {};
    }
    LONG lower = 0;
    // These starting values make a failed bound query leave upper below lower, which gives no
    // bytes; bounds 1 to 4 give 4 bytes.
    LONG upper = -1;
    SafeArrayGetLBound(array, 1, &lower);
    SafeArrayGetUBound(array, 1, &upper);
    if (upper < lower) {
        return {};
    }
    Bytes bytes(static_cast<size_t>(upper - lower) + 1);
    void* data = nullptr;
    if (FAILED(SafeArrayAccessData(array, &data))) {
        return {};
    }
    std::memcpy(bytes.data(), data, bytes.size());
    SafeArrayUnaccessData(array);
    return bytes;
}

AutomationObject Variant::AsObject() const {
    IUnknown* unknown = nullptr;
    if (type() == VT_DISPATCH) {
        unknown = raw().pdispVal;
    } else if (type() == VT_UNKNOWN) {
        unknown = raw().punkVal;
    }
    ComPtr<IDispatch> object;
    if (unknown) {
        // An object without IDispatch leaves the pointer empty, so the result tests false.
        unknown->QueryInterface(IID_IDispatch, object.receiveVoid());
    }
    return AutomationObject(std::move(object));
}

AutomationObject AutomationObject::Create(std::string_view progId) {
    CLSID classId{};
    if (FAILED(CLSIDFromProgID(TextToUtf16(progId).c_str(), &classId))) {
        return {};
    }
    ComPtr<IDispatch> object;
    // A failed creation leaves the pointer empty, so the result tests false like a failed ProgID
    // lookup.
    CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                     object.receiveVoid());
    return AutomationObject(std::move(object));
}

HRESULT AutomationObject::Invoke(std::string_view name, WORD flags, const Variant* args,
                                 size_t argCount, Variant* result) const {
    DISPID member = DISPID_UNKNOWN;
    const HRESULT status = LookUpMember(name, member);
    // A lookup failure is returned as it is, without any invoke.
    return FAILED(status) ? status : InvokeById(member, flags, args, argCount, result);
}

HRESULT AutomationObject::LookUpMember(std::string_view name, DISPID& member) const {
    if (!object_) {
        return E_POINTER;
    }
    std::wstring wideName = TextToUtf16(name);
    // GetIDsOfNames takes non-const name pointers, so it gets a local wide copy.
    LPOLESTR names[] = {wideName.data()};
    return object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
}

HRESULT AutomationObject::InvokeById(DISPID member, WORD flags, const Variant* args,
                                     size_t argCount, Variant* result) const {
    if (!object_) {
        return E_POINTER;
    }
    // IDispatch takes its arguments last to first; the copies are shallow,
    // the Variants keep ownership.
    std::vector<VARIANTARG> reversed(argCount);
    // With three arguments, args[0] lands in reversed[2] and args[2] in reversed[0].
    for (size_t i = 0; i < argCount; ++i) {
        reversed[argCount - 1 - i] = args[i].raw();
    }
    DISPID namedPut = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{};
    parameters.rgvarg = reversed.empty() ? nullptr : reversed.data();
    parameters.cArgs = static_cast<UINT>(argCount);
    // A property put must name its value with DISPID_PROPERTYPUT as the single named argument; Set
    // passes that value as its only argument.
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        parameters.rgdispidNamedArgs = &namedPut;
        parameters.cNamedArgs = 1;
    }
    Variant ignored;
    // When no result is wanted, a local Variant takes it and clears it on return; Receive clears a
    // given result first, even if Invoke then fails.
    Variant& target = result ? *result : ignored;
    return object_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                           target.Receive(), nullptr, nullptr);
}

HRESULT AutomationObject::Get(std::string_view name, Variant& result,
                              std::initializer_list<Variant> args) const {
    // Asking for a method call too lets members exposed as methods answer a Get.
    return Invoke(name, DISPATCH_PROPERTYGET | DISPATCH_METHOD, args.begin(), args.size(), &result);
}

HRESULT AutomationObject::Set(std::string_view name, const Variant& value) const {
    return Invoke(name, DISPATCH_PROPERTYPUT, &value, 1, nullptr);
}

HRESULT AutomationObject::Call(std::string_view name, Variant* result,
                               std::initializer_list<Variant> args) const {
    return Invoke(name, DISPATCH_METHOD, args.begin(), args.size(), result);
}

Variant AutomationObject::Get(std::string_view name, std::initializer_list<Variant> args) const {
    Variant result;
    // A failure gives a VT_EMPTY Variant, which looks the same as an empty result.
    if (FAILED(Get(name, result, args))) {
        return {};
    }
    return result;
}

Variant AutomationObject::Call(std::string_view name, std::initializer_list<Variant> args) const {
    Variant result;
    if (FAILED(Call(name, &result, args))) {
        return {};
    }
    return result;
}

}  // namespace vendaxo::com
