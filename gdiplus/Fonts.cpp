// Fonts, font families and font collections.
#include "base/GdiObjects.h"
#include "gdiplus/Graphics.h"
#include "gdiplus/Text.h"
#include "gdiplus/detail/CallRules.h"

#include <memory>

namespace vendaxo::gdiplus {

using namespace Gdiplus::DllExports;
using detail::Query;
using detail::YieldInto;

namespace {

// Reads one design-unit metric for a family and style by handing the given GDI+ getter to Query
// with a UINT16 slot. The 16-bit result widens to UINT, so each metric lies in 0 to 65535.
UINT DesignUnits(const Gdiplus::GpFontFamily* family, int style,
                 Gdiplus::GpStatus(WINGDIPAPI* metric)(const Gdiplus::GpFontFamily*, INT,
                                                       UINT16*)) {
    return Query<UINT16>([&](UINT16* value) { return metric(family, style, value); });
}

}  // namespace

// Goes through CloneFontFamily, so the copy holds a family cloned by GDI+ rather than this
// wrapper's handle. If the clone fails, the default-constructed copy is returned as it is.
FontFamilyWrapper FontFamilyWrapper::Copy() const {
    FontFamilyWrapper copy;
    CloneFontFamily(copy);
    return copy;
}

// The UTF-16 string from base::TextToUtf16 is a temporary that lives until the whole return
// expression ends, so its c_str() pointer stays valid for the W call.
bool FontFamilyWrapper::CreateFontFamilyFromName(const std::string& name,
                                                 const FontCollectionWrapper& fonts) {
    return CreateFontFamilyFromNameW(base::TextToUtf16(name).c_str(), fonts);
}

bool FontFamilyWrapper::CreateFontFamilyFromNameW(const wchar_t* name,
                                                  const FontCollectionWrapper& fonts) {
    // The lambda gives GDI+ the name, the collection's handle and the slot that YieldInto supplies
    // for this wrapper's new family.
    return YieldInto<Gdiplus::GpFontFamily>(*this, [&](Gdiplus::GpFontFamily** family) {
        return GdipCreateFontFamilyFromName(name, fonts.typedHandle(), family);
    });
}

bool FontFamilyWrapper::GetGenericFontFamilySansSerif() {
    // The GDI+ getter is passed as it is, because its signature already takes only the out pointer
    // that YieldInto supplies; the serif and monospace forms below do the same.
    return YieldInto<Gdiplus::GpFontFamily>(*this, GdipGetGenericFontFamilySansSerif);
}

bool FontFamilyWrapper::GetGenericFontFamilySerif() {
    return YieldInto<Gdiplus::GpFontFamily>(*this, GdipGetGenericFontFamilySerif);
}

bool FontFamilyWrapper::GetGenericFontFamilyMonospace() {
    return YieldInto<Gdiplus::GpFontFamily>(*this, GdipGetGenericFontFamilyMonospace);
}

bool FontFamilyWrapper::CloneFontFamily(FontFamilyWrapper& receiver) const {
    // The clone is written into `receiver` and not into this wrapper, which is why the method can
    // be const.
    return YieldInto<Gdiplus::GpFontFamily>(receiver, [&](Gdiplus::GpFontFamily** clone) {
        return GdipCloneFontFamily(typedHandle(), clone);
    });
}

std::string FontFamilyWrapper::GetFamilyName() const {
    // LF_FACESIZE (32) wide characters, zeroed before the call.
    wchar_t name[LF_FACESIZE] = {};
    StoreStatus(GdipGetFamilyName(typedHandle(), name, 0));
    // Forcing a terminator into the last slot keeps the conversion inside the buffer even when
    // GDI+ fills all 32 characters. The name is converted whatever status was stored.
    name[LF_FACESIZE - 1] = L'\0';
    return base::Utf16ToText(name);
}

Bytes FontFamilyWrapper::GetFamilyNameW() const {
    wchar_t name[LF_FACESIZE] = {};
    StoreStatus(GdipGetFamilyName(typedHandle(), name, 0));
    const auto* bytes = reinterpret_cast<const BYTE*>(name);
    // The whole buffer is returned, so the result is always sizeof(name) bytes, 64 where wchar_t
    // is two bytes. It includes the zero padding after the name, and no terminator is forced here.
    return Bytes(bytes, bytes + sizeof(name));
}

bool FontFamilyWrapper::IsStyleAvailable(int style) const {
    // Query's BOOL becomes bool through the return type, so any nonzero value reads as true.
    return Query<BOOL>(
        [&](BOOL* available) { return GdipIsStyleAvailable(typedHandle(), style, available); });
}

// Em height, ascent, descent and line spacing all come through DesignUnits in font design units,
// not pixels. To scale one to a font of size s, multiply s by the metric and divide by
// GetEmHeight: ascent 1854 on an em of 2048 at 16 px gives about 14.5 px.
UINT FontFamilyWrapper::GetEmHeight(int style) const {
    return DesignUnits(typedHandle(), style, GdipGetEmHeight);
}

UINT FontFamilyWrapper::GetCellAscent(int style) const {
    return DesignUnits(typedHandle(), style, GdipGetCellAscent);
}

UINT FontFamilyWrapper::GetCellDescent(int style) const {
    return DesignUnits(typedHandle(), style, GdipGetCellDescent);
}

UINT FontFamilyWrapper::GetLineSpacing(int style) const {
    return DesignUnits(typedHandle(), style, GdipGetLineSpacing);
}

FontCollectionWrapper FontCollectionWrapper::Copy() const {
    FontCollectionWrapper copy;
    // Unlike the family and font Copy methods, this one clones nothing: both wrappers end up
    // holding the same native handle.
    copy.SetNativeHandle(GetNativeHandle());
    return copy;
}

INT FontCollectionWrapper::GetFontCollectionFamilyCount() const {
    return Query<INT>(
        [&](INT* count) { return GdipGetFontCollectionFamilyCount(typedHandle(), count); });
}

INT FontCollectionWrapper::GetFontCollectionFamilyList(
    int wanted, std::vector<FontFamilyWrapper>& families) const {
    // A count of zero or less stores InvalidParameter and returns 0 without calling GDI+, and
    // `families` is left as it was.
    if (wanted <= 0) {
        StoreStatus(Gdiplus::InvalidParameter);
        return 0;
    }
    // Every slot starts as nullptr, so any slot GDI+ does not write stays null.
    std::vector<Gdiplus::GpFontFamily*> handles(static_cast<std::size_t>(wanted), nullptr);
    // From here on `families` holds `wanted` default-constructed wrappers, even if the GDI+ call
    // below fails.
    families.clear();
    families.resize(handles.size());
    INT found = 0;
    if (StoreStatus(
            GdipGetFontCollectionFamilyList(typedHandle(), wanted, handles.data(), &found))) {
        // On success all `wanted` slots are copied, not just the first `found`. With wanted 5 and
        // found 3, families[3] and families[4] get whatever GDI+ left in those slots, nullptr
        // unless it wrote them.
        for (std::size_t i = 0; i < handles.size(); ++i) {
            families[i].SetNativeHandle(handles[i]);
        }
    }
    // `found` starts at 0, so a failed call returns 0 unless GDI+ wrote the count.
    return found;
}

FontWrapper FontWrapper::Copy() const {
    FontWrapper copy;
    CloneFont(copy);
    return copy;
}

bool FontWrapper::CreateFont(const FontFamilyWrapper& family, float emSize, int style, int unit) {
    // The int unit is cast straight to Gdiplus::Unit, so 2 is UnitPixel and 3 is UnitPoint.
    return YieldInto<Gdiplus::GpFont>(*this, [&](Gdiplus::GpFont** font) {
        return GdipCreateFont(family.typedHandle(), emSize, style, static_cast<Gdiplus::Unit>(unit),
                              font);
    });
}

bool FontWrapper::CreateFontFromDefaultGuiFont() {
    LOGFONTA logFont{};
    // GetObjectA returns 0 when it cannot read the stock font, and the method then fails without
    // storing a GDI+ status.
    if (GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(logFont), &logFont) == 0) {
        return false;
    }
    // The screen DC lets GDI+ turn the LOGFONT's logical height into a size. `screen` lives until
    // the method returns, so the DC outlasts the create call.
    const base::WindowDc screen = base::WindowDc::OfScreen();
    return YieldInto<Gdiplus::GpFont>(*this, [&](Gdiplus::GpFont** font) {
        return GdipCreateFontFromLogfontA(screen.get(), &logFont, font);
    });
}

