#include "app/MemberTags.h"

#include <cstdint>

#include "app/Logs.h"
#include "app/MainWindow.h"
#include "app/ServiceRequests.h"
#include "app/Settings.h"
#include "app/WindowRequests.h"
#include "forms/Controls.h"
#include "forms/Program.h"
#include "forms/Properties.h"
#include "forms/Text.h"
#include "web/CharacterReferences.h"
#include "web/RegexObject.h"

namespace vendaxo::app {
namespace {

constexpr char kTagPattern[] = R"(<option value="(\d+),.*?">(.*?)</option>)";

// Both tag lists are rebuilt the same way from the same page.
void RefreshTagList(std::uint32_t combo) {
    web::RegexObject regex;
    AppendLog("会员标签更新开始...");
    // Paint the start line before the request.
    forms::ProcessPendingEvents();
    const std::string page = RequestText(CurrentSettings().MemberTagsUrl(), ServiceGet());
    regex.Create(kTagPattern, page);
    forms::ComboClear(Ctl(combo));
    for (int match = 1; match <= regex.MatchCount(); ++match) {
        // The id is read as a 64-bit number; its low 32 bits are the item data.
        const auto id =
            static_cast<std::uint32_t>(forms::TextToInt64(regex.SubMatchText(match, 1)));
        // The pattern reads the page's HTML; the list shows the tag's name as text.
        forms::ComboAddItem(Ctl(combo),
                            web::DecodeCharacterReferences(regex.SubMatchText(match, 2)), id);
    }
    forms::SetProperty(Ctl(combo), forms::kComboSelection, 0);
    AppendLog("会员标签更新完毕...");
}

}  // namespace

void OnRefreshMemberTags() {
    RefreshTagList(组合框1);
}

void OnRefreshUpgradeTags() {
    RefreshTagList(组合框3);
}

}  // namespace vendaxo::app
