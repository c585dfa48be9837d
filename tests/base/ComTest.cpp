/*
 * Checks the COM owners. ComPtr is tested against a stack object that only counts its references,
 * and Bstr and UniqueVariant are tested on strings and values. CountedObject never frees itself,
 * so the count can be read after every step; it starts at 1 for the test's own reference.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "base/Com.h"

namespace {

using namespace vendaxo::base;

// An object that only counts its references and knows no interface but IUnknown.
class CountedObject : public IUnknown {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        if (iid == IID_IUnknown) {
            *object = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    // Reaching zero frees nothing, because the object lives on the stack of the test.
    STDMETHODIMP_(ULONG) Release() override { return --references; }

    ULONG references = 1;
};

TEST(ComPtr, CountsTheReferencesItHolds) {
    CountedObject object;
    {
        // Share adds a reference (1 to 2) and a copy adds one more (3). A move only hands over the
        // reference, and reset gives it back (2).
        const ComPtr<IUnknown> shared = ComPtr<IUnknown>::Share(&object);
        EXPECT_EQ(object.references, 2u);
        ComPtr<IUnknown> copy = shared;
        EXPECT_EQ(object.references, 3u);
        ComPtr<IUnknown> moved = std::move(copy);
        EXPECT_FALSE(copy);
        EXPECT_EQ(object.references, 3u);
        moved.reset();
        EXPECT_EQ(object.references, 2u);

        // As goes through QueryInterface, whose AddRef raises the count from 2 to 3.
        ComPtr<IUnknown> same = shared.As<IUnknown>(IID_IUnknown);
        EXPECT_EQ(same.get(), &object);
        EXPECT_EQ(object.references, 3u);
        // An interface the object lacks gives an empty pointer and no reference.
        EXPECT_FALSE(shared.As<IDispatch>(IID_IDispatch));
        EXPECT_EQ(object.references, 3u);
        // Receiving into a filled pointer lets go of what it held first.
        *same.receive() = nullptr;
        EXPECT_EQ(object.references, 2u);
    }
    EXPECT_EQ(object.references, 1u);

    // The AddRef makes the count 2. Adopt takes that reference over without adding one, so the end
    // of the scope brings the count back to 1.
    object.AddRef();
    { const ComPtr<IUnknown> adopted = ComPtr<IUnknown>::Adopt(&object); }
    EXPECT_EQ(object.references, 1u);
}

TEST(ComOwners, BstrAndVariantHoldTheirValues) {
    Bstr text("会员 abc");
    EXPECT_EQ(text.view(), std::wstring_view(L"\u4F1A\u5458 abc"));
    // Six UTF-16 units: two ideographs, a space and three letters.
    EXPECT_EQ(SysStringLen(text.get()), 6u);
    EXPECT_EQ(text.ToText(), "会员 abc");
    EXPECT_EQ(Bstr("").ToText(), "");
    EXPECT_EQ(Bstr().ToText(), "");
    Bstr moved(std::move(text));
    EXPECT_EQ(text.get(), nullptr);
    EXPECT_EQ(moved.ToText(), "会员 abc");

    UniqueVariant variant;
    VARIANT* slot = variant.receive();
    slot->vt = VT_BSTR;
    slot->bstrVal = moved.release();
    // Copying the variant copies its string, so each copy owns its own BSTR and the two pointers
    // differ.
    UniqueVariant copy = variant;
    ASSERT_EQ(copy.get().vt, VT_BSTR);
    EXPECT_NE(copy.get().bstrVal, variant.get().bstrVal);
    EXPECT_EQ(std::wstring_view(copy.get().bstrVal), std::wstring_view(L"\u4F1A\u5458 abc"));

    VARIANT raw;
    VariantInit(&raw);
    raw.vt = VT_I4;
    raw.lVal = 7;
    // Adopt leaves the source VT_EMPTY, so the value has only one owner.
    const UniqueVariant adopted = UniqueVariant::Adopt(raw);
    EXPECT_EQ(raw.vt, VT_EMPTY);
    EXPECT_EQ(adopted.get().lVal, 7);
}

}  // namespace
