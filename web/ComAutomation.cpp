#include "web/ComAutomation.h"

#include <oleauto.h>

#include <cstring>

#include "web/Charset.h"

namespace vendaxo::com {
namespace {

// Texts inside the program are GBK whatever the system's code page.
constexpr UINT kTextCodePage = 936;

}  // namespace

std::wstring TextToWide(std::string_view text) {
    return web::MultiByteToWideText(text, kTextCodePage);
}

std::string WideToText(std::wstring_view wide) {
    return web::WideToMultiByteText(wide, kTextCodePage);
}

ComInitialization::ComInitialization() : result_(CoInitialize(nullptr)) {}

ComInitialization::~ComInitialization() {
    if (SUCCEEDED(result_)) {
        CoUninitialize();
    }
}

Bstr::Bstr(std::string_view text) {
    // Converted straight into the string: a page-sized text would otherwise
    // pass through a second buffer of the same size.
    const int sourceLength = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(kTextCodePage, 0, text.data(), sourceLength, nullptr, 0);
    value_ = SysAllocStringLen(nullptr, static_cast<UINT>(length > 0 ? length : 0));
    if (value_ && length > 0) {
        MultiByteToWideChar(kTextCodePage, 0, text.data(), sourceLength, value_, length);
    }
}

Bstr::Bstr(std::wstring_view wide)
    : value_(SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()))) {}

Bstr& Bstr::operator=(Bstr&& other) noexcept {
    if (this != &other) {
        SysFreeString(value_);
        value_ = std::exchange(other.value_, nullptr);
    }
    return *this;
}

Bstr::~Bstr() {
    SysFreeString(value_);
}

std::string Bstr::ToText() const {
    return value_ ? WideToText(std::wstring_view(value_, SysStringLen(value_))) : std::string();
}

Variant::Variant() {
    VariantInit(&value_);
}

Variant::Variant(const Variant& other) : Variant() {
    VariantCopy(&value_, other.Source());
}

Variant& Variant::operator=(const Variant& other) {
    if (this != &other) {
        VariantCopy(&value_, other.Source());
    }
    return *this;
}

Variant::Variant(Variant&& other) noexcept : value_(other.value_) {
    VariantInit(&other.value_);
}

Variant& Variant::operator=(Variant&& other) noexcept {
    if (this != &other) {
        VariantClear(&value_);
        value_ = other.value_;
        VariantInit(&other.value_);
    }
    return *this;
}

Variant::~Variant() {
    VariantClear(&value_);
}

Variant Variant::FromText(std::string_view text) {
    Variant variant;
    variant.value_.vt = VT_BSTR;
    variant.value_.bstrVal = Bstr(text).Detach();
    return variant;
}

Variant Variant::FromInt(int value) {
    Variant variant;
    variant.value_.vt = VT_I4;
    variant.value_.lVal = value;
    return variant;
}

Variant Variant::FromBool(bool value) {
    Variant variant;
    variant.value_.vt = VT_BOOL;
    variant.value_.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return variant;
}

Variant Variant::FromBytes(const Bytes& bytes) {
    Variant variant;
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    if (!array) {
        return variant;
    }
    void* data = nullptr;
    if (!bytes.empty() && SUCCEEDED(SafeArrayAccessData(array, &data))) {
        std::memcpy(data, bytes.data(), bytes.size());
        SafeArrayUnaccessData(array);
    }
    variant.value_.vt = VT_ARRAY | VT_UI1;
    variant.value_.parray = array;
    return variant;
}

Variant Variant::FromObject(IDispatch* object) {
    Variant variant;
    variant.value_.vt = VT_DISPATCH;
    variant.value_.pdispVal = object;
    if (object) {
        object->AddRef();
    }
    return variant;
}

Variant Variant::Adopt(VARIANT& raw) {
    Variant variant;
    variant.value_ = raw;
    VariantInit(&raw);
    return variant;
}

VARIANT* Variant::Receive() {
    VariantClear(&value_);
    return &value_;
}

std::string Variant::AsText() const {
    if (value_.vt == VT_BSTR) {
        return WideToText(std::wstring_view(value_.bstrVal, SysStringLen(value_.bstrVal)));
    }
    Variant converted;
    if (FAILED(VariantChangeType(converted.Receive(), Source(), 0, VT_BSTR))) {
        return {};
    }
    return converted.AsText();
}

