/*
 * Builds the coupon-creation body from the send page's left panel, posts it to the service, then
 * logs the message the trimmed reply maps to. The face value comes from one radio group, the
 * spending threshold from another, and two date fields give the validity span.
 */
#include "app/CouponCreation.h"

#include <cstdint>
#include <utility>

#include "app/ControlValues.h"
#include "app/Logs.h"
#include "app/MainWindow.h"
#include "app/ReplyCodes.h"
#include "app/ServiceRequests.h"
#include "app/Settings.h"
#include "app/WindowRequests.h"
#include "forms/Text.h"
#include "web/Charset.h"
#include "web/DateTimeText.h"
#include "web/TextRules.h"

namespace vendaxo::app {
namespace {

const std::pair<std::uint32_t, const char*> kFaceValues[] = {
    {单选框1, "3"},  {单选框2, "5"},  {单选框3, "10"},
    {单选框4, "20"}, {单选框5, "50"}, {单选框6, "100"},
};

}  // namespace

std::string BuildCouponForm() {
    std::string faceValue;
    // All six radios are read and the last checked one wins; with none checked, coupontype goes
    // out empty.
    for (const auto& [radio, value] : kFaceValues) {
        if (IsChecked(radio)) {
            faceValue = value;
        }
    }
    std::string threshold;
    // With neither threshold radio checked, no iswhole field is sent.
    if (IsChecked(单选框7)) {
        threshold = "&iswhole=0";
    }
    if (IsChecked(单选框8)) {
        // Encoded like the name: a pasted amount carries no further fields with it.
        threshold = "&iswhole=1&num=" + web::UrlEncode(ControlText(编辑框5), true, true);
    }
    std::string start = web::时间_到文本(DateTimeOf(日期框2), 1, 0);
    // Only spaces and colons are escaped in the start text; the end text, made with last argument
    // 1, is sent as it comes.
    start = web::ReplaceInText(web::ReplaceInText(start, " ", "+"), ":", "%3A");
    const std::string end = web::时间_到文本(DateTimeOf(日期框3), 1, 1);

    return "cname=" + web::UrlEncode(ControlText(编辑框_优惠卷名称), true, true) +
           "&coupontype=" + faceValue + "&stime=" + start + "&etime=" + end + threshold;
}

void OnCreateCoupon() {
    const std::string reply =
        RequestText(CurrentSettings().CouponAddUrl(), ServicePost(BuildCouponForm()));
    AppendLog(CouponReplyMessage(forms::TrimWhiteSpace(reply)));
}

}  // namespace vendaxo::app
