/*
 * Posts the upgrade form of the settings page to the service and turns the service's numeric reply
 * into a log message; OnUpgradeMembers logs what UpgradeByTradeAmount returns.
 */
#include "app/MemberUpgrade.h"

#include <algorithm>
#include <cstdint>

#include "app/ControlValues.h"
#include "app/Logs.h"
#include "app/MainWindow.h"
#include "app/ReplyCodes.h"
#include "app/ServiceRequests.h"
#include "app/Settings.h"
#include "app/WindowRequests.h"
#include "forms/Text.h"
#include "web/Charset.h"

namespace vendaxo::app {
namespace {

std::string EncodedText(std::uint32_t control) {
    return web::UrlEncode(ControlText(control), true, true);
}

}  // namespace

std::string BuildUpgradeForm() {
    // The tag id is the selected item data of 组合框3 as text and goes in unencoded; the three edit
    // box texts are URL-encoded.
    return "tagid=" + SelectedItemDataText(组合框3) + "&min=" + EncodedText(编辑框_交易额小) +
           "&max=" + EncodedText(编辑框_交易额大) + "&amount=" + EncodedText(编辑框_调整金额);
}

void OnUpgradeMembers() {
    AppendLog(UpgradeByTradeAmount());
}

std::string UpgradeByTradeAmount() {
    const web::Bytes reply =
        RequestBytes(CurrentSettings().UpgradeAddUrl(), ServicePost(BuildUpgradeForm()));
    // The reply counts up to its first zero byte.
    const auto end = std::find(reply.begin(), reply.end(), 0);
    const std::string text(reply.begin(), end);
    // The text is converted from UTF-8 to GBK and trimmed because the reply table matches codes
    // exactly, so a reply of "1" followed by a line break still finds code 1.
    return UpgradeReplyMessage(forms::TrimWhiteSpace(web::Utf8ToGbk(text)));
}

void OnStartTagSplit() {
    AppendLog("");
}

}  // namespace vendaxo::app