bool FontWrapper::CreateFontFromFamilyName(const std::string& familyName, float emSize, int style,
                                           int unit) {
    return CreateFontFromFamilyNameW(base::TextToUtf16(familyName).c_str(), emSize, style, unit);
}

bool FontWrapper::CreateFontFromFamilyNameW(const wchar_t* familyName, float emSize, int style,
                                            int unit) {
    FontFamilyWrapper family;
    // The family's own result is not checked. If it fails, CreateFont still receives this family
    // wrapper, and its failure becomes the status that is kept.
    family.CreateFontFamilyFromNameW(familyName, FontCollectionWrapper());
    const bool ok = CreateFont(family, emSize, style, unit);
    // The font keeps what it needs of the family; the create's status is the one reported.
    const Gdiplus::GpStatus createStatus = lastGdiplusStatus;
    // The family is deleted only after CreateFont has built the font from it. The next line then
    // puts the saved status back over whatever the delete left.
    family.DeleteFontFamily();
    lastGdiplusStatus = createStatus;
    return ok;
}

bool FontWrapper::CreateFontFromDC(HDC dc) {
    return YieldInto<Gdiplus::GpFont>(
        *this, [&](Gdiplus::GpFont** font) { return GdipCreateFontFromDC(dc, font); });
}

bool FontWrapper::CreateFontFromHfont(HDC dc, HFONT font) {
    LOGFONTA logFont{};
    // A null HFONT, or one GetObjectA cannot read, leaves `readable` false. The font is then made
    // from the DC's current font through the null-LOGFONT path.
    const bool readable = font && GetObjectA(font, sizeof(logFont), &logFont) != 0;
    return CreateFontFromLogfontA(dc, readable ? &logFont : nullptr);
}

