#pragma once

// Fonts, font families, font collections and string formats.

#include "gdiplus/WrapperBase.h"

#include <string>
#include <vector>

namespace vendaxo::gdiplus {

class FontCollectionWrapper;
class GraphicsWrapper;

// Holds a GDI+ font family. Destroying the wrapper leaves the family alive: families are
// freed only by an explicit DeleteFontFamily (those a collection lists are GDI+'s own).
class FontFamilyWrapper
    : public WrapperOf<Gdiplus::GpFontFamily, Gdiplus::DllExports::GdipDeleteFontFamily, false> {
public:
    FontFamilyWrapper Copy() const;
    bool DeleteFontFamily() { return DeleteNative(); }
    // An empty collection wrapper stands for the installed fonts.
    bool CreateFontFamilyFromName(const std::string& name, const FontCollectionWrapper& fonts);
    bool CreateFontFamilyFromNameW(const wchar_t* name, const FontCollectionWrapper& fonts);
    bool GetGenericFontFamilySansSerif();
    bool GetGenericFontFamilySerif();
    bool GetGenericFontFamilyMonospace();
    bool CloneFontFamily(FontFamilyWrapper& receiver) const;
    // Empty on failure.
    std::string GetFamilyName() const;
    // Always 64 bytes: 32 UTF-16 units, zeros after the name.
    Bytes GetFamilyNameW() const;
    bool IsStyleAvailable(int style) const;
    UINT GetEmHeight(int style) const;
    UINT GetCellAscent(int style) const;
    UINT GetCellDescent(int style) const;
    UINT GetLineSpacing(int style) const;
};

// Holds a GDI+ font collection without owning it; empty means the installed fonts.
class FontCollectionWrapper : public WrapperOf<Gdiplus::GpFontCollection, nullptr, false> {
public:
    FontCollectionWrapper Copy() const;
    INT GetFontCollectionFamilyCount() const;
    // Replaces `families` by `wanted` wrappers, the listed families first; returns how many
    // were found. A wanted count of 0 or less is refused with InvalidParameter.
    INT GetFontCollectionFamilyList(int wanted, std::vector<FontFamilyWrapper>& families) const;
};

// Styles: 0 regular, 1 bold, 2 italic, 4 underline, 8 strikeout. Units: 0 world, 2 pixel,
// 3 point.
class FontWrapper : public WrapperOf<Gdiplus::GpFont, Gdiplus::DllExports::GdipDeleteFont> {
public:
    FontWrapper Copy() const;
    bool DeleteFont() { return DeleteNative(); }
    bool CreateFont(const FontFamilyWrapper& family, float emSize, int style = 0, int unit = 0);
    bool CreateFontFromDefaultGuiFont();
    // A font of the installed family of that name; lastGdiplusStatus is GdipCreateFont's.
    bool CreateFontFromFamilyName(const std::string& familyName, float emSize, int style = 0,
                                  int unit = 0);
    bool CreateFontFromFamilyNameW(const wchar_t* familyName, float emSize, int style = 0,
                                   int unit = 0);
    bool CreateFontFromDC(HDC dc);
    // A null font handle (or one GetObject cannot read) takes the DC's selected font.
    bool CreateFontFromHfont(HDC dc, HFONT font);
    bool CreateFontFromLogfontA(HDC dc, const LOGFONTA* logFont);
    bool CreateFontFromLogfontW(HDC dc, const LOGFONTW* logFont);
    bool CloneFont(FontWrapper& receiver) const;
    // `logFont` must hold at least sizeof(LOGFONTA) bytes, else InvalidParameter.
    bool GetLogFontA(const GraphicsWrapper& graphics, Bytes& logFont) const;
    bool GetLogFontW(const GraphicsWrapper& graphics, LOGFONTW* logFont) const;
    // Hands the font's family to `receiver`; the caller deletes it.
    bool GetFamily(FontFamilyWrapper& receiver) const;
    int GetFontStyle() const;
    float GetFontSize() const;
    int GetFontUnit() const;
    float GetFontHeight(const GraphicsWrapper& graphics) const;
    float GetFontHeightGivenDPI(float dpi) const;
};

// Alignments: 0 near, 1 centre, 2 far. Trimming 3 is the ellipsis character.
class StringFormatWrapper
    : public WrapperOf<Gdiplus::GpStringFormat, Gdiplus::DllExports::GdipDeleteStringFormat> {
public:
    StringFormatWrapper Copy() const;
    bool DeleteStringFormat() { return DeleteNative(); }
    bool CreateStringFormat(int flags = 0, LANGID language = 0);
    bool StringFormatGetGenericDefault();
    bool StringFormatGetGenericTypographic();
    bool CloneStringFormat(StringFormatWrapper& receiver) const;
    bool SetStringFormatFlags(int flags);
    int GetStringFormatFlags() const;
    bool SetStringFormatAlign(int alignment);
    int GetStringFormatAlign() const;
    bool SetStringFormatLineAlign(int alignment);
    int GetStringFormatLineAlign() const;
    bool SetStringFormatTrimming(int trimming);
    int GetStringFormatTrimming() const;
    bool SetStringFormatHotkeyPrefix(int hotkeyPrefix);
    int GetStringFormatHotkeyPrefix() const;
    bool SetStringFormatTabStops(float firstTabOffset, const std::vector<float>& tabStops);
    INT GetStringFormatTabStops(float& firstTabOffset, std::vector<float>& tabStops) const;
    bool SetStringFormatDigitSubstitution(int method, LANGID language = 0);
    bool GetStringFormatDigitSubstitution(int& method, LANGID& language) const;
    bool SetStringFormatMeasurableCharacterRanges(const std::vector<CharacterRange>& ranges);
    INT GetStringFormatMeasurableCharacterRangeCount() const;
};

}  // namespace vendaxo::gdiplus
