/*
 * Maps the service's reply codes for coupon creation, sending and member upgrade to fixed
 * messages. Each kind goes through the same linear Lookup over its own static table with its own
 * fallback.
 */
#include "app/ReplyCodes.h"

#include <algorithm>
#include <iterator>

namespace vendaxo::app {
namespace {

// One table row; both strings are literals, so the rows last for the whole program.
struct ReplyMessage {
    const char* reply;
    const char* message;
};

// N is deduced from the table, so adding a row needs no count; the search is linear and the first
// row with an equal code wins.
template <std::size_t N>
std::string Lookup(const ReplyMessage (&table)[N], const char* fallback, const std::string& reply) {
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [&](const ReplyMessage& row) { return reply == row.reply; });
    // A code not in the table gets the fallback. This includes an empty reply and a padded one
    // such as "01" or "1 ". The chosen text is returned as a new std::string.
    return found == std::end(table) ? fallback : found->message;
}

const ReplyMessage kCouponReplies[] = {
    {"1", "创建优惠券成功！"},
    {"2", "创建失败，优惠券面额必须选择！"},
    {"3", "创建失败，生效时间或到期时间不能为空！"},
    {"4", "创建失败，生效时间或到期时间格式不正确！"},
    {"5", "创建失败，到期时间要大于生效时间！"},
    {"6", "创建失败，到期时间必须大于当前系统时间！"},
    {"7", "创建失败，到期时间不能大于6个月！"},
    {"8", "创建失败，总领用量不能为空！"},
    {"9", "创建失败，每人限领必须选择！"},
    {"10", "创建失败，使用条件必须选择！"},
    {"11", "创建失败，订单满元不能为空！"},
    {"12", "创建失败，订单满元必须是整数！"},
    {"13", "创建失败，订单满元必须是大于优惠券面额！"},
    {"14", "创建失败，优惠券名称不能超过10个字符！"},
};

// Codes run from 1 to 29 and then 99; any code between them gets the send fallback.
const ReplyMessage kSendReplies[] = {
    {"1", "发送成功，！稍后可千牛查看发送情况！"},
    {"2", "上次交易时间不能为空！"},
    {"3", "上次交易时间格式有误！！"},
    {"4", "交易量不能为空！"},
    {"5", "交易量必须是大于0的整数！"},
    {"6", "交易量区间必须从小到大！"},
    {"7", "交易额不能为空！"},
    {"8", "交易额必须是大于0的小数！"},
    {"9", "交易额区间必须从小到大！"},
    {"10", "关闭交易次数不能为空！"},
    {"11", "关闭交易次数必须是大于0的整数！"},
    {"12", "关闭交易次数区间必须从小到大！"},
    {"13", "营销活动名称不能为空！"},
    {"14", "营销活动名称应在150个字符以内！"},
    {"15", "预约发送时间不能为空！"},
    {"16", "预约发送时间格式有误！"},
    {"17", "必须选择计划发送时间！"},
    {"18", "营销短信内容不能为空！"},
    {"19", "优惠券面额必须选择！"},
    {"20", "优惠券赠送数量不能为空！"},
    {"21", "优惠券赠送数量必须是大于0的整数！"},
    {"22", "预约赠送优惠券时间不能为空！"},
    {"23", "预约赠送优惠券时间格式有误！"},
    {"24", "必须选择计划赠送优惠券时间！"},
    {"25", "请选择是否发送营销短信！"},
    {"26", "请选择是否发送二次营销短信！"},
    {"27", "二次营销短信计划发送时间不能为空！"},
    {"28", "二次营销短信计划发送时间格式有误！"},
    {"29", "二次营销短信内容不能为空！"},
    {"99", "短信余额不足，不能使用短信通知，请先进行充值！！！"},
};

const ReplyMessage kUpgradeReplies[] = {
    {"1", "会员升级任务添加成功！请过几分钟去淘宝会员管理系统查看修改的会员"},
    {"2", "交易额必须填写！"},
    {"3", "交易额只能是数字！"},
    {"4", "调整金额必须填写，且只能是数字！"},
};

}  // namespace

std::string CouponReplyMessage(const std::string& reply) {
    return Lookup(kCouponReplies, "创建失败，请重新检查后再提交！", reply);
}

std::string SendReplyMessage(const std::string& reply) {
    return Lookup(kSendReplies, "提交失败，请重新检查后再提交！", reply);
}

std::string UpgradeReplyMessage(const std::string& reply) {
    return Lookup(kUpgradeReplies, "添加任务失败，请重新检查或联系客服人员！", reply);
}

}  // namespace vendaxo::app
