#include "app/MainWindowHandlers.h"

#include <functional>

#include "app/BulkSend.h"
#include "app/CouponCreation.h"
#include "app/ListPages.h"
#include "app/MainWindowCreation.h"
#include "app/MemberTags.h"
#include "app/MemberUpgrade.h"
#include "app/PageButtons.h"
#include "app/WindowRequests.h"

namespace vendaxo::app {
namespace {

// The handler, left out while a request of the window waits: a workflow never
// starts inside another.
template <typename... Arguments>
std::function<void(Arguments...)> UnlessRequestWaits(void (*handler)(Arguments...)) {
    return [handler](Arguments... arguments) {
        if (!WindowRequestWaiting()) {
            handler(arguments...);
        }
    };
}

}  // namespace

resources::MainWindowHandlers MainWindowHandlers() {
    resources::MainWindowHandlers handlers;
    handlers.onMainWindowCreated = [] {
        // The browser boxes' start pages belong to the template; the layer
        // leaves them to the program.
        OpenBrowserStartPages();
        OnMainWindowCreated();
    };
    handlers.showPage = UnlessRequestWaits(ShowPage);
    handlers.openLink = UnlessRequestWaits(OpenLink);
    handlers.onShowInstructions = UnlessRequestWaits(OnShowInstructions);
    handlers.onSendNowClicked = UnlessRequestWaits(OnSendNowClicked);
    handlers.onScheduledSendClicked = UnlessRequestWaits(OnScheduledSendClicked);
    handlers.onRefreshMemberTags = UnlessRequestWaits(OnRefreshMemberTags);
    handlers.onRefreshUpgradeTags = UnlessRequestWaits(OnRefreshUpgradeTags);
    handlers.onCreateCoupon = UnlessRequestWaits(OnCreateCoupon);
    handlers.onStartSending = UnlessRequestWaits(OnStartSending);
    handlers.onStopSending = UnlessRequestWaits(OnStopSending);
    handlers.listAllCoupons = UnlessRequestWaits(ListAllCoupons);
    handlers.listSendRecords = UnlessRequestWaits(ListSendRecords);
    handlers.onShowUpgradeStatus = UnlessRequestWaits(OnShowUpgradeStatus);
    handlers.onUpgradeListMenu = UnlessRequestWaits(OnUpgradeListMenu);
    handlers.onDeleteUpgradeTask = UnlessRequestWaits(OnDeleteUpgradeTask);
    handlers.onUpgradeMembers = UnlessRequestWaits(OnUpgradeMembers);
    handlers.onStartTagSplit = UnlessRequestWaits(OnStartTagSplit);
    return handlers;
}

}  // namespace vendaxo::app