bool FontWrapper::CreateFontFromLogfontA(HDC dc, const LOGFONTA* logFont) {
    return YieldInto<Gdiplus::GpFont>(*this, [&](Gdiplus::GpFont** font) {
        // A null LOGFONT falls back to GdipCreateFontFromDC, so the DC is used in both branches.
        return logFont ? GdipCreateFontFromLogfontA(dc, logFont, font)
                       : GdipCreateFontFromDC(dc, font);
    });
}

bool FontWrapper::CreateFontFromLogfontW(HDC dc, const LOGFONTW* logFont) {
    return YieldInto<Gdiplus::GpFont>(*this, [&](Gdiplus::GpFont** font) {
        // Same fallback as the A form, for a wide LOGFONT.
        return logFont ? GdipCreateFontFromLogfontW(dc, logFont, font)
                       : GdipCreateFontFromDC(dc, font);
    });
}

bool FontWrapper::CloneFont(FontWrapper& receiver) const {
    // The clone is written into `receiver`; Copy calls this with a fresh wrapper.
    return YieldInto<Gdiplus::GpFont>(
        receiver, [&](Gdiplus::GpFont** clone) { return GdipCloneFont(typedHandle(), clone); });
}

bool FontWrapper::GetLogFontA(const GraphicsWrapper& graphics, Bytes& logFont) const {
    // The byte buffer must hold a whole LOGFONTA (60 bytes). A shorter buffer stores
    // InvalidParameter without calling GDI+, and a longer one is written only in its first 60
    // bytes.
    if (logFont.size() < sizeof(LOGFONTA)) {
        return StoreStatus(Gdiplus::InvalidParameter);
    }
    return StoreStatus(GdipGetLogFontA(typedHandle(), graphics.typedHandle(),
                                       reinterpret_cast<LOGFONTA*>(logFont.data())));
}

// Unlike the A form, there is no size check here; the caller supplies a pointer to a full
// LOGFONTW.
bool FontWrapper::GetLogFontW(const GraphicsWrapper& graphics, LOGFONTW* logFont) const {
    return StoreStatus(GdipGetLogFontW(typedHandle(), graphics.typedHandle(), logFont));
}

bool FontWrapper::GetFamily(FontFamilyWrapper& receiver) const {
    // The family is written into `receiver`, so this font keeps its own handle.
    return YieldInto<Gdiplus::GpFontFamily>(receiver, [&](Gdiplus::GpFontFamily** family) {
        return GdipGetFamily(typedHandle(), family);
    });
}

int FontWrapper::GetFontStyle() const {
    return Query<INT>([&](INT* style) { return GdipGetFontStyle(typedHandle(), style); });
}

float FontWrapper::GetFontSize() const {
    return Query<float>([&](float* size) { return GdipGetFontSize(typedHandle(), size); });
}

int FontWrapper::GetFontUnit() const {
    // The Gdiplus::Unit from Query is returned as its plain int value, the same numbering that
    // CreateFont takes.
    return Query<Gdiplus::Unit>(
        [&](Gdiplus::Unit* unit) { return GdipGetFontUnit(typedHandle(), unit); });
}

float FontWrapper::GetFontHeight(const GraphicsWrapper& graphics) const {
    // The height depends on the Graphics' page unit and resolution, so the same font can give
    // different heights on different surfaces.
    return Query<float>([&](float* height) {
        return GdipGetFontHeight(typedHandle(), graphics.typedHandle(), height);
    });
}

float FontWrapper::GetFontHeightGivenDPI(float dpi) const {
    // No Graphics is needed here; the height is worked out for the dots per inch given.
    return Query<float>(
        [&](float* height) { return GdipGetFontHeightGivenDPI(typedHandle(), dpi, height); });
}

}  // namespace vendaxo::gdiplus
