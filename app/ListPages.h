#pragma once

namespace vendaxo::app {

// Each shows or hides its list view and refills it from the service's page.
void ListAllCoupons();
void ListSendRecords();
void OnShowUpgradeStatus();

void OnUpgradeListMenu();
void OnDeleteUpgradeTask();

}  // namespace vendaxo::app
