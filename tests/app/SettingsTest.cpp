/*
 * Checks ReadSettings against process environment variables: the defaults with nothing set,
 * overrides and the addresses derived from them, and how the timeout and reply limit are parsed.
 * Each test sets variables and then calls ReadSettings afresh, so the values are taken at that
 * call. TearDown deletes all six variables, so no test leaves a value behind for the next one in
 * the same process.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "app/Settings.h"

namespace vendaxo::app {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const char* name :
             {"VENDAXO_SERVICE_URL", "VENDAXO_CLIENT_ID", "VENDAXO_SITE_URL", "VENDAXO_CONTACT",
              "VENDAXO_REQUEST_TIMEOUT", "VENDAXO_REPLY_LIMIT"}) {
            // A null value deletes the variable. All six are cleared even when a test set none of
            // them, so a test that fails early still leaves nothing set.
            SetEnvironmentVariableA(name, nullptr);
        }
    }
};

// With nothing set, the site and shop addresses and the redirect inside the authorization page all
// follow the local service address.
TEST_F(SettingsTest, DefaultsPointAtTheLocalService) {
    const Settings settings = ReadSettings();
    EXPECT_EQ(settings.MemberTagsUrl(), "http://127.0.0.1:8710/tb/member/Tags.aspx");
    EXPECT_EQ(settings.siteUrl, "http://127.0.0.1:8710/");
    EXPECT_EQ(settings.shopUrl, "http://127.0.0.1:8710/shop");
    EXPECT_EQ(settings.contact, "10000");
    EXPECT_EQ(settings.AuthorizationPageUrl(),
              "https://oauth.taobao.com/authorize?response_type=code&client_id=12345678&"
              "redirect_uri=http://127.0.0.1:8710/Login.aspx&state=1&view=web");
}

TEST_F(SettingsTest, EnvironmentOverridesAndDerivedAddressesFollow) {
    // The trailing slashes are stripped, as the serviceUrl check shows, and derived addresses then
    // join with a single slash.
    SetEnvironmentVariableA("VENDAXO_SERVICE_URL", "http://127.0.0.1:9000//");
    SetEnvironmentVariableA("VENDAXO_CLIENT_ID", "777");
    SetEnvironmentVariableA("VENDAXO_CONTACT", "");
    const Settings settings = ReadSettings();
    EXPECT_EQ(settings.serviceUrl, "http://127.0.0.1:9000");
    EXPECT_EQ(settings.ValidCouponsUrl(), "http://127.0.0.1:9000/tb/coupon/List.aspx?state=valid");
    EXPECT_EQ(settings.siteUrl, "http://127.0.0.1:9000/");
    EXPECT_NE(settings.AuthorizationPageUrl().find("client_id=777&"), std::string::npos);
    // An empty variable counts as not set.
    EXPECT_EQ(settings.contact, "10000");
}

// Only whole seconds from 1 to 86400 are taken, times 1000, so "86400" gives 86,400,000 ms. Zero,
// 86401, negatives, fractions, suffixes and numbers too long all give 30000.
TEST_F(SettingsTest, RequestTimeoutIsWholeSecondsWithThirtyForAnythingElse) {
    const struct {
        const char* text;  // null: not set
        DWORD timeoutMs;
    } cases[] = {
        {nullptr, 30000}, {"", 30000},         {"0", 30000},           {"5", 5000},
        {"120", 120000},  {"86400", 86400000}, {"86401", 30000},       {"-1", 30000},
        {"1.5", 30000},   {"10s", 30000},      {"99999999999", 30000},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same variable, and the first case's null deletes it.
        SetEnvironmentVariableA("VENDAXO_REQUEST_TIMEOUT", c.text);
        EXPECT_EQ(ReadSettings().requestTimeoutMs, c.timeoutMs) << (c.text ? c.text : "(not set)");
    }
}

// Only whole counts from 1 to 1024 are taken, as mebibytes. "1" gives 1,048,576 bytes and "1025"
// falls back to 32 MiB.
TEST_F(SettingsTest, ReplyLimitIsWholeMebibytesWithThirtyTwoForAnythingElse) {
    constexpr size_t kMiB = 1u << 20;
    const struct {
        const char* text;  // null: not set
        size_t limit;
    } cases[] = {
        {nullptr, 32 * kMiB}, {"", 32 * kMiB},       {"0", 32 * kMiB},    {"1", kMiB},
        {"64", 64 * kMiB},    {"1024", 1024 * kMiB}, {"1025", 32 * kMiB}, {"-1", 32 * kMiB},
        {"0.5", 32 * kMiB},   {"8M", 32 * kMiB},
    };
    for (const auto& c : cases) {
        SetEnvironmentVariableA("VENDAXO_REPLY_LIMIT", c.text);
        // The streamed text names the failing case, with "(not set)" for null.
        EXPECT_EQ(ReadSettings().replyBodyLimit, c.limit) << (c.text ? c.text : "(not set)");
    }
}

}  // namespace
}  // namespace vendaxo::app
