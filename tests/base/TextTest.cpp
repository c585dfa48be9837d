/*
 * Checks text conversion between program text, which the first test ties to the ANSI code page,
 * and UTF-16 or UTF-8. It also checks how constants stored as tagged, length-prefixed bytes are
 * read.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "base/Text.h"

namespace {

using namespace vendaxo::base;

TEST(TextConversion, ProgramTextIsTheAnsiCodePage) {
    EXPECT_EQ(TextToUtf16("宋体"), std::wstring(L"\u5B8B\u4F53"));
    EXPECT_EQ(Utf16ToText(L"\u5B8B\u4F53"), std::string("宋体"));
    EXPECT_EQ(TextToUtf16(""), std::wstring());
    EXPECT_EQ(Utf16ToText(L""), std::string());
    EXPECT_EQ(MultiByteToUtf16("\xE4\xB8\xAD", CP_UTF8), std::wstring(L"\u4E2D"));
    EXPECT_EQ(Utf16ToMultiByte(L"\u4E2D", CP_UTF8), std::string("\xE4\xB8\xAD"));
}

TEST(BytesOfConstant, ReadsTheOneLengthDataForm) {
    // The form is read as a 4-byte tag of 1, then a 4-byte little-endian length, then that many
    // bytes. A length past the buffer, any other tag or a null buffer gives empty bytes.
    const std::uint8_t stored[] = {1, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c'};
    EXPECT_EQ(BytesOfConstant(stored, sizeof(stored)), (Bytes{'a', 'b', 'c'}));
    const std::uint8_t tooLong[] = {1, 0, 0, 0, 9, 0, 0, 0, 'a'};
    EXPECT_TRUE(BytesOfConstant(tooLong, sizeof(tooLong)).empty());
    const std::uint8_t wrongTag[] = {2, 0, 0, 0, 1, 0, 0, 0, 'a'};
    EXPECT_TRUE(BytesOfConstant(wrongTag, sizeof(wrongTag)).empty());
    EXPECT_TRUE(BytesOfConstant(nullptr, 0).empty());
}

}  // namespace
