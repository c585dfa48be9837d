/*
 * Merges cookie lists: new items go first and win by name, old ones fill in, "=deleted" items are
 * dropped, and repeats are removed.
 */
#include "web/Cookies.h"

namespace vendaxo::web {
namespace {

constexpr std::string_view kDeletedMark = "=deleted";

bool EndsWithDeletedMark(const std::string& item) {
    return item.size() >= kDeletedMark.size() &&
           item.compare(item.size() - kDeletedMark.size(), kDeletedMark.size(), kDeletedMark) == 0;
}

}  // namespace

std::string MergeCookies(std::string& oldCookies, std::string& newCookies) {
    oldCookies = RemoveAllSpaces(oldCookies);
    newCookies = RemoveAllSpaces(newCookies);
    // Old items are checked against the growing list, so of two old items with one name, the first
    // is kept.
    TextList merged = SplitText(newCookies, ";");
    for (std::string& item : SplitText(oldCookies, ";")) {
        if (!HasCookieName(merged, CookieName(item))) {
            merged.push_back(std::move(item));
        }
    }
    TextList live;
    for (std::string& item : merged) {
        // Dropping comes after merging, so a new "x=deleted" still shadows an old x and removes
        // both. Example: old "a=1; b=2", new "b=3; c=deleted" gives "b=3; a=1".
        if (!EndsWithDeletedMark(item)) {
            live.push_back(std::move(item));
        }
    }
    oldCookies = RemoveDuplicateItems(JoinText(live, "; "), "; ");
    return oldCookies;
}

std::string CookieName(std::string_view item) {
    const int equals = FindInText(item, "=");
    return TrimSpaces(equals == -1 ? item : item.substr(0, static_cast<size_t>(equals - 1)));
}

bool HasCookieName(const TextList& items, std::string_view name) {
    for (const std::string& item : items) {
        if (CookieName(item) == name) {
            return true;
        }
    }
    return false;
}

}  // namespace vendaxo::web
