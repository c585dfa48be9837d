/*
 * Handles the page and link buttons, the browser boxes' start pages, the instructions file and the
 * two send-time check boxes; every address comes from CurrentSettings, and links load into
 * 超文本浏览框3.
 */
#include "app/PageButtons.h"

#include <windows.h>

#include <string>

#include "app/ControlValues.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/SkinSteps.h"
#include "app/TabPages.h"
#include "forms/Controls.h"
#include "forms/Properties.h"
#include "forms/SystemCommands.h"

namespace vendaxo::app {
namespace {

std::string AddressOf(LinkTarget target) {
    const Settings& settings = CurrentSettings();
    switch (target) {
        case LinkTarget::SignInPage:
            return settings.loginUrl;
        case LinkTarget::AuthorizationPage:
            return settings.AuthorizationPageUrl();
        case LinkTarget::CouponCreationPage:
            return settings.CouponCreatePageUrl();
        case LinkTarget::ShopPage:
            return settings.shopUrl;
        case LinkTarget::WebSite:
            break;
    }
    // WebSite and any value outside the listed targets both reach this line and get the site
    // address.
    return settings.siteUrl;
}

void SetChecked(std::uint32_t checkBox, bool checked) {
    forms::SetProperty(Ctl(checkBox), forms::kChecked, checked ? 1 : 0);
}

void ShowScheduledTime(bool visible) {
    forms::SetProperty(Ctl(日期框1), forms::kVisible, visible ? 1 : 0);
}

}  // namespace

void ShowPage(int page) {
    WriteCurrentPage(page);
    // A navigation item writes the page without this step; only the page-button path clears the
    // bar's mark.
    ClearNavigationSelection();
}

void OpenLink(LinkTarget target) {
    forms::NavigateBrowser(Ctl(超文本浏览框3), AddressOf(target));
}

void OpenBrowserStartPages() {
    const Settings& settings = CurrentSettings();
    forms::NavigateBrowser(Ctl(超文本浏览框3), settings.loginUrl);
    forms::NavigateBrowser(Ctl(超文本浏览框1), settings.siteUrl);
    forms::NavigateBrowser(Ctl(超文本浏览框4), settings.siteUrl);
}

void OnShowInstructions() {
    // The file name is relative, so it is looked up in the run directory, which is passed as the
    // working directory.
    forms::ShellOpen("使用说明.txt", "open", "", forms::RunDirectory(), SW_SHOWNORMAL);
}

// 选择框1 and 选择框2 stay an exclusive pair; the scheduled time shows with 选择框2.
void OnSendNowClicked() {
    const bool now = IsChecked(选择框1);
    SetChecked(选择框2, !now);
    // For example, unchecking 选择框1 checks 选择框2 and shows 日期框1; checking it again unchecks 选择框2 and
    // hides the date.
    ShowScheduledTime(!now);
}

void OnScheduledSendClicked() {
    const bool scheduled = IsChecked(选择框2);
    SetChecked(选择框1, !scheduled);
    ShowScheduledTime(scheduled);
}

}  // namespace vendaxo::app
