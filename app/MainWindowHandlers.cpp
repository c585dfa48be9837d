#include "app/MainWindowHandlers.h"

#include "app/BulkSend.h"
#include "app/CouponCreation.h"
#include "app/ListPages.h"
#include "app/MainWindowCreation.h"
#include "app/MemberTags.h"
#include "app/MemberUpgrade.h"
#include "app/PageButtons.h"

namespace vendaxo::app {

TemplateHandlers MainWindowHandlers() {
    TemplateHandlers handlers;
    handlers.onMainWindowCreated = [] {
        // The browser boxes' start pages belong to the template; the layer
        // leaves them to the program.
        OpenBrowserStartPages();
        OnMainWindowCreated();
    };
    handlers.showPage = ShowPage;
    handlers.openLink = OpenLink;
    handlers.onShowInstructions = OnShowInstructions;
    handlers.onSendNowClicked = OnSendNowClicked;
    handlers.onScheduledSendClicked = OnScheduledSendClicked;
    handlers.onRefreshMemberTags = OnRefreshMemberTags;
    handlers.onRefreshUpgradeTags = OnRefreshUpgradeTags;
    handlers.onCreateCoupon = OnCreateCoupon;
    handlers.onStartSending = OnStartSending;
    handlers.onStopSending = OnStopSending;
    handlers.listAllCoupons = ListAllCoupons;
    handlers.listSendRecords = ListSendRecords;
    handlers.onShowUpgradeStatus = OnShowUpgradeStatus;
    handlers.onUpgradeListMenu = OnUpgradeListMenu;
    handlers.onDeleteUpgradeTask = OnDeleteUpgradeTask;
    handlers.onUpgradeMembers = OnUpgradeMembers;
    handlers.onStartTagSplit = OnStartTagSplit;
    return handlers;
}

}  // namespace vendaxo::app
