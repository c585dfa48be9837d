#pragma once
#include <string>

namespace vendaxo::app {

// The upgrade form of the settings page as the service's request body.
std::string BuildUpgradeForm();

void OnUpgradeMembers();
// Posts the upgrade form; returns the message for the service's reply.
std::string UpgradeByTradeAmount();
void OnStartTagSplit();

}  // namespace vendaxo::app
