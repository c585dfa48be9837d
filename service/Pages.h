#pragma once

#include <string>
#include <vector>

#include "service/CouponService.h"

namespace vendaxo::service {

// The service's HTML pages, in UTF-8 with a charset mark. The row markup is
// what the program's list patterns read; user texts are HTML-escaped so they
// cannot break a row.
std::string TagsPage(const std::vector<MemberTag>& tags);
std::string CouponListPage(const std::vector<Coupon>& coupons, bool expired);
std::string SendRecordsPage(const std::vector<SendRecord>& records);
std::string UpgradeTasksPage(const std::vector<UpgradeTask>& tasks);
std::string SimplePage(const std::string& title, const std::string& content);

std::string HtmlEscape(const std::string& text);

}  // namespace vendaxo::service