int Variant::AsInt() const {
    Variant converted;
    if (FAILED(VariantChangeType(converted.Receive(), Source(), 0, VT_I4))) {
        return 0;
    }
    return converted.value_.lVal;
}

bool Variant::AsBool() const {
    Variant converted;
    if (FAILED(VariantChangeType(converted.Receive(), Source(), 0, VT_BOOL))) {
        return false;
    }
    return converted.value_.boolVal != VARIANT_FALSE;
}

Bytes Variant::AsBytes() const {
    if (value_.vt != (VT_ARRAY | VT_UI1) || !value_.parray || SafeArrayGetDim(value_.parray) != 1) {
        return {};
    }
    LONG lower = 0;
    LONG upper = -1;
    SafeArrayGetLBound(value_.parray, 1, &lower);
    SafeArrayGetUBound(value_.parray, 1, &upper);
    if (upper < lower) {
        return {};
    }
    Bytes bytes(static_cast<size_t>(upper - lower) + 1);
    void* data = nullptr;
    if (FAILED(SafeArrayAccessData(value_.parray, &data))) {
        return {};
    }
    std::memcpy(bytes.data(), data, bytes.size());
    SafeArrayUnaccessData(value_.parray);
    return bytes;
}

AutomationObject Variant::AsObject() const {
    IUnknown* unknown = nullptr;
    if (value_.vt == VT_DISPATCH) {
        unknown = value_.pdispVal;
    } else if (value_.vt == VT_UNKNOWN) {
        unknown = value_.punkVal;
    }
    ComPtr<IDispatch> object;
    if (unknown) {
        unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(object.Receive()));
    }
    return AutomationObject(std::move(object));
}

AutomationObject AutomationObject::Create(std::string_view progId) {
    CLSID classId{};
    if (FAILED(CLSIDFromProgID(TextToWide(progId).c_str(), &classId))) {
        return {};
    }
    ComPtr<IDispatch> object;
    CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                     reinterpret_cast<void**>(object.Receive()));
    return AutomationObject(std::move(object));
}

HRESULT AutomationObject::Invoke(std::string_view name, WORD flags, const Variant* args,
                                 size_t argCount, Variant* result) const {
    DISPID member = DISPID_UNKNOWN;
    const HRESULT status = LookUpMember(name, member);
    return FAILED(status) ? status : InvokeById(member, flags, args, argCount, result);
}

HRESULT AutomationObject::LookUpMember(std::string_view name, DISPID& member) const {
    if (!object_) {
        return E_POINTER;
    }
    std::wstring wideName = TextToWide(name);
    LPOLESTR names[] = {wideName.data()};
    return object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
}

DISPID AutomationObject::MemberId(std::string_view name) const {
    DISPID member = DISPID_UNKNOWN;
    return SUCCEEDED(LookUpMember(name, member)) ? member : DISPID_UNKNOWN;
}

HRESULT AutomationObject::InvokeById(DISPID member, WORD flags, const Variant* args,
                                     size_t argCount, Variant* result) const {
    if (!object_) {
        return E_POINTER;
    }
    // IDispatch takes its arguments last to first; the copies are shallow,
    // the Variants keep ownership.
    std::vector<VARIANTARG> reversed(argCount);
    for (size_t i = 0; i < argCount; ++i) {
        reversed[argCount - 1 - i] = args[i].raw();
    }
    DISPID namedPut = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{};
    parameters.rgvarg = reversed.empty() ? nullptr : reversed.data();
    parameters.cArgs = static_cast<UINT>(argCount);
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        parameters.rgdispidNamedArgs = &namedPut;
        parameters.cNamedArgs = 1;
    }
    Variant ignored;
    Variant& target = result ? *result : ignored;
    return object_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                           target.Receive(), nullptr, nullptr);
}

HRESULT AutomationObject::Get(std::string_view name, Variant& result,
                              std::initializer_list<Variant> args) const {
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
    if (FAILED(Get(name, result, args))) {
        return {};
    }
    return result;
}

Variant AutomationObject::GetById(DISPID member, std::initializer_list<Variant> args) const {
    Variant result;
    if (FAILED(InvokeById(member, DISPATCH_PROPERTYGET | DISPATCH_METHOD, args.begin(), args.size(),
                          &result))) {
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
