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

// A workflow that talks to the service: it starts only when no other runs, and
// nothing else starts while it runs, its request's wait included.
forms::EventHandler AsWorkflow(void (*workflow)()) {
    return [workflow] {
        if (!WorkflowRunning()) {
            const WorkflowScope running;
            workflow();
        }
    };
}

// Any other handler: left out while a workflow runs.
template <typename... Arguments>
std::function<void(Arguments...)> UnlessWorkflowRuns(void (*handler)(Arguments...)) {
    return [handler](Arguments... arguments) {
        if (!WorkflowRunning()) {
            handler(arguments...);
        }
    };
}

}  // namespace

TemplateHandlers MainWindowHandlers() {
    TemplateHandlers handlers;
    handlers.onMainWindowCreated = [] {
        // The browser boxes' start pages belong to the template; the layer
        // leaves them to the program.
        OpenBrowserStartPages();
        OnMainWindowCreated();
    };
    handlers.showPage = UnlessWorkflowRuns(ShowPage);
    handlers.openLink = UnlessWorkflowRuns(OpenLink);
    handlers.onShowInstructions = UnlessWorkflowRuns(OnShowInstructions);
    handlers.onSendNowClicked = UnlessWorkflowRuns(OnSendNowClicked);
    handlers.onScheduledSendClicked = UnlessWorkflowRuns(OnScheduledSendClicked);
    handlers.onRefreshMemberTags = AsWorkflow(OnRefreshMemberTags);
    handlers.onRefreshUpgradeTags = AsWorkflow(OnRefreshUpgradeTags);
    handlers.onCreateCoupon = AsWorkflow(OnCreateCoupon);
    handlers.onStartSending = UnlessWorkflowRuns(OnStartSending);
    handlers.onStopSending = UnlessWorkflowRuns(OnStopSending);
    handlers.listAllCoupons = AsWorkflow(ListAllCoupons);
    handlers.listSendRecords = AsWorkflow(ListSendRecords);
    handlers.onShowUpgradeStatus = AsWorkflow(OnShowUpgradeStatus);
    handlers.onUpgradeListMenu = UnlessWorkflowRuns(OnUpgradeListMenu);
    handlers.onDeleteUpgradeTask = AsWorkflow(OnDeleteUpgradeTask);
    handlers.onUpgradeMembers = AsWorkflow(OnUpgradeMembers);
    handlers.onStartTagSplit = UnlessWorkflowRuns(OnStartTagSplit);
    return handlers;
}

}  // namespace vendaxo::app
