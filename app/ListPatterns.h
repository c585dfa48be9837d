#pragma once
// The patterns the list pages are read with, one match per row.

namespace vendaxo::app {

// Coupons, five groups.
inline constexpr char kCouponPattern[] =
    R"(<td>(.*?)</td>.*?<td>(.*?)</td>.*?<td>(.*?)</td>.*?\D+(\d+)\D+(\d+))";
// Send records, six groups.
inline constexpr char kSendRecordPattern[] =
    R"(40px;">(.*?)</td><td><span style="color:green.*?">(.*?)</span></td><td>(\d+)</td><td>(\d+)<br/><span class="tips">(.*?)</span></td><td style="font-size:13px;">(.*?)</td><td style=")";
// Upgrade tasks, eight groups; the last two are the task's ids.
inline constexpr char kUpgradeTaskPattern[] =
    R"(align="center"><td>(.*?)</td><td>(.*?)</td><td>(.*?)</td><td>(.*?)</td>.*?px;">(.*?)</td><td>(.*?)</td><td><a href="javascript\D+\d+\D+(\d+)\D+(\d+))";

}  // namespace vendaxo::app
