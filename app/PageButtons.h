#pragma once
#include "app/MainWindowTemplate.h"

namespace vendaxo::app {

// A page button: shows that page of 选择夹1.
void ShowPage(int page);
// A link button: loads its page into the sub-account browser box.
void OpenLink(LinkTarget target);
// The pages the browser boxes open on when the window is built.
void OpenBrowserStartPages();
void OnShowInstructions();
void OnSendNowClicked();
void OnScheduledSendClicked();

}  // namespace vendaxo::app
