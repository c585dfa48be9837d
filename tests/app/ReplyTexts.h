/*
 * Holds the expected texts as one flat constexpr array that tests walk row by row. A row with a
 * reply is matched against that exact reply, and the one row with nullptr in each form gives the
 * text for every reply that form does not list. The rows of a form sit together, and each of the
 * three forms has exactly one fallback row.
 */
#pragma once
// What the user reads in the logs for each reply code of the service, word for word:
// one table for the coupon form, the bulk send and the member upgrade. A row without a
// reply is the message of every other reply.

namespace vendaxo::app::test {

// Chooses which form's reply function a row is checked against, since the same code means
// different things in different forms.
enum class ReplyForm { Coupon, Send, Upgrade };

struct ReplyText {
    ReplyForm form;
    // Codes are plain text and are compared exactly, so "1", " 1" and "1\r\n" are three different
    // replies.
    const char* reply;  // nullptr: any other reply
    const char* message;
};

// Inline, so every file that includes the header shares one array. Coupon codes stop at 14, send
// codes at 29 and then 99, and upgrade codes at 4. So "15" falls to the coupon fallback, "5" to
// the upgrade fallback, and "30" or "98" to the send fallback.
inline constexpr ReplyText kReplyTexts[] = {
    {ReplyForm::Coupon, "1", "创建优惠券成功！"},
    {ReplyForm::Coupon, "2", "创建失败，优惠券面额必须选择！"},
    {ReplyForm::Coupon, "3", "创建失败，生效时间或到期时间不能为空！"},
    {ReplyForm::Coupon, "4", "创建失败，生效时间或到期时间格式不正确！"},
    {ReplyForm::Coupon, "5", "创建失败，到期时间要大于生效时间！"},
    {ReplyForm::Coupon, "6", "创建失败，到期时间必须大于当前系统时间！"},
    {ReplyForm::Coupon, "7", "创建失败，到期时间不能大于6个月！"},
    {ReplyForm::Coupon, "8", "创建失败，总领用量不能为空！"},
    {ReplyForm::Coupon, "9", "创建失败，每人限领必须选择！"},
    {ReplyForm::Coupon, "10", "创建失败，使用条件必须选择！"},
    {ReplyForm::Coupon, "11", "创建失败，订单满元不能为空！"},
    {ReplyForm::Coupon, "12", "创建失败，订单满元必须是整数！"},
    {ReplyForm::Coupon, "13", "创建失败，订单满元必须是大于优惠券面额！"},
    {ReplyForm::Coupon, "14", "创建失败，优惠券名称不能超过10个字符！"},
    {ReplyForm::Coupon, nullptr, "创建失败，请重新检查后再提交！"},

    {ReplyForm::Send, "1", "发送成功，！稍后可千牛查看发送情况！"},
    {ReplyForm::Send, "2", "上次交易时间不能为空！"},
    {ReplyForm::Send, "3", "上次交易时间格式有误！！"},
    {ReplyForm::Send, "4", "交易量不能为空！"},
    {ReplyForm::Send, "5", "交易量必须是大于0的整数！"},
    {ReplyForm::Send, "6", "交易量区间必须从小到大！"},
    {ReplyForm::Send, "7", "交易额不能为空！"},
    {ReplyForm::Send, "8", "交易额必须是大于0的小数！"},
    {ReplyForm::Send, "9", "交易额区间必须从小到大！"},
    {ReplyForm::Send, "10", "关闭交易次数不能为空！"},
    {ReplyForm::Send, "11", "关闭交易次数必须是大于0的整数！"},
    {ReplyForm::Send, "12", "关闭交易次数区间必须从小到大！"},
    {ReplyForm::Send, "13", "营销活动名称不能为空！"},
    {ReplyForm::Send, "14", "营销活动名称应在150个字符以内！"},
    {ReplyForm::Send, "15", "预约发送时间不能为空！"},
    {ReplyForm::Send, "16", "预约发送时间格式有误！"},
    {ReplyForm::Send, "17", "必须选择计划发送时间！"},
    {ReplyForm::Send, "18", "营销短信内容不能为空！"},
    {ReplyForm::Send, "19", "优惠券面额必须选择！"},
    {ReplyForm::Send, "20", "优惠券赠送数量不能为空！"},
    {ReplyForm::Send, "21", "优惠券赠送数量必须是大于0的整数！"},
    {ReplyForm::Send, "22", "预约赠送优惠券时间不能为空！"},
    {ReplyForm::Send, "23", "预约赠送优惠券时间格式有误！"},
    {ReplyForm::Send, "24", "必须选择计划赠送优惠券时间！"},
    {ReplyForm::Send, "25", "请选择是否发送营销短信！"},
    {ReplyForm::Send, "26", "请选择是否发送二次营销短信！"},
    {ReplyForm::Send, "27", "二次营销短信计划发送时间不能为空！"},
    {ReplyForm::Send, "28", "二次营销短信计划发送时间格式有误！"},
    {ReplyForm::Send, "29", "二次营销短信内容不能为空！"},
    {ReplyForm::Send, "99", "短信余额不足，不能使用短信通知，请先进行充值！！！"},
    {ReplyForm::Send, nullptr, "提交失败，请重新检查后再提交！"},

    {ReplyForm::Upgrade, "1", "会员升级任务添加成功！请过几分钟去淘宝会员管理系统查看修改的会员"},
    {ReplyForm::Upgrade, "2", "交易额必须填写！"},
    {ReplyForm::Upgrade, "3", "交易额只能是数字！"},
    {ReplyForm::Upgrade, "4", "调整金额必须填写，且只能是数字！"},
    {ReplyForm::Upgrade, nullptr, "添加任务失败，请重新检查或联系客服人员！"},
};

}  // namespace vendaxo::app::test
