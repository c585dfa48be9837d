#include "web/CodePageConversion.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "web/Charset.h"

namespace vendaxo::web {
namespace {

constexpr UINT kUtf16CodePage = 1200;

// A byte-order mark the text stream reads past and writes in front of its
// text; the fallback keeps the stream's bytes.
std::string_view ByteOrderMark(UINT codePage) {
    if (codePage == CP_UTF8) {
        return "\xEF\xBB\xBF";
    }
    if (codePage == kUtf16CodePage) {
        return "\xFF\xFE";
    }
    return {};
}

// UTF-8 text goes through UTF-16 a piece at a time, so that neither a page nor
// its pieces need a UTF-16 copy of the whole: a piece's buffers stay small
// enough for the heap to reuse them. A piece ends after three ASCII bytes in a
// row (or with the text): a lead byte wants at most three bytes after it, and
// a text that ends before them loses them all to it, ASCII or not, so no
// sequence, valid or not, is open there and each piece converts as it would
// within the whole text.
constexpr size_t kUtf8PieceSize = 16 * 1024;
constexpr size_t kClosingAsciiRun = 3;
// Where the target code page keeps ASCII, runs of ASCII at least this long are
// copied as they are rather than converted.
constexpr size_t kAsciiRunWorthCopying = 64;
// UTF-16 to a multibyte code page that keeps ASCII: UTF-8 writes at most three
// bytes for a unit, and the others at most two.
constexpr size_t kMostBytesPerUnit = 3;

bool IsAscii(unsigned char byte) {
    return byte < 0x80;
}

size_t AsciiRunEnd(std::string_view text, size_t start) {
    while (start < text.size() && IsAscii(text[start])) {
        ++start;
    }
    return start;
}

// The end of the piece that begins at `start`: after the third ASCII byte of a
// run past the piece size or, when ASCII runs are copied, of a run worth
// copying; else the end of the text.
size_t PieceEnd(std::string_view text, size_t start, bool asciiRunsCopied) {
    size_t asciiRun = 0;
    for (size_t index = start; index < text.size(); ++index) {
        asciiRun = IsAscii(text[index]) ? asciiRun + 1 : 0;
        if (asciiRunsCopied && asciiRun == kAsciiRunWorthCopying) {
            return index + 1 - asciiRun + kClosingAsciiRun;
        }
        if (asciiRun >= kClosingAsciiRun && index - start >= kUtf8PieceSize) {
            return index + 1;
        }
    }
    return text.size();
}

// Whether `codePage` writes each ASCII character as its own byte and every
// character without regard to its neighbours, so that its ASCII runs can be
// copied and the pieces between them converted one by one.
bool KeepsAscii(UINT codePage) {
    if (codePage == CP_UTF8) {
        return true;
    }
    CPINFO info{};
    if (!GetCPInfo(codePage, &info) || info.MaxCharSize > 2) {
        return false;
    }
    std::wstring wide(0x80, L'\0');
    std::string ascii(0x80, '\0');
    for (size_t character = 0; character < 0x80; ++character) {
        wide[character] = static_cast<wchar_t>(character);
        ascii[character] = static_cast<char>(character);
    }
    return WideToMultiByteText(wide, codePage) == ascii;
}

// One piece of UTF-8 text in `toPage` (a code page that keeps ASCII), through
// buffers the caller keeps from piece to piece.
void ConvertPiece(std::string_view piece, UINT toPage, std::wstring& wide, std::string& converted) {
    // UTF-8 never gives more UTF-16 units than it has bytes.
    wide.resize(piece.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, piece.data(), static_cast<int>(piece.size()),
                                          wide.data(), static_cast<int>(wide.size()));
    converted.resize(static_cast<size_t>(std::max(units, 0)) * kMostBytesPerUnit);
    const int bytes =
        units <= 0 ? 0
                   : WideCharToMultiByte(toPage, 0, wide.data(), units, converted.data(),
                                         static_cast<int>(converted.size()), nullptr, nullptr);
    converted.resize(static_cast<size_t>(std::max(bytes, 0)));
}

// Converts the UTF-8 text from `read` to the end of `text` to `toPage`, a code
// page that keeps ASCII, and writes it from `write` (at most `read`) on, in
// place: the ASCII runs move down, the pieces between them are converted. A
// piece that would overtake what is still to be read (none does for GBK)
// leaves the rest to a buffer of its own.
template <typename Buffer>
void ConvertUtf8Within(Buffer& text, size_t read, size_t write, UINT toPage) {
    const auto view = [&text] {
        return std::string_view(reinterpret_cast<const char*>(text.data()), text.size());
    };
    std::wstring wide;
    std::string piece;
    while (read < text.size()) {
        const size_t asciiEnd = AsciiRunEnd(view(), read);
        if (write != read) {
            std::memmove(text.data() + write, text.data() + read, asciiEnd - read);
        }
        write += asciiEnd - read;
        read = asciiEnd;
        if (read == text.size()) {
            break;
        }
        const size_t end = PieceEnd(view(), read, true);
        ConvertPiece(view().substr(read, end - read), toPage, wide, piece);
        if (piece.size() > end - write) {
            Buffer rest(text.begin() + static_cast<std::ptrdiff_t>(end), text.end());
            ConvertUtf8Within(rest, 0, 0, toPage);
            text.resize(write);
            text.insert(text.end(), piece.begin(), piece.end());
            text.insert(text.end(), rest.begin(), rest.end());
            return;
        }
        std::memcpy(text.data() + write, piece.data(), piece.size());
        write += piece.size();
        read = end;
    }
    text.resize(write);
}

template <typename Buffer>
void AppendFromWide(Buffer& converted, std::wstring_view wide, UINT toPage) {
    if (toPage == kUtf16CodePage) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(wide.data());
        converted.insert(converted.end(), bytes, bytes + wide.size() * 2);
        return;
    }
    const std::string text = WideToMultiByteText(wide, toPage);
    converted.insert(converted.end(), text.begin(), text.end());
}

template <typename Buffer>
void ConvertWithin(Buffer& text, const std::string& fromCharset, const std::string& toCharset) {
    const UINT fromPage = CodePageOfCharset(fromCharset);
    const UINT toPage = CodePageOfCharset(toCharset);
    if (fromPage == 0 || toPage == 0) {
        text.clear();
        return;
    }
    std::string_view source(reinterpret_cast<const char*>(text.data()), text.size());
    const std::string_view inputMark = ByteOrderMark(fromPage);
    if (!inputMark.empty() && source.substr(0, inputMark.size()) == inputMark) {
        source.remove_prefix(inputMark.size());
    }
    const std::string_view outputMark = ByteOrderMark(toPage);
    const size_t read = text.size() - source.size();
    if (fromPage == CP_UTF8 && outputMark.size() <= read && KeepsAscii(toPage)) {
        std::copy(outputMark.begin(), outputMark.end(), text.begin());
        ConvertUtf8Within(text, read, outputMark.size(), toPage);
        return;
    }
    Buffer converted(outputMark.begin(), outputMark.end());
    converted.reserve(outputMark.size() + source.size() * (toPage == kUtf16CodePage ? 2 : 1));
    if (fromPage == kUtf16CodePage) {
        AppendFromWide(
            converted,
            std::wstring_view(reinterpret_cast<const wchar_t*>(source.data()), source.size() / 2),
            toPage);
    } else {
        const bool pieces = fromPage == CP_UTF8;
        for (size_t start = 0; start < source.size();) {
            const size_t end = pieces ? PieceEnd(source, start, false) : source.size();
            AppendFromWide(converted,
                           MultiByteToWideText(source.substr(start, end - start), fromPage),
                           toPage);
            start = end;
        }
    }
    text = std::move(converted);
}

}  // namespace

void ConvertThroughCodePages(std::string& text, const std::string& fromCharset,
                             const std::string& toCharset) {
    ConvertWithin(text, fromCharset, toCharset);
}

void ConvertThroughCodePages(base::Bytes& data, const std::string& fromCharset,
                             const std::string& toCharset) {
    ConvertWithin(data, fromCharset, toCharset);
}

}  // namespace vendaxo::web
