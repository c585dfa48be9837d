#pragma once
#include <string>

namespace vendaxo::app {

// The coupon form of the send page as the url-encoded body the service expects.
std::string BuildCouponForm();

// Posts the coupon form and logs the service's verdict.
void OnCreateCoupon();

}  // namespace vendaxo::app
