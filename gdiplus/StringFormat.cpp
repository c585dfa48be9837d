/*
 * Implements StringFormatWrapper over the flat GDI+ string format calls on the wrapped handle. New
 * formats, the two generic formats and clones arrive through YieldInto, given a call that writes a
 * GpStringFormat** out-pointer. Setters pass their status to StoreStatus. Getters read one typed
 * value through Query and return it as an int. Tab stops are read in two steps, a count and then
 * the values, and digit substitution returns two values at once through reference parameters.
 */
#include "gdiplus/Text.h"
#include "gdiplus/detail/CallRules.h"

namespace vendaxo::gdiplus {

using namespace Gdiplus::DllExports;
using detail::CountOf;
using detail::DataOrNull;
using detail::Query;
using detail::YieldInto;

// CloneStringFormat's bool is dropped, and the copy is returned whether or not the clone
// succeeded.
StringFormatWrapper StringFormatWrapper::Copy() const {
    StringFormatWrapper copy;
    CloneStringFormat(copy);
    return copy;
}

bool StringFormatWrapper::CreateStringFormat(int flags, LANGID language) {
    return YieldInto<Gdiplus::GpStringFormat>(*this, [&](Gdiplus::GpStringFormat** format) {
        return GdipCreateStringFormat(flags, language, format);
    });
}

// GdipStringFormatGetGenericDefault's only parameter is the out-pointer, so the function itself is
// passed without a lambda; the typographic form below works the same way.
bool StringFormatWrapper::StringFormatGetGenericDefault() {
    return YieldInto<Gdiplus::GpStringFormat>(*this, GdipStringFormatGetGenericDefault);
}

bool StringFormatWrapper::StringFormatGetGenericTypographic() {
    return YieldInto<Gdiplus::GpStringFormat>(*this, GdipStringFormatGetGenericTypographic);
}

bool StringFormatWrapper::CloneStringFormat(StringFormatWrapper& receiver) const {
    return YieldInto<Gdiplus::GpStringFormat>(receiver, [&](Gdiplus::GpStringFormat** clone) {
        return GdipCloneStringFormat(typedHandle(), clone);
    });
}

// `flags` replaces the whole flag set in one call; it is not combined with the flags already set.
bool StringFormatWrapper::SetStringFormatFlags(int flags) {
    return StoreStatus(GdipSetStringFormatFlags(typedHandle(), flags));
}

int StringFormatWrapper::GetStringFormatFlags() const {
    return Query<INT>([&](INT* flags) { return GdipGetStringFormatFlags(typedHandle(), flags); });
}

bool StringFormatWrapper::SetStringFormatAlign(int alignment) {
    return StoreStatus(
        GdipSetStringFormatAlign(typedHandle(), static_cast<Gdiplus::StringAlignment>(alignment)));
}

int StringFormatWrapper::GetStringFormatAlign() const {
    return Query<Gdiplus::StringAlignment>([&](Gdiplus::StringAlignment* alignment) {
        return GdipGetStringFormatAlign(typedHandle(), alignment);
    });
}

bool StringFormatWrapper::SetStringFormatLineAlign(int alignment) {
    return StoreStatus(GdipSetStringFormatLineAlign(
        typedHandle(), static_cast<Gdiplus::StringAlignment>(alignment)));
}

int StringFormatWrapper::GetStringFormatLineAlign() const {
    return Query<Gdiplus::StringAlignment>([&](Gdiplus::StringAlignment* alignment) {
        return GdipGetStringFormatLineAlign(typedHandle(), alignment);
    });
}

bool StringFormatWrapper::SetStringFormatTrimming(int trimming) {
    return StoreStatus(
        GdipSetStringFormatTrimming(typedHandle(), static_cast<Gdiplus::StringTrimming>(trimming)));
}

int StringFormatWrapper::GetStringFormatTrimming() const {
    return Query<Gdiplus::StringTrimming>([&](Gdiplus::StringTrimming* trimming) {
        return GdipGetStringFormatTrimming(typedHandle(), trimming);
    });
}

// `hotkeyPrefix` is passed as a plain int, with no enum cast.
bool StringFormatWrapper::SetStringFormatHotkeyPrefix(int hotkeyPrefix) {
    return StoreStatus(GdipSetStringFormatHotkeyPrefix(typedHandle(), hotkeyPrefix));
}

int StringFormatWrapper::GetStringFormatHotkeyPrefix() const {
    return Query<INT>(
        [&](INT* prefix) { return GdipGetStringFormatHotkeyPrefix(typedHandle(), prefix); });
}

// The count is taken from `tabStops` itself; this GDI+ call takes the count before the array, the
// reverse of the pen's array setters.
bool StringFormatWrapper::SetStringFormatTabStops(float firstTabOffset,
                                                  const std::vector<float>& tabStops) {
    return StoreStatus(GdipSetStringFormatTabStops(typedHandle(), firstTabOffset, CountOf(tabStops),
                                                   DataOrNull(tabStops)));
}

// `firstTabOffset` is written by the second call, together with the stops, not by the count call.
INT StringFormatWrapper::GetStringFormatTabStops(float& firstTabOffset,
                                                 std::vector<float>& tabStops) const {
    return detail::ReadCountedArray(
        tabStops, [&](INT* count) { return GdipGetStringFormatTabStopCount(typedHandle(), count); },
        [&](float* stops, INT count) {
            return GdipGetStringFormatTabStops(typedHandle(), count, &firstTabOffset, stops);
        });
}

// The wrapper takes `method` first, but GdipSetStringFormatDigitSubstitution wants the language
// first, hence the swapped arguments.
bool StringFormatWrapper::SetStringFormatDigitSubstitution(int method, LANGID language) {
    return StoreStatus(GdipSetStringFormatDigitSubstitution(
        typedHandle(), language, static_cast<Gdiplus::StringDigitSubstitute>(method)));
}

bool StringFormatWrapper::GetStringFormatDigitSubstitution(int& method, LANGID& language) const {
    // Seeded from `method` so that if GDI+ does not write it, `method` comes back unchanged.
    auto substitute = static_cast<Gdiplus::StringDigitSubstitute>(method);
    const bool ok =
        StoreStatus(GdipGetStringFormatDigitSubstitution(typedHandle(), &language, &substitute));
    // Written back whether or not the call succeeded; `language` is written by GDI+ directly
    // through its address.
    method = substitute;
    return ok;
}

bool StringFormatWrapper::SetStringFormatMeasurableCharacterRanges(
    const std::vector<CharacterRange>& ranges) {
    // Pointer and count are both taken from `ranges`, so an empty vector passes a zero count.
    return StoreStatus(GdipSetStringFormatMeasurableCharacterRanges(typedHandle(), CountOf(ranges),
                                                                    DataOrNull(ranges)));
}

// Reports how many ranges the format holds, as set by SetStringFormatMeasurableCharacterRanges.
INT StringFormatWrapper::GetStringFormatMeasurableCharacterRangeCount() const {
    return Query<INT>([&](INT* count) {
        return GdipGetStringFormatMeasurableCharacterRangeCount(typedHandle(), count);
    });
}

}  // namespace vendaxo::gdiplus
