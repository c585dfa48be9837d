#pragma once

#include <windows.h>

#include <string>

namespace vendaxo::app {

// The addresses and the contact number the program uses, read once from the
// environment (VENDAXO_*) with compiled-in defaults; nothing is ever written.
struct Settings {
    std::string serviceUrl;    // the coupon service, without a trailing slash
    std::string loginUrl;      // the sign-in page
    std::string authorizeUrl;  // the authorisation endpoint
    std::string clientId;      // the service's application key
    std::string siteUrl;       // the maker's web site
    std::string shopUrl;       // the maker's shop page
    std::string contact;       // the maker's contact number
    // How long connecting, sending or waiting for more of a reply may take
    // before a request fails (VENDAXO_REQUEST_TIMEOUT, in seconds); a whole
    // request may take four times as long.
    DWORD requestTimeoutMs = 0;
    // The largest reply body a request takes (VENDAXO_REPLY_LIMIT, in MiB).
    size_t replyBodyLimit = 0;

    // The service's endpoints and pages.
    std::string MemberTagsUrl() const { return serviceUrl + "/tb/member/Tags.aspx"; }
    std::string CouponAddUrl() const { return serviceUrl + "/tb/coupon/CouponAdd.aspx"; }
    std::string CouponCreatePageUrl() const { return serviceUrl + "/tb/coupon/CouponCreate.aspx"; }
    std::string ValidCouponsUrl() const { return serviceUrl + "/tb/coupon/List.aspx?state=valid"; }
    std::string ExpiredCouponsUrl() const {
        return serviceUrl + "/tb/coupon/List.aspx?state=expired";
    }
    std::string SendUrl() const { return serviceUrl + "/tb/send/Send.aspx"; }
    std::string SendRecordsUrl() const { return serviceUrl + "/tb/send/Records.aspx"; }
    std::string UpgradeTasksUrl() const { return serviceUrl + "/tb/member/UpgradeTasks.aspx"; }
    std::string UpgradeAddUrl() const { return serviceUrl + "/tb/member/UpgradeAdd.aspx"; }
    std::string UpgradeDeleteUrl() const { return serviceUrl + "/tb/member/UpgradeDelete.aspx"; }
    std::string ServiceLoginUrl() const { return serviceUrl + "/Login.aspx"; }

    // The authorisation page; the return address goes in unencoded, as the
    // authorisation endpoint expects it.
    std::string AuthorizationPageUrl() const;
};

// The settings of this process, read from the environment on first use.
const Settings& CurrentSettings();

// Reads the settings from the environment now (tests change it between reads).
Settings ReadSettings();

}  // namespace vendaxo::app
