#pragma once
// The main window as a template for the window layer: every control with its
// id, place, size, text, state and list columns, and the event bindings to the
// application's handlers.
#include <functional>
#include <string>

#include "forms/Template.h"

namespace vendaxo::app {

// The pages the link buttons load into the sub-account browser box.
enum class LinkTarget {
    SignInPage,
    AuthorizationPage,
    CouponCreationPage,
    ShopPage,
    WebSite,
};

// The application's handlers, one per event the template binds.
struct TemplateHandlers {
    forms::EventHandler onMainWindowCreated;
    std::function<void(int page)> showPage;
    std::function<void(LinkTarget target)> openLink;
    forms::EventHandler onShowInstructions;
    forms::EventHandler onSendNowClicked;
    forms::EventHandler onScheduledSendClicked;
    forms::EventHandler onRefreshMemberTags;
    forms::EventHandler onRefreshUpgradeTags;
    forms::EventHandler onCreateCoupon;
    forms::EventHandler onStartSending;
    forms::EventHandler onStopSending;
    forms::EventHandler listAllCoupons;
    forms::EventHandler listSendRecords;
    forms::EventHandler onShowUpgradeStatus;
    forms::EventHandler onUpgradeListMenu;
    forms::EventHandler onDeleteUpgradeTask;
    forms::EventHandler onUpgradeMembers;
    forms::EventHandler onStartTagSplit;
};

// `contact` is the maker's contact number of the caption and the home page.
forms::WindowTemplate MakeMainWindowTemplate(const TemplateHandlers& handlers,
                                             const std::string& contact);

}  // namespace vendaxo::app
