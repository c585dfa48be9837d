#include "app/Settings.h"

#include <windows.h>

#include <vector>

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
    return settings;
}

const Settings& CurrentSettings() {
    static const Settings settings = ReadSettings();
    return settings;
}

}  // namespace vendaxo::app
