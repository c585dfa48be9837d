#include <gtest/gtest.h>

#include <string>

#include "app/ReplyCodes.h"

namespace vendaxo::app {
namespace {

struct ReplyCase {
    std::string reply;
    std::string message;
};

TEST(ReplyCodes, Coupon) {
    const ReplyCase cases[] = {
        {"1", "创建优惠券成功！"},
        {"7", "创建失败，到期时间不能大于6个月！"},
        {"14", "创建失败，优惠券名称不能超过10个字符！"},
        {"01", "创建失败，请重新检查后再提交！"},
        {"1a", "创建失败，请重新检查后再提交！"},
        {"15", "创建失败，请重新检查后再提交！"},
        {"", "创建失败，请重新检查后再提交！"},
    };
    for (const ReplyCase& c : cases) {
        EXPECT_EQ(CouponReplyMessage(c.reply), c.message) << c.reply;
    }
}

TEST(ReplyCodes, SendComparesUntrimmed) {
    const ReplyCase cases[] = {
        {"1", "发送成功，！稍后可千牛查看发送情况！"},
        {"13", "营销活动名称不能为空！"},
        {"29", "二次营销短信内容不能为空！"},
        {"99", "短信余额不足，不能使用短信通知，请先进行充值！！！"},
        {"1\r\n", "提交失败，请重新检查后再提交！"},
        {" 1", "提交失败，请重新检查后再提交！"},
        {"30", "提交失败，请重新检查后再提交！"},
        {"", "提交失败，请重新检查后再提交！"},
    };
    for (const ReplyCase& c : cases) {
        EXPECT_EQ(SendReplyMessage(c.reply), c.message) << c.reply;
    }
}

TEST(ReplyCodes, Upgrade) {
    const ReplyCase cases[] = {
        {"1", "会员升级任务添加成功！请过几分钟去淘宝会员管理系统查看修改的会员"},
        {"4", "调整金额必须填写，且只能是数字！"},
        {"5", "添加任务失败，请重新检查或联系客服人员！"},
        {"", "添加任务失败，请重新检查或联系客服人员！"},
    };
    for (const ReplyCase& c : cases) {
        EXPECT_EQ(UpgradeReplyMessage(c.reply), c.message) << c.reply;
    }
}

}  // namespace
}  // namespace vendaxo::app
