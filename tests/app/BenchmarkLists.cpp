/*
 * Fills a coupon service with `rows` identical coupons, send records and upgrade tasks, and
 * describes the three lists the refill benchmark reads them back through: each with its page,
 * button, list control, pattern, page URLs, whether it has a separator row, and how many rows a
 * refill should give.
 */
#include "tests/app/BenchmarkLists.h"

#include "app/ListPatterns.h"
#include "app/MainWindow.h"
#include "app/Settings.h"

namespace vendaxo::app::bench {

void SeedRows(service::CouponService& service, int rows) {
    service::Coupon coupon;
    coupon.name = "bench";
    service::ParseCivilTime("2015-01-01", coupon.start);
    service::ParseCivilTime("2099-12-31", coupon.end);
    coupon.faceValue = 10;
    coupon.threshold = 99;
    service::SendRecord record;
    record.activityName = u8"基准测试活动";
    record.state = u8"赠送成功";
    record.smsNote = u8"未发送短信";
    service::ParseCivilTime("2015-01-05 08:00:00", record.time);
    // Each pass adds one coupon, one send record and one upgrade task, so `rows` passes give
    // `rows` of each. The task is posted through Handle, the same route the HTTP bridge uses.
    for (int row = 0; row < rows; ++row) {
        service.AddCoupon(coupon);
        service.AddSendRecord(record);
        service.Handle({"POST", "/tb/member/UpgradeAdd.aspx", "", "tagid=12&min=1&max=2&amount=3"});
    }
}

std::vector<BenchmarkList> BenchmarkLists(int rows) {
    const Settings& settings = CurrentSettings();
    return {
        {"coupons",
         kAllCouponsPage,
         按钮28,
         超级列表框3,
         kCouponPattern,
         {settings.ValidCouponsUrl(), settings.ExpiredCouponsUrl()},
         true,
         rows + 1},
        {"send records",
         kSendRecordsPage,
         按钮26,
         超级列表框2,
         kSendRecordPattern,
         {settings.SendRecordsUrl()},
         false,
         rows},
        {"upgrade tasks",
         kUpgradeStatusPage,
         按钮23,
         超级列表框1,
         kUpgradeTaskPattern,
         {settings.UpgradeTasksUrl()},
         false,
         rows},
    };
}

}  // namespace vendaxo::app::bench
