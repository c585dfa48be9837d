#pragma once

// The dual interfaces of the "VBScript.RegExp" engine's results, as its type
// library ("Microsoft VBScript Regular Expressions 5.5") declares them: the
// match collection, one match and a match's groups. A read through them is a
// plain call; the same read through IDispatch::Invoke goes through the type
// library each time, and costs several times more.

#include <windows.h>

#include <oaidl.h>

namespace vendaxo::web::regexp {

struct IMatchCollection2 : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_Item(LONG index, IDispatch** match) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get__NewEnum(IUnknown** enumerator) = 0;
};

struct IMatch2 : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FirstIndex(LONG* firstIndex) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Length(LONG* length) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SubMatches(IDispatch** groups) = 0;
};

struct ISubMatches : IDispatch {
    // An empty value for a group that took no part in the match.
    virtual HRESULT STDMETHODCALLTYPE get_Item(LONG index, VARIANT* group) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get__NewEnum(IUnknown** enumerator) = 0;
};

inline constexpr IID kMatchCollection2Id = {
    0x3F4DACB2, 0x160D, 0x11D2, {0xA8, 0xE9, 0x00, 0x10, 0x4B, 0x36, 0x5C, 0x9F}};
inline constexpr IID kMatch2Id = {
    0x3F4DACB1, 0x160D, 0x11D2, {0xA8, 0xE9, 0x00, 0x10, 0x4B, 0x36, 0x5C, 0x9F}};
inline constexpr IID kSubMatchesId = {
    0x3F4DACB3, 0x160D, 0x11D2, {0xA8, 0xE9, 0x00, 0x10, 0x4B, 0x36, 0x5C, 0x9F}};

}  // namespace vendaxo::web::regexp
