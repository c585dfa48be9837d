#include "web/Charset.h"

#include <mlang.h>

#include <mutex>
#include <set>
#include <utility>

#include "base/Com.h"
#include "base/Text.h"
#include "web/ComAutomation.h"

namespace vendaxo::web {
namespace {

using com::AutomationObject;
using com::Variant;

constexpr UINT kGbkCodePage = 936;
// MinGW's uuid library lacks this interface id.
constexpr IID kMultiLanguage2Id = {
    0xDCCFC164, 0x2B38, 0x11D2, {0xB7, 0xEC, 0x00, 0xC0, 0x4F, 0x8F, 0x5D, 0x9A}};
constexpr UINT kUtf16CodePage = 1200;
constexpr int kAdTypeBinary = 1;
constexpr int kAdTypeText = 2;

bool IsKeptByte(unsigned char byte) {
    return byte == '-' || byte == '.' || (byte >= '0' && byte <= '9') ||
           (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

Bytes Skipped(Bytes bytes, std::optional<long> skip) {
    if (!skip || *skip <= 0) {
        return bytes;
    }
    if (static_cast<size_t>(*skip) >= bytes.size()) {
        return {};
    }
    bytes.erase(bytes.begin(), bytes.begin() + *skip);
    return bytes;
}

// The stream's own steps in order; nothing when any of them fails, and no step
// runs after a failed one.
std::optional<Bytes> ConvertThroughStream(const AutomationObject& stream, const Bytes& data,
                                          const std::string& fromCharset,
                                          const std::string& toCharset, std::optional<long> skip) {
    Variant text;
    Variant bytes;
    const bool converted =
        SUCCEEDED(stream.Set("Type", Variant::FromInt(kAdTypeBinary))) &&
        SUCCEEDED(stream.Call("Open", nullptr)) &&
        SUCCEEDED(stream.Call("Write", nullptr, {Variant::FromBytes(data)})) &&
        SUCCEEDED(stream.Set("Position", Variant::FromInt(0))) &&
        SUCCEEDED(stream.Set("Type", Variant::FromInt(kAdTypeText))) &&
        SUCCEEDED(stream.Set("Charset", Variant::FromText(fromCharset))) &&
        SUCCEEDED(stream.Call("ReadText", &text)) && SUCCEEDED(stream.Call("Close", nullptr)) &&
        SUCCEEDED(stream.Call("Open", nullptr)) &&
        SUCCEEDED(stream.Set("Charset", Variant::FromText(toCharset))) &&
        SUCCEEDED(stream.Call("WriteText", nullptr, {text})) &&
        SUCCEEDED(stream.Set("Position", Variant::FromInt(0))) &&
        SUCCEEDED(stream.Set("Type", Variant::FromInt(kAdTypeBinary))) &&
        (!skip || SUCCEEDED(stream.Set("Position", Variant::FromInt(static_cast<int>(*skip))))) &&
        SUCCEEDED(stream.Call("Read", &bytes));
    if (!converted) {
        return std::nullopt;
    }
    return bytes.AsBytes();
}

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

// UTF-8 text goes through UTF-16 a piece at a time, so that a page never needs
// a UTF-16 copy of the whole of itself. A piece ends just after an ASCII byte,
// which no UTF-8 sequence, valid or not, runs across.
constexpr size_t kUtf8PieceSize = 64 * 1024;

size_t PieceEnd(std::string_view text, size_t start, UINT codePage) {
    if (codePage != CP_UTF8 || text.size() - start <= kUtf8PieceSize) {
        return text.size();
    }
    const auto isAscii = [&text](size_t end) {
        return static_cast<unsigned char>(text[end - 1]) < 0x80;
    };
    for (size_t end = start + kUtf8PieceSize; end > start; --end) {
        if (isAscii(end)) {
            return end;
        }
    }
    for (size_t end = start + kUtf8PieceSize + 1; end < text.size(); ++end) {
        if (isAscii(end)) {
            return end;
        }
    }
    return text.size();
}

void AppendFromWide(Bytes& converted, std::wstring_view wide, UINT toPage) {
    if (toPage == kUtf16CodePage) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(wide.data());
        converted.insert(converted.end(), bytes, bytes + wide.size() * 2);
        return;
    }
    const std::string text = WideToMultiByteText(wide, toPage);
    converted.insert(converted.end(), text.begin(), text.end());
}

// The same conversion with the code pages that MLang gives for the names.
Bytes ConvertThroughCodePages(const Bytes& data, const std::string& fromCharset,
                              const std::string& toCharset, std::optional<long> skip) {
    const UINT fromPage = CodePageOfCharset(fromCharset);
    const UINT toPage = CodePageOfCharset(toCharset);
    if (fromPage == 0 || toPage == 0) {
        return {};
    }
    std::string_view source(reinterpret_cast<const char*>(data.data()), data.size());
    const std::string_view inputMark = ByteOrderMark(fromPage);
    if (!inputMark.empty() && source.substr(0, inputMark.size()) == inputMark) {
        source.remove_prefix(inputMark.size());
    }
    const std::string_view outputMark = ByteOrderMark(toPage);
    Bytes converted(outputMark.begin(), outputMark.end());
    // Room for the usual case (UTF-8 to GBK never grows); other pairs grow as needed.
    converted.reserve(outputMark.size() + source.size() * (toPage == kUtf16CodePage ? 2 : 1));
    if (fromPage == kUtf16CodePage) {
        AppendFromWide(
            converted,
            std::wstring_view(reinterpret_cast<const wchar_t*>(source.data()), source.size() / 2),
            toPage);
    } else {
        for (size_t start = 0; start < source.size();) {
            const size_t end = PieceEnd(source, start, fromPage);
            AppendFromWide(converted,
                           MultiByteToWideText(source.substr(start, end - start), fromPage),
                           toPage);
            start = end;
        }
    }
    return Skipped(std::move(converted), skip);
}

// The charset pairs the stream has refused to convert. Its refusal does not
// change while the process runs, so later conversions of such a pair skip it.
class StreamRefusals {
public:
    bool Refused(const std::string& fromCharset, const std::string& toCharset) {
        const std::lock_guard<std::mutex> lock(mutex_);
        return pairs_.count({fromCharset, toCharset}) != 0;
    }
    void Remember(const std::string& fromCharset, const std::string& toCharset) {
        const std::lock_guard<std::mutex> lock(mutex_);
        pairs_.insert({fromCharset, toCharset});
    }

private:
    std::mutex mutex_;
    std::set<std::pair<std::string, std::string>> pairs_;
};

StreamRefusals& Refusals() {
    static StreamRefusals refusals;
    return refusals;
}

}  // namespace

std::string UrlEncode(std::string_view text, bool keepSafe, bool utf8) {
    const std::string bytes = utf8 ? GbkToUtf8(text) : std::string(text);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (keepSafe && IsKeptByte(byte)) {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[byte >> 4]);
            encoded.push_back(kHex[byte & 0x0F]);
        }
    }
    return encoded;
}

