/*
 * Reads the program's settings from VENDAXO_* environment variables, falling back to built-in
 * values, and keeps one copy per process behind CurrentSettings. ReadSettings fills the addresses
 * first and then the two numeric limits.
 */
#include "app/Settings.h"

#include <windows.h>

#include <vector>

#include "web/HttpRequest.h"

namespace vendaxo::app {
namespace {

std::string Environment(const char* name, const std::string& fallback) {
    // With no buffer the call returns the size needed including the terminator, or 0 when the
    // variable is unset, which takes the fallback.
    const DWORD size = GetEnvironmentVariableA(name, nullptr, 0);
    if (size == 0) {
        return fallback;
    }
    std::vector<char> value(size);
    const DWORD length = GetEnvironmentVariableA(name, value.data(), size);
    // An empty value gives length 0, and a value that grew between the two calls gives a length
    // not smaller than the buffer; both take the fallback.
    if (length == 0 || length >= size) {
        return fallback;
    }
    return std::string(value.data(), length);
}

// A whole number from 1 to `largest`; 0 for an empty, malformed or larger text.
DWORD WholeNumber(const std::string& text, DWORD largest) {
    DWORD number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return 0;
        }
        number = number * 10 + static_cast<DWORD>(c - '0');
        // Checking after each digit keeps the multiply from overflowing, because number never
        // exceeds largest before it. With a day's limit, "90000" passes 86400 and gives 0.
        if (number > largest) {
            return 0;
        }
    }
    return number;
}

// Whole seconds up to a day; 0, an empty or a malformed text is the request
// routine's default.
DWORD TimeoutMsFromSeconds(const std::string& text) {
    const DWORD seconds = WholeNumber(text, 24 * 60 * 60);
    return seconds == 0 ? web::kDefaultRequestTimeoutMs : seconds * 1000;
}

// Whole MiB up to 1 GiB; 0, an empty or a malformed text is the request
// routine's default.
size_t ReplyLimitFromMebibytes(const std::string& text) {
    const DWORD mebibytes = WholeNumber(text, web::kMostReplyBodyLimit >> 20);
    // The count is widened to size_t before the shift; "8" gives 8 << 20 = 8388608 bytes.
    return mebibytes == 0 ? web::kDefaultReplyBodyLimit : size_t{mebibytes} << 20;
}

std::string WithoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    return url;
}

}  // namespace

std::string Settings::AuthorizationPageUrl() const {
    return authorizeUrl + "?response_type=code&client_id=" + clientId +
           "&redirect_uri=" + ServiceLoginUrl() + "&state=1&view=web";
}

Settings ReadSettings() {
    Settings settings;
    settings.serviceUrl =
        WithoutTrailingSlashes(Environment("VENDAXO_SERVICE_URL", "http://127.0.0.1:8710"));
    settings.loginUrl =
        Environment("VENDAXO_LOGIN_URL", "https://login.taobao.com/member/login.jhtml");
    settings.authorizeUrl =
        Environment("VENDAXO_AUTHORIZE_URL", "https://oauth.taobao.com/authorize");
    settings.clientId = Environment("VENDAXO_CLIENT_ID", "12345678");
    // serviceUrl is read first, so these defaults use it with its trailing slashes already
    // removed.
    settings.siteUrl = Environment("VENDAXO_SITE_URL", settings.serviceUrl + "/");
    settings.shopUrl = Environment("VENDAXO_SHOP_URL", settings.serviceUrl + "/shop");
    settings.contact = Environment("VENDAXO_CONTACT", "10000");
    settings.requestTimeoutMs = TimeoutMsFromSeconds(Environment("VENDAXO_REQUEST_TIMEOUT", ""));
    settings.replyBodyLimit = ReplyLimitFromMebibytes(Environment("VENDAXO_REPLY_LIMIT", ""));
    return settings;
}

const Settings& CurrentSettings() {
    // Built once on the first call; later environment changes are seen only through ReadSettings.
    static const Settings settings = ReadSettings();
    return settings;
}

}  // namespace vendaxo::app
