/*
 * Builds the service's HTML pages as UTF-8 strings. Each list page turns its records into table
 * rows or select options. User texts are escaped with HtmlEscape, numbers come from
 * std::to_string, and times come from FormatDate or FormatDateTime. Document then wraps the rows
 * with the doctype, the charset meta and an escaped title. It inserts the body as given, so
 * everything put into the body must already be escaped or generated.
 */
#include "service/Pages.h"

namespace vendaxo::service {
namespace {

std::string Document(const std::string& title, const std::string& body) {
    return u8"<!DOCTYPE html>\n<html><head><meta http-equiv=\"Content-Type\" "
           u8"content=\"text/html; charset=utf-8\"><title>" +
           HtmlEscape(title) + "</title></head>\n<body>\n" + body + "</body></html>\n";
}

// Cell does not escape, so callers pass numbers, fixed text or HtmlEscape output.
std::string Cell(const std::string& content) {
    return "<td>" + content + "</td>";
}

}  // namespace

std::string HtmlEscape(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Only "<", ">", "&" and the double quote become entities. Bytes 0x80 and above pass
        // through unchanged, so multi-byte UTF-8 characters stay intact.
        switch (c) {
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '&':
                escaped += "&amp;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default: {
                // A control character, the zero byte above all, would cut or
                // break the page: it shows as a space.
                const auto byte = static_cast<unsigned char>(c);
                escaped += byte < 0x20 || byte == 0x7F ? ' ' : c;
            }
        }
    }
    return escaped;
}

std::string TagsPage(const std::vector<MemberTag>& tags) {
    std::string options = "<select name=\"tag\">\n";
    for (const MemberTag& tag : tags) {
        // The option value packs id and member count: id 7 with 120 members gives value="7,120".
        options += "<option value=\"" + std::to_string(tag.id) + "," +
                   std::to_string(tag.memberCount) + "\">" + HtmlEscape(tag.name) + "</option>\n";
    }
    options += "</select>\n";
    return Document(u8"会员标签", options);
}

std::string CouponListPage(const std::vector<Coupon>& coupons, bool expired) {
    std::string rows = "<table>\n";
    for (const Coupon& coupon : coupons) {
        // A threshold of 0 or less shows the fixed no-condition text instead of an amount.
        const std::string condition = coupon.threshold > 0
                                          ? u8"满" + std::to_string(coupon.threshold) + u8"元可用"
                                          : std::string(u8"不限");
        rows += "<tr>" + Cell(std::to_string(coupon.faceValue)) + Cell(FormatDate(coupon.end)) +
                Cell(condition) +
                Cell(u8"好评送 " + std::to_string(coupon.givenForReviews) + u8" 张") +
                Cell(u8"手动送 " + std::to_string(coupon.givenByHand) + u8" 张") + "</tr>\n";
    }
    rows += "</table>\n";
    return Document(expired ? u8"已过期的优惠券" : u8"未过期的优惠券", rows);
}

std::string SendRecordsPage(const std::vector<SendRecord>& records) {
    std::string rows = "<table>\n";
    for (const SendRecord& record : records) {
        rows += "<tr><td style=\"width:40px;\">" + HtmlEscape(record.activityName) +
                "</td><td><span style=\"color:green;\">" + HtmlEscape(record.state) +
                "</span></td><td>" + std::to_string(record.targetMembers) + "</td><td>" +
                std::to_string(record.smsCount) + "<br/><span class=\"tips\">" +
                HtmlEscape(record.smsNote) + "</span></td><td style=\"font-size:13px;\">" +
                FormatDateTime(record.time) + "</td><td style=\"\">-</td></tr>\n";
    }
    rows += "</table>\n";
    return Document(u8"优惠券发送记录", rows);
}

std::string UpgradeTasksPage(const std::vector<UpgradeTask>& tasks) {
    std::string rows = "<table>\n";
    for (const UpgradeTask& task : tasks) {
        rows += "<tr align=\"center\">" + Cell(HtmlEscape(task.tagName)) +
                Cell(HtmlEscape(task.amountRange)) + Cell(HtmlEscape(task.adjustment)) +
                Cell(HtmlEscape(task.state)) + "<td style=\"width:80px;\">" +
                HtmlEscape(task.progress) + "</td>" + Cell(FormatDateTime(task.time)) +
                "<td><a href=\"javascript:removeTask(1," + std::to_string(task.id) + "," +
                std::to_string(task.tagId) + u8")\">删除</a></td></tr>\n";
    }
    rows += "</table>\n";
    return Document(u8"会员升级任务", rows);
}

std::string SimplePage(const std::string& title, const std::string& content) {
    // The title is escaped here for the heading and again, separately, in Document for the title
    // element. The content is escaped as well.
    return Document(title,
                    "<h1>" + HtmlEscape(title) + "</h1>\n<p>" + HtmlEscape(content) + "</p>\n");
}

}  // namespace vendaxo::service
