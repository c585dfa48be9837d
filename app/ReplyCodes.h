#pragma once

#include <string>

namespace vendaxo::app {

// The service answers each form with a numeric code; each table maps the codes
// it knows to their fixed messages and anything else to its fallback. The reply
// is compared exactly: callers trim it first where the workflow does.
std::string CouponReplyMessage(const std::string& reply);
std::string SendReplyMessage(const std::string& reply);
std::string UpgradeReplyMessage(const std::string& reply);

}  // namespace vendaxo::app