std::string GbkToUtf8(std::string_view text) {
    return WideToMultiByteText(MultiByteToWideText(text, kGbkCodePage), CP_UTF8);
}

std::string Utf8ToGbk(std::string_view text) {
    return WideToMultiByteText(MultiByteToWideText(text, CP_UTF8), kGbkCodePage);
}

UINT CodePageOfCharset(const std::string& charset) {
    base::ComPtr<IMultiLanguage2> multiLanguage;
    if (FAILED(CoCreateInstance(CLSID_CMultiLanguage, nullptr, CLSCTX_INPROC_SERVER,
                                kMultiLanguage2Id, multiLanguage.receiveVoid()))) {
        return 0;
    }
    base::Bstr name(charset);
    MIMECSETINFO info{};
    if (FAILED(multiLanguage->GetCharsetInfo(name.get(), &info))) {
        return 0;
    }
    return info.uiInternetEncoding;
}

Bytes ConvertCharsetWithStream(const Bytes& data, const std::string& fromCharset,
                               const std::string& toCharset, std::optional<long> skip) {
    if (!Refusals().Refused(fromCharset, toCharset)) {
        // A stream that cannot be created is not a refusal: the thread may lack COM.
        if (const AutomationObject stream = AutomationObject::Create("Adodb.Stream")) {
            if (std::optional<Bytes> converted =
                    ConvertThroughStream(stream, data, fromCharset, toCharset, skip)) {
                return std::move(*converted);
            }
            Refusals().Remember(fromCharset, toCharset);
        }
    }
    return ConvertThroughCodePages(data, fromCharset, toCharset, skip);
}

Bytes ConvertCharset(const Bytes& data, std::string* fromCharset, std::string* toCharset,
                     std::optional<long> skip) {
    std::string from = fromCharset ? *fromCharset : std::string();
    std::string to = toCharset ? *toCharset : std::string();
    if (from.empty()) {
        from = "UTF-8";
    }
    if (to.empty()) {
        to = "GBK";
    }
    if (fromCharset) {
        *fromCharset = from;
    }
    if (toCharset) {
        *toCharset = to;
    }
    const base::ComInitialization com;
    return ConvertCharsetWithStream(data, from, to, skip);
}

}  // namespace vendaxo::web
