#include "app/Settings.h"

#include <windows.h>

#include <vector>

#include "web/HttpRequest.h"

namespace vendaxo::app {
namespace {

std::string Environment(const char* name, const std::string& fallback) {
    const DWORD size = GetEnvironmentVariableA(name, nullptr, 0);
    if (size == 0) {
        return fallback;
    }
    std::vector<char> value(size);
    const DWORD length = GetEnvironmentVariableA(name, value.data(), size);
    if (length == 0 || length >= size) {
        return fallback;
    }
    return std::string(value.data(), length);
}

// Whole seconds up to a day; 0, an empty or a malformed text is the request
// routine's default.
DWORD TimeoutMsFromSeconds(const std::string& text) {
    constexpr DWORD kLongestSeconds = 24 * 60 * 60;
    DWORD seconds = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return web::kDefaultRequestTimeoutMs;
        }
        seconds = seconds * 10 + static_cast<DWORD>(c - '0');
        if (seconds > kLongestSeconds) {
            return web::kDefaultRequestTimeoutMs;
        }
    }
    return seconds == 0 ? web::kDefaultRequestTimeoutMs : seconds * 1000;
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
    settings.siteUrl = Environment("VENDAXO_SITE_URL", settings.serviceUrl + "/");
    settings.shopUrl = Environment("VENDAXO_SHOP_URL", settings.serviceUrl + "/shop");
    settings.contact = Environment("VENDAXO_CONTACT", "10000");
    settings.requestTimeoutMs = TimeoutMsFromSeconds(Environment("VENDAXO_REQUEST_TIMEOUT", ""));
    return settings;
}

const Settings& CurrentSettings() {
    static const Settings settings = ReadSettings();
    return settings;
}

}  // namespace vendaxo::app
