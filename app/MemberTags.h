#pragma once

namespace vendaxo::app {

// Fill 组合框1 (send page) and 组合框3 (upgrade form) from the member-tag page.
void OnRefreshMemberTags();
void OnRefreshUpgradeTags();

}  // namespace vendaxo::app
