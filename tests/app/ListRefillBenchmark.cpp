// Times the refill of each of the three lists from pages of 5,000 rows made by
// the local service, and prints rows per second.
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/MainWindow.h"
#include "app/StartProgram.h"
#include "forms/Controls.h"
#include "forms/Program.h"
#include "forms/Testing.h"
#include "service/HttpBridge.h"

namespace {

using namespace vendaxo;
using namespace vendaxo::app;

constexpr int kRows = 5000;

void Seed(service::CouponService& service) {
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
    for (int row = 0; row < kRows; ++row) {
        service.AddCoupon(coupon);
        service.AddSendRecord(record);
        service.Handle({"POST", "/tb/member/UpgradeAdd.aspx", "", "tagid=12&min=1&max=2&amount=3"});
    }
}

// Clicks the list's button (show and refill) and reports the time it took.
void TimeRefill(const char* name, std::uint32_t button, std::uint32_t list, int expectedRows) {
    const LARGE_INTEGER frequency = [] {
        LARGE_INTEGER value;
        QueryPerformanceFrequency(&value);
        return value;
    }();
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    SendMessageA(forms::ControlHandle(Ctl(button)), BM_CLICK, 0, 0);
    QueryPerformanceCounter(&end);
    const double seconds = static_cast<double>(end.QuadPart - start.QuadPart) /
                           static_cast<double>(frequency.QuadPart);
    const int rows = forms::ListRowCount(Ctl(list));
    std::printf("%-14s %5d rows (expected %d) in %7.3f s: %8.0f rows/s\n", name, rows, expectedRows,
                seconds, rows / seconds);
}

}  // namespace

int main() {
    service::LocalCouponServer server;
    Seed(server.service());
    SetEnvironmentVariableA("VENDAXO_SERVICE_URL", server.BaseUrl().c_str());
    forms::testing::DisableBrowserControls();
    if (!LoadMainProgram()) {
        std::printf("the main window did not load\n");
        return 1;
    }
    for (int round = 1; round <= 2; ++round) {
        std::printf("round %d (%s the list)\n", round, round == 1 ? "showing" : "hiding");
        TimeRefill("coupons", 按钮28, 超级列表框3, kRows + 1);
        TimeRefill("send records", 按钮26, 超级列表框2, kRows);
        TimeRefill("upgrade tasks", 按钮23, 超级列表框1, kRows);
    }
    return 0;
}
