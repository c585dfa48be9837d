/*
 * Converts text and byte buffers between charsets. GBK and UTF-8 pass through UTF-16 by Windows
 * code pages. A buffer converted by charset name first goes through an Adodb.Stream object: it is
 * decoded as text in one charset and encoded back to bytes in the other. When the stream cannot be
 * created or a step fails, ConvertThroughCodePages does the work instead. A process-wide,
 * mutex-guarded set records the pairs the stream failed, so later calls for those pairs go
 * straight to the code-page path.
 */
#include "web/Charset.h"

#include <mlang.h>

#include <mutex>
#include <set>
#include <utility>

#include "base/Com.h"
#include "base/Text.h"
#include "web/CodePageConversion.h"
#include "web/ComAutomation.h"

namespace vendaxo::web {
namespace {

using com::AutomationObject;
using com::Variant;

constexpr UINT kGbkCodePage = 936;
constexpr char kDefaultFromCharset[] = "UTF-8";
constexpr char kDefaultToCharset[] = "GBK";
// MinGW's uuid library lacks this interface id.
constexpr IID kMultiLanguage2Id = {
    0xDCCFC164, 0x2B38, 0x11D2, {0xB7, 0xEC, 0x00, 0xC0, 0x4F, 0x8F, 0x5D, 0x9A}};
constexpr int kAdTypeBinary = 1;
constexpr int kAdTypeText = 2;

bool IsKeptByte(unsigned char byte) {
    return byte == '-' || byte == '.' || (byte >= '0' && byte <= '9') ||
           (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// A missing or non-positive `skip` keeps every byte, and a `skip` at or past the size gives an
// empty buffer; for example, 5 bytes with skip 2 leave the last 3.
Bytes Skipped(Bytes bytes, std::optional<long> skip) {
    if (!skip || *skip <= 0) {
        return bytes;
    }
    // The cast only runs once `*skip` is known to be positive.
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
    // The stream is written in binary, rewound and read as text in `fromCharset`. It is then
    // closed and reopened, so the text is written into a new stream in `toCharset`. That stream is
    // rewound and read as binary, and `skip` moves Position first, so the skipped bytes come from
    // the converted output.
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

// The charset pairs the stream has refused to convert. Its refusal does not
// change while the process runs, so later conversions of such a pair skip it.
class StreamRefusals {
public:
    // Each call takes the lock, so threads converting at once share one record.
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
    // Each unkept byte becomes three characters, which the reserve allows for; for example, byte
    // 0xB0 gives "%B0" (B0 from its two 4-bit halves) and a space gives "%20".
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

// Gives 0 both when MLang cannot be created and when it does not know the name.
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
    // A pair the stream already failed skips the stream and goes to the code-page path.
    if (!Refusals().Refused(fromCharset, toCharset)) {
        // A stream that cannot be created is not a refusal: the thread may lack COM.
        if (const AutomationObject stream = AutomationObject::Create("Adodb.Stream")) {
            if (std::optional<Bytes> converted =
                    ConvertThroughStream(stream, data, fromCharset, toCharset, skip)) {
                return std::move(*converted);
            }
            // Reached only when the stream was created but one of its steps failed.
            Refusals().Remember(fromCharset, toCharset);
        }
    }
    // The code-page path converts a copy and drops the skipped bytes afterwards, so `skip` counts
    // bytes of converted output on both paths.
    Bytes converted = data;
    ConvertThroughCodePages(converted, fromCharset, toCharset);
    return Skipped(std::move(converted), skip);
}

Bytes ConvertCharset(const Bytes& data, std::string* fromCharset, std::string* toCharset,
                     std::optional<long> skip) {
    // A null pointer or an empty name takes the default, and the names actually used are written
    // back through the non-null pointers.
    std::string from = fromCharset ? *fromCharset : std::string();
    std::string to = toCharset ? *toCharset : std::string();
    if (from.empty()) {
        from = kDefaultFromCharset;
    }
    if (to.empty()) {
        to = kDefaultToCharset;
    }
    if (fromCharset) {
        *fromCharset = from;
    }
    if (toCharset) {
        *toCharset = to;
    }
    // COM stays initialised until the return, because ConvertCharsetWithStream needs the caller to
    // hold it.
    const base::ComInitialization com;
    return ConvertCharsetWithStream(data, from, to, skip);
}

void ConvertCharsetInPlace(std::string& text) {
    const base::ComInitialization com;
    // Once the default pair has been refused, the page is converted in place with no copy;
    // otherwise it is copied into Bytes for the stream and assigned back.
    if (Refusals().Refused(kDefaultFromCharset, kDefaultToCharset)) {
        ConvertThroughCodePages(text, kDefaultFromCharset, kDefaultToCharset);
        return;
    }
    const Bytes converted = ConvertCharsetWithStream(Bytes(text.begin(), text.end()),
                                                     kDefaultFromCharset, kDefaultToCharset);
    text.assign(converted.begin(), converted.end());
}

}  // namespace vendaxo::web
