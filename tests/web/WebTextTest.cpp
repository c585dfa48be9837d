// Text rules, address and cookie parsers, conversions and date-time texts.
#include <windows.h>

#include <oleauto.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/Com.h"
#include "web/Charset.h"
#include "web/ComAutomation.h"
#include "web/Cookies.h"
#include "web/DateTimeText.h"
#include "web/TextRules.h"
#include "web/UrlParsers.h"
#include "tests/support/ImportHook.h"

namespace vendaxo::web {
namespace {

// "丂" (81 40) and "丄" (81 41): GBK characters whose trail bytes are "@" and "A".
constexpr char kTrailAt[] = "\x81\x40";
constexpr char kTrailA[] = "\x81\x41";

// Start and result are 1-based byte positions, with -1 for no match. A start of -4 acts like 1;
// start 3 in "abcabc" finds the second "bc" at 5; an empty `what` returns the start, but an empty
// text returns -1.
TEST(TextRules, FindStepsByCharacters) {
    struct Case {
        std::string text;
        std::string what;
        int start;
        bool ignoreCase;
        int expected;
    };
    const Case cases[] = {
        {"abcabc", "bc", 1, false, 2},
        {"abcabc", "bc", 3, false, 5},
        {"abcabc", "bc", -4, false, 2},
        {"abc", "c", 4, false, -1},
        {"abc", "", 2, false, 2},
        {"", "", 1, false, -1},
        {"abc", "BC", 1, false, -1},
        {"abc", "BC", 1, true, 2},
        // Trail bytes equal to the searched ASCII byte never match.
        {kTrailAt, "@", 1, false, -1},
        {std::string(kTrailA) + "a", "A", 1, true, 3},
        {std::string("x") + kTrailAt + "@", "@", 1, false, 4},
        // A match never begins on a trail byte: A1 A1 inside 啊 (B0 A1) A1 A1.
        {"\xB0\xA1\xA1\xA1", "\xA1\xA1", 1, false, 3},
        {"a\xB0\xA1\xA1\xA1", "\xA1\xA1", 1, false, 4},
        // Folding touches single-byte letters only: 丄 (81 41) is not 81 61.
        {kTrailA, "\x81\x61", 1, true, -1},
        {"会员", "员", 1, false, 3},
    };
    for (const Case& c : cases) {
        // Text and target go into the message so a failing row can be found.
        EXPECT_EQ(FindInText(c.text, c.what, c.start, c.ignoreCase), c.expected)
            << c.text << " / " << c.what;
    }
    EXPECT_EQ(FindLastInText("a:b:c", ":"), 4);
    // The last ':' byte is the trail of "\x81\x3A", so the answer is the plain colon at 2.
    EXPECT_EQ(FindLastInText(std::string("a:") + "\x81\x3A", ":"), 2);
    EXPECT_EQ(FindLastInText("abc", "x"), -1);
}

TEST(TextRules, SplitTrimCaseAndNumbers) {
    // An empty piece at the end is dropped, while empty pieces at the front and in the middle
    // stay. An empty text gives no pieces.
    EXPECT_EQ(SplitText("a;;b;", ";"), (TextList{"a", "", "b"}));
    EXPECT_EQ(SplitText(";a", ";"), (TextList{"", "a"}));
    EXPECT_EQ(SplitText("", ";"), TextList{});
    // "\x7C" is the separator's byte, but here it is the trail of a double-byte character, so it
    // does not split.
    EXPECT_EQ(SplitText(std::string("x") + "\x81\x7C" + "|y", "|"),
              (TextList{std::string("x") + "\x81\x7C", "y"}));
    EXPECT_EQ(SplitText("a\r\nb\r\n", "\r\n"), (TextList{"a", "b"}));

    // Ordinary spaces and "\xA1\xA1" pairs are trimmed at both ends. Tabs and line breaks are
    // kept.
    EXPECT_EQ(TrimSpaces("  a b \xA1\xA1"), "a b");
    EXPECT_EQ(TrimSpaces("\xA1\xA1\xA1\xA1"), "");
    EXPECT_EQ(TrimSpaces("\ta\r\n"), "\ta\r\n");
    // 啊 (B0 A1) followed by a full-width space: the space goes, the character stays.
    EXPECT_EQ(TrimSpaces("\xB0\xA1\xA1\xA1 "), "\xB0\xA1");
    // Both kinds of space go, at the ends and inside.
    EXPECT_EQ(RemoveAllSpaces(" a b\xA1\xA1"
                              "c "),
              "abc");

    // Only the single-byte letters are lowered; the "A" trail byte of kTrailA stays as it is.
    EXPECT_EQ(LowerAscii(std::string("AbC") + kTrailA), std::string("abc") + kTrailA);

    EXPECT_EQ(LeftBytes("abc", 0), "");
    // Zero and negative counts give "", and a count past the end gives the whole text.
    EXPECT_EQ(LeftBytes("abc", -1), "");
    EXPECT_EQ(LeftBytes("abc", 2), "ab");
    EXPECT_EQ(LeftBytes("abc", 9), "abc");

    // Leading spaces and one sign are read, and reading stops at the first non-digit. Text that
    // does not start with a number gives 0.
    EXPECT_EQ(NumberFromText("  -12abc"), -12);
    EXPECT_EQ(NumberFromText("+7"), 7);
    EXPECT_EQ(NumberFromText("x1"), 0);
    EXPECT_EQ(NumberFromText(""), 0);

    EXPECT_EQ(ReplaceInText("a#引号b#引号", "#引号", "\""), "a\"b\"");
}

TEST(TextRules, ListItems) {
    // Positions are 1-based and the comparison is case-sensitive, so "B" is found at 3 and "A" is
    // not found.
    EXPECT_EQ(IndexOfText({"a", "b", "B"}, "B"), 3);
    EXPECT_EQ(IndexOfText({"a"}, "A"), -1);
    // The first occurrence of each item is kept, in its original order.
    EXPECT_EQ(RemoveDuplicateItems("a; b; a; c; b", "; "), "a; b; c");
    EXPECT_EQ(RemoveDuplicateItems("", "; "), "");
}

TEST(UrlParsers, TextBetweenAndHeaderValue) {
    EXPECT_EQ(TextBetween("a=1;b", "=", ";"), "1");
    // There is no ";" after the "=", so the result is empty rather than "z".
    EXPECT_EQ(TextBetween("x;y=z", "=", ";"), "");
    EXPECT_EQ(TextBetween("a=;", "=", ";"), "");
    EXPECT_EQ(TextBetween("no marker", "=", ";"), "");
    // "#引号" in a marker stands for a double quote, as in the regex patterns.
    EXPECT_EQ(TextBetween("value=\"hi\";", "=#引号", "#引号"), "hi");
    // Markers match regardless of case by default; passing true as the fifth argument requires
    // exact case and finds nothing here.
    EXPECT_EQ(TextBetween("SET-COOKIE: a=1;", "set-cookie:", ";"), " a=1");
    EXPECT_EQ(TextBetween("SET-COOKIE: a=1;", "set-cookie:", ";", 1, true), "");
    // A fourth argument of 2 gives the second bracketed text here.
    EXPECT_EQ(TextBetween("[1] [2]", "[", "]", 2), "2");

    // The value is everything after the first colon, trimmed; later colons stay.
    EXPECT_EQ(HeaderValue("Location:  /next?a=b:c  "), "/next?a=b:c");
    EXPECT_EQ(HeaderValue("no colon"), "");
}

TEST(UrlParsers, HostPortAndPath) {
    struct Case {
        const char* url;
        const char* host;
        const char* hostWithPort;
        const char* lastTwo;
        int port;
        const char* path;
    };
    // The host comes back in lower case. The port comes from the scheme (80, or 443 for https in
    // any case) unless one is given. The path keeps its case, query and fragment, and is "/" when
    // there is none.
    const Case cases[] = {
        {"http://WWW.Example.COM/Path/A?Q=1#F", "www.example.com", "www.example.com", "example.com",
         80, "/Path/A?Q=1#F"},
        {"www.example.com/list.aspx", "www.example.com", "www.example.com", "example.com", 80,
         "/list.aspx"},
        {"https://a.b.example.com:8443/x", "a.b.example.com", "a.b.example.com:8443", "example.com",
         8443, "/x"},
        {"HTTPS://Secure.Example.com", "secure.example.com", "secure.example.com", "example.com",
         443, "/"},
        {"http://127.0.0.1:8710/tb/Tags.aspx", "127.0.0.1", "127.0.0.1:8710", "0.1", 8710,
         "/tb/Tags.aspx"},
        {"http://localhost", "localhost", "localhost", "localhost", 80, "/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlHost(c.url), c.host) << c.url;
        // The third argument keeps the port only when the address gives one explicitly; the
        // default 443 is not added.
        EXPECT_EQ(UrlHost(c.url, false, true), c.hostWithPort) << c.url;
        EXPECT_EQ(UrlHost(c.url, true), c.lastTwo) << c.url;
        EXPECT_EQ(UrlPort(c.url), c.port) << c.url;
        EXPECT_EQ(UrlPath(c.url), c.path) << c.url;
    }
    // The port stays attached to the last label.
    EXPECT_EQ(UrlHost("https://a.b.example.com:8443/x", true, true), "example.com:8443");
}

TEST(Cookies, MergeCookies) {
    struct Case {
        const char* oldCookies;
        const char* newCookies;
        const char* merged;
        const char* newAfter;
    };
    const Case cases[] = {
        {"a=1; b=2", "b=3; c=4", "b=3; c=4; a=1", "b=3;c=4"},
        {"a=1; sid=x", "sid=deleted", "a=1", "sid=deleted"},
        {"a=1 2", "", "a=12", ""},
        {"a=1;a=2", "", "a=1", ""},
        {"", "x=1;x=1", "x=1", "x=1;x=1"},
        {"", "", "", ""},
        {"k=v", "k = w", "k=w", "k=w"},
    };
    for (const Case& c : cases) {
        std::string oldCookies = c.oldCookies;
        std::string newCookies = c.newCookies;
        EXPECT_EQ(MergeCookies(oldCookies, newCookies), c.merged) << c.oldCookies;
        // `oldCookies` ends up holding the merged text. `newCookies` only loses its spaces; its
        // duplicates are kept.
        EXPECT_EQ(oldCookies, c.merged);
        EXPECT_EQ(newCookies, c.newAfter);
    }
    // The name is the text before the first "=", trimmed at both ends but not inside; without "="
    // the whole text is the name.
    EXPECT_EQ(CookieName(" my name =v=w"), "my name");
    EXPECT_EQ(CookieName("flag"), "flag");
    EXPECT_TRUE(HasCookieName({"a=1", "b=2"}, "b"));
    // Name comparison is case-sensitive.
    EXPECT_FALSE(HasCookieName({"a=1", "b=2"}, "B"));
}

TEST(Charset, UrlEncode) {
    // By default every byte is encoded, letters included.
    EXPECT_EQ(UrlEncode("a b"), "%61%20%62");
    // With the second argument true, letters, digits, '-' and '.' stay as they are, while '_',
    // '~', '/', space and '+' are still encoded.
    EXPECT_EQ(UrlEncode("a-b.c_d~/ 9+", true), "a-b.c%5Fd%7E%2F%209%2B");
    // The third argument encodes the UTF-8 bytes: three here, against the two GBK bytes below.
    EXPECT_EQ(UrlEncode("中", true, true), "%E4%B8%AD");
    EXPECT_EQ(UrlEncode("中"), "%D6%D0");
    EXPECT_EQ(UrlEncode("满100减10", true, true), "%E6%BB%A1100%E5%87%8F10");
    EXPECT_EQ(UrlEncode(""), "");
}

TEST(Charset, CodePageConversions) {
    const std::string gbk = "中文abc";
    const std::string utf8 =
        "\xE4\xB8\xAD\xE6\x96\x87"
        "abc";
    EXPECT_EQ(GbkToUtf8(gbk), utf8);
    EXPECT_EQ(Utf8ToGbk(utf8), gbk);
    // Without a code page the bytes are read as UTF-8; with 936 they are read as GBK. Both give
    // the same two characters.
    EXPECT_EQ(MultiByteToWideText(utf8),
              L"\x4E2D\x6587"
              L"abc");
    EXPECT_EQ(MultiByteToWideText(gbk, 936),
              L"\x4E2D\x6587"
              L"abc");
    // The default target gives the same bytes as this file's own "中文" literal; CP_UTF8 gives the
    // UTF-8 bytes.
    EXPECT_EQ(WideToMultiByteText(L"\x4E2D\x6587"), "中文");
    EXPECT_EQ(WideToMultiByteText(L"\x4E2D", CP_UTF8), "\xE4\xB8\xAD");
    EXPECT_EQ(GbkToUtf8(""), "");
    EXPECT_EQ(MultiByteToWideText(""), L"");
    // Invalid input converts with the replacement characters of Windows.
    EXPECT_EQ(Utf8ToGbk("\xFF"), "?");
}

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(Charset, ConvertCharset) {
    const std::string page = "<html><meta charset=\"utf-8\"><title>会员标签</title></html>";
    std::string from;
    std::string to;
    // With no names given, the source charset comes from the page's meta tag and the target is
    // GBK. The names found are written back into `from` and `to`.
    EXPECT_EQ(ConvertCharset(BytesOf(GbkToUtf8(page)), &from, &to), BytesOf(page));
    EXPECT_EQ(from, "UTF-8");
    EXPECT_EQ(to, "GBK");
    EXPECT_EQ(ConvertCharset(BytesOf(GbkToUtf8(page))), BytesOf(page));

    // A UTF-8 mark at the front is read past, as the text stream does.
    EXPECT_EQ(ConvertCharset(BytesOf("\xEF\xBB\xBF"
                                     "abc")),
              BytesOf("abc"));

    // Towards UTF-8 the stream writes a mark first; skip 3 leaves it out.
    std::string gbkName = "GBK";
    std::string utf8Name = "utf-8";
    EXPECT_EQ(ConvertCharset(BytesOf("中"), &gbkName, &utf8Name),
              BytesOf("\xEF\xBB\xBF\xE4\xB8\xAD"));
    EXPECT_EQ(ConvertCharset(BytesOf("中"), &gbkName, &utf8Name, 3), BytesOf("\xE4\xB8\xAD"));
    // The skip argument drops that many leading bytes of the output, and a skip past the end
    // leaves nothing.
    EXPECT_EQ(ConvertCharset(BytesOf("abcd"), nullptr, nullptr, 3), BytesOf("d"));
    EXPECT_EQ(ConvertCharset(BytesOf("abc"), nullptr, nullptr, 9), Bytes());

    std::string unknown = "no-such-charset";
    // An unknown name on either side gives no bytes, and the name is left unchanged.
    EXPECT_EQ(ConvertCharset(BytesOf("abc"), &unknown), Bytes());
    EXPECT_EQ(ConvertCharset(BytesOf("abc"), nullptr, &unknown), Bytes());
    EXPECT_EQ(unknown, "no-such-charset");

    const base::ComInitialization com;
    // Looking up a charset name needs COM initialised, hence the ComInitialization just before.
    EXPECT_EQ(CodePageOfCharset("UTF-8"), 65001u);
    EXPECT_EQ(CodePageOfCharset("GBK"), 936u);
}

TEST(Charset, LongPagesConvertAsOneText) {
    // Long texts are converted in pieces: every kind of text around the piece
    // edges must come out as it would converted whole.
    std::string markup;
    // Each line is 27 bytes, and the loop runs past 300000 bytes, so the cut-short "\xE4\xB8"
    // sequences land at every offset relative to any piece boundary.
    while (markup.size() < 300000) {
        // With an unfinished UTF-8 sequence in each line.
        markup += "<td>\xE4\xBC\x9A\xE5\x91\x98</td>\xE4\xB8 abc\n";
    }
    std::string noAscii;
    while (noAscii.size() < 200000) {
        noAscii += "\xE4\xB8\xAD";
    }
    // The all-multibyte pages are 200001 bytes. The single "x" breaks the run in the middle or at
    // the front.
    const std::string pages[] = {markup, noAscii + "x" + noAscii, "x" + noAscii, noAscii};
    for (const std::string& page : pages) {
        SCOPED_TRACE(page.size());
        EXPECT_EQ(ConvertCharset(BytesOf(page)), BytesOf(Utf8ToGbk(page)));
    }
}

// What converting the whole text at once gives: UTF-8 (its mark left out) to
// `toPage` through one UTF-16 text, with the target's own mark in front.
std::string WholeTextConversion(std::string_view utf8, UINT toPage, std::string_view toMark) {
    // Only a mark at the very front is removed, as ConvertCharset does; a mark inside the text
    // stays.
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") {
        utf8.remove_prefix(3);
    }
    return std::string(toMark) + WideToMultiByteText(MultiByteToWideText(utf8), toPage);
}

// Pages made of hostile UTF-8 around the places where a conversion may cut a
// page into pieces: after ASCII runs of every length near the one that is
// copied as it is, and around and past the piece size.
std::vector<std::string> HostilePages() {
    // The NUL fragment is built with an explicit length of 3, because a literal would end at its
    // first zero byte.
    const std::string fragments[] = {
        "\xE4\xB8\xAD",                  // valid
        "\xE4\xB8",                      // cut short
        "\xE4",                          // a lead byte alone
        "\x80\xBF",                      // continuation bytes alone
        "\xC0\xAF",                      // overlong
        "\xED\xA0\x80",                  // an encoded surrogate
        "\xF0\x9F\x98\x80",              // outside the basic plane: a surrogate pair
        "\xF0\x9F\x98",                  // the same cut short
        "\xF4\x90\x80\x80",              // past the last code point
        "\xFE\xFF",                      // never in UTF-8
        std::string("\x00\xE4\x00", 3),  // zero bytes
        "\xEF\xBB\xBF",                  // a mark inside the text
        "\xC2\xB7",                      // a two-byte sequence
        "\xED\x95\x9C\xE0\xB8\x81",      // characters GBK has no code for
    };
    std::vector<std::string> pages;
    for (const std::string& fragment : fragments) {
        // Each page is the fragment followed by three rounds of `gap` letters plus the fragment.
        // Each also appears with a front mark and a trailing "z", giving 14 pages per fragment.
        for (const size_t gap : {0, 1, 62, 63, 64, 65, 300}) {
            std::string page = fragment;
            for (int repeat = 0; repeat < 3; ++repeat) {
                page += std::string(gap, 'a') + fragment;
            }
            pages.push_back(page);
            pages.push_back("\xEF\xBB\xBF" + page + "z");
        }
        // A run without ASCII longer than a piece, then the fragment; and the
        // fragment just before, on and after the piece size.
        std::string longRun;
        // 13334 three-byte sequences: 40002 bytes with no ASCII at all.
        while (longRun.size() < 40000) {
            longRun += "\xE4\xB8\xAD";
        }
        pages.push_back(longRun + fragment + "b" + longRun + fragment);
        for (const size_t offset : {16383, 16384, 16385, 16386}) {
            std::string page = "\xE4\xB8\xAD" + std::string(10, 'c');
            // A three-byte append can overshoot, so the fragment starts at `offset` or up to two
            // bytes past it.
            while (page.size() < offset) {
                page += page.size() % 7 == 0 ? "\xE5\x91\x98" : "d";
            }
            pages.push_back(page + fragment + "e" + fragment);
        }
    }
    // 14 fragments times 19 pages each: 266 pages.
    return pages;
}

// Whether the system's text stream converts charsets itself; where it does,
// conversions never reach the code-page fallback.
bool StreamConverts() {
    const base::ComInitialization initialization;
    const com::AutomationObject stream = com::AutomationObject::Create("Adodb.Stream");
    // Creating the stream and setting Type to 1 must both succeed for the stream to count as
    // converting. This function's COM initialisation ends when it returns.
    return stream && SUCCEEDED(stream.Set("Type", com::Variant::FromInt(1)));
}

TEST(Charset, PiecesConvertAsTheWholeText) {
    if (StreamConverts()) {
        GTEST_SKIP() << "the stream converts on this system";
    }
    const base::ComInitialization com;
    std::string from = "UTF-8";
    std::string toUtf8 = "UTF-8";
    std::string toUtf16 = "unicode";
    // "unicode" must name code page 1200 before its output is compared with the UTF-16 bytes built
    // below.
    ASSERT_EQ(CodePageOfCharset(toUtf16), 1200u);
    for (const std::string& page : HostilePages()) {
        SCOPED_TRACE(testing::PrintToString(page.substr(0, 80)) + ", " +
                     std::to_string(page.size()) + " bytes");
        const std::string gbk = WholeTextConversion(page, 936, "");
        EXPECT_EQ(ConvertCharset(BytesOf(page)), BytesOf(gbk));
        std::string inPlace = page;
        ConvertCharsetInPlace(inPlace);
        // The in-place conversion must give the same text as the byte version.
        EXPECT_EQ(inPlace, gbk);
        // UTF-8 again: the replacement characters are longer than what they replace.
        EXPECT_EQ(ConvertCharset(BytesOf(page), &from, &toUtf8),
                  BytesOf(WholeTextConversion(page, CP_UTF8, "\xEF\xBB\xBF")));
        // UTF-16, which copies no ASCII run: pieces only.
        const std::wstring wide = MultiByteToWideText(
            std::string_view(page).substr(page.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0));
        // The wide text is taken byte for byte; on Windows wchar_t is two bytes, low byte first,
        // behind the FF FE mark.
        const auto* wideBytes = reinterpret_cast<const unsigned char*>(wide.data());
        Bytes utf16 = {0xFF, 0xFE};
        utf16.insert(utf16.end(), wideBytes, wideBytes + wide.size() * 2);
        EXPECT_EQ(ConvertCharset(BytesOf(page), &from, &toUtf16), utf16);
    }
}

// A global, because the hook is a plain function pointer with no context to carry a counter.
int streamCreations = 0;
using ClassIdFunction = HRESULT(WINAPI*)(LPCOLESTR, LPCLSID);
ClassIdFunction originalClassIdOf = nullptr;

HRESULT WINAPI CountingClassIdOf(LPCOLESTR progId, LPCLSID classId) {
    if (std::wstring_view(progId) == L"Adodb.Stream") {
        ++streamCreations;
    }
    // `originalClassIdOf` must be set before any call reaches the hook, or this forwards through a
    // null pointer.
    return originalClassIdOf(progId, classId);
}

TEST(Charset, AStreamThatRefusedIsNotAskedAgain) {
    if (StreamConverts()) {
        GTEST_SKIP() << "the stream converts on this system";
    }
    const std::string page = "<title>会员标签</title>";
    std::string from = "UTF-8";
    std::string to = "GBK";
    // The stream is tried here once for UTF-8 to GBK, before any counting.
    EXPECT_EQ(ConvertCharset(BytesOf(GbkToUtf8(page)), &from, &to), BytesOf(page));

    const vendaxo::test::ImportHook hook("ole32.dll", "CLSIDFromProgID",
                                         reinterpret_cast<void*>(&CountingClassIdOf));
    ASSERT_TRUE(hook.installed());
    originalClassIdOf = vendaxo::test::OriginalOf<ClassIdFunction>(hook);
    // The count starts after installation, so only lookups made through the hook are counted.
    streamCreations = 0;
    for (int number = 0; number < 3; ++number) {
        const std::string text = "第" + std::to_string(number) + "页";
        EXPECT_EQ(ConvertCharset(BytesOf(GbkToUtf8(text))), BytesOf(text));
    }
    // No lookup of "Adodb.Stream" is expected for the pair whose stream already refused.
    EXPECT_EQ(streamCreations, 0);
    // Another pair asks the stream once.
    std::string utf8 = "UTF-8";
    std::string gbk = "GBK";
    EXPECT_EQ(ConvertCharset(BytesOf("中"), &gbk, &utf8, 3), BytesOf("\xE4\xB8\xAD"));
    EXPECT_EQ(ConvertCharset(BytesOf("中"), &gbk, &utf8, 3), BytesOf("\xE4\xB8\xAD"));
    // Two conversions of a new pair may look the stream up once between them, not twice.
    EXPECT_LE(streamCreations, 1);
}

DATE MakeDate(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0, WORD second = 0) {
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    DATE value = 0;
    // The return value is ignored, so a date the call rejects stays 0.
    SystemTimeToVariantTime(&time, &value);
    return value;
}

TEST(DateTimeText, FormatHttpDate) {
    // Day, hour, minute and second are written without padding ("5-Dec", "14:5:9").
    EXPECT_EQ(FormatHttpDate(MakeDate(2014, 12, 5, 14, 5, 9)), "Fri, 5-Dec-2014 14:5:9 GMT");
    EXPECT_EQ(FormatHttpDate(MakeDate(2015, 5, 6)), "Wen, 6-May-2015 0:0:0 GMT");
    EXPECT_EQ(FormatHttpDate(MakeDate(2015, 1, 4, 23, 59, 59)), "Sun, 4-Jan-2015 23:59:59 GMT");
    EXPECT_EQ(FormatHttpDate(MakeDate(2015, 1, 10, 1, 2, 3)), "Sat, 10-Jan-2015 1:2:3 GMT");
}

TEST(DateTimeText, SplitDateTime) {
    // Each part is zero-padded to two digits, and the year has four.
    EXPECT_EQ(SplitDateTime(MakeDate(2015, 1, 5, 8, 3, 7)),
              (DateTimeParts{"2015", "01", "05", "08", "03", "07"}));
    EXPECT_EQ(SplitDateTime(MakeDate(1999, 12, 31, 23, 59, 58)),
              (DateTimeParts{"1999", "12", "31", "23", "59", "58"}));
}

TEST(DateTimeText, EveryStyleAndKind) {
    const DATE value = MakeDate(2015, 1, 5, 8, 3, 0);
    // Rows are styles 0 to 3 and columns kinds 0 to 5. Only style 0 kind 0 drops padding and the
    // zero seconds; the other styles' kind 0 give padded date and time with seconds.
    const char* expected[4][6] = {
        {"2015年1月5日8时3分", "2015年01月05日", "01月05日", "08时03分00秒", "08时03分",
         "03分00秒"},
        {"2015-01-05 08:03:00", "2015-01-05", "01-05", "08:03:00", "08:03", "03:00"},
        {"2015/01/05 08/03/00", "2015/01/05", "01/05", "08/03/00", "08/03", "03/00"},
        {"20150105080300", "20150105", "0105", "080300", "0803", "0300"},
    };
    for (int style = 0; style < 4; ++style) {
        for (int kind = 0; kind < 6; ++kind) {
            EXPECT_EQ(时间_到文本(value, style, kind), expected[style][kind])
                << "style " << style << " kind " << kind;
        }
    }
}

TEST(DateTimeText, PlatformTextAndErrors) {
    // With no style and kind, trailing zero units are left out: a zero minute stays when seconds
    // follow ("8时0分7秒"), an exact hour ends at "时", and midnight gives the date alone.
    EXPECT_EQ(时间_到文本(MakeDate(2015, 1, 5, 8, 3, 7)), "2015年1月5日8时3分7秒");
    EXPECT_EQ(时间_到文本(MakeDate(2015, 1, 5, 8, 0, 7)), "2015年1月5日8时0分7秒");
    EXPECT_EQ(时间_到文本(MakeDate(2015, 1, 5, 8)), "2015年1月5日8时");
    EXPECT_EQ(时间_到文本(MakeDate(2015, 1, 5, 0, 3)), "2015年1月5日0时3分");
    EXPECT_EQ(时间_到文本(MakeDate(2015, 1, 5)), "2015年1月5日");

    const std::string error = "时间_到文本() 命令参数填写有误";
    // Styles outside 0..3 and kinds outside 0..5 give this fixed text, also when no date is given.
    EXPECT_EQ(时间_到文本(MakeDate(2015, 1, 5), 4, 0), error);
    EXPECT_EQ(时间_到文本(MakeDate(2015, 1, 5), 0, 6), error);
    EXPECT_EQ(时间_到文本(MakeDate(2015, 1, 5), -1, 0), error);
    EXPECT_EQ(时间_到文本(std::nullopt, 1, -1), error);
}

TEST(DateTimeText, DefaultsToNow) {
    SYSTEMTIME before{};
    // The date is read before and after the call, so a midnight rollover between the two still
    // passes.
    GetLocalTime(&before);
    const std::string text = 时间_到文本(std::nullopt, 1, 1);
    SYSTEMTIME after{};
    GetLocalTime(&after);
    // 16 bytes hold "YYYY-MM-DD" and its NUL with room left over.
    char expectedBefore[16];
    char expectedAfter[16];
    snprintf(expectedBefore, sizeof(expectedBefore), "%04d-%02d-%02d", before.wYear, before.wMonth,
             before.wDay);
    snprintf(expectedAfter, sizeof(expectedAfter), "%04d-%02d-%02d", after.wYear, after.wMonth,
             after.wDay);
    EXPECT_TRUE(text == expectedBefore || text == expectedAfter) << text;
}

}  // namespace
}  // namespace vendaxo::web
