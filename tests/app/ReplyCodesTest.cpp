#include <gtest/gtest.h>

#include <string>

#include "app/ReplyCodes.h"
#include "tests/app/ReplyTexts.h"

namespace vendaxo::app {
namespace {

using test::kReplyTexts;
using test::ReplyForm;
using test::ReplyText;

std::string MessageFor(ReplyForm form, const std::string& reply) {
    switch (form) {
        case ReplyForm::Coupon:
            return CouponReplyMessage(reply);
        case ReplyForm::Send:
            return SendReplyMessage(reply);
        case ReplyForm::Upgrade:
            break;
    }
    return UpgradeReplyMessage(reply);
}

// Every row of every form; an "any other" row for replies that no form knows.
TEST(ReplyCodes, EveryCodeGivesItsTextAndAnyOtherReplyTheFallback) {
    for (const ReplyText& row : kReplyTexts) {
        if (row.reply) {
            EXPECT_EQ(MessageFor(row.form, row.reply), row.message) << row.reply;
            continue;
        }
        for (const char* other : {"", "0", "01", "1a", "30", "98", "100"}) {
            EXPECT_EQ(MessageFor(row.form, other), row.message) << "reply \"" << other << "\"";
        }
    }
}

TEST(ReplyCodes, RepliesAreComparedExactlyWithTheFormsOwnCodes) {
    struct Case {
        ReplyForm form;
        const char* reply;
        const char* message;
    };
    // The callers trim where their workflow does; the tables do not.
    const Case cases[] = {
        {ReplyForm::Coupon, " 1", "创建失败，请重新检查后再提交！"},
        {ReplyForm::Send, "1\r\n", "提交失败，请重新检查后再提交！"},
        {ReplyForm::Send, " 1", "提交失败，请重新检查后再提交！"},
        {ReplyForm::Upgrade, "1 ", "添加任务失败，请重新检查或联系客服人员！"},
        // Codes of the send table that the other forms do not know.
        {ReplyForm::Coupon, "15", "创建失败，请重新检查后再提交！"},
        {ReplyForm::Upgrade, "5", "添加任务失败，请重新检查或联系客服人员！"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageFor(c.form, c.reply), c.message) << "reply \"" << c.reply << "\"";
    }
}

}  // namespace
}  // namespace vendaxo::app
