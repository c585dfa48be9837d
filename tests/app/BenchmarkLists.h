#pragma once
// The three lists the refill benchmark fills, and the service rows behind
// their pages.
#include <cstdint>
#include <string>
#include <vector>

#include "service/CouponService.h"

namespace vendaxo::app::bench {

struct BenchmarkList {
    const char* name;
    int page;
    std::uint32_t button;
    std::uint32_t list;
    const char* pattern;
    std::vector<std::string> pageUrls;
    // The coupon list puts a caption-only row between its two pages.
    bool separatorRow;
    int expectedRows;
};

// `rows` coupons, send records and upgrade tasks.
void SeedRows(service::CouponService& service, int rows);

// The lists as the loaded program reads them, for a service seeded with `rows`.
std::vector<BenchmarkList> BenchmarkLists(int rows);

}  // namespace vendaxo::app::bench
