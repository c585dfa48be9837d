#pragma once

// Cookie lists: name=value items joined by "; ".

#include <string>
#include <string_view>

#include "web/TextRules.h"

namespace vendaxo::web {

// Merges `newCookies` over `oldCookies` (new items first and winning by name,
// "=deleted" items dropped, repeats removed). Both variables lose their spaces;
// `oldCookies` receives the merged list, which is also returned.
std::string MergeCookies(std::string& oldCookies, std::string& newCookies);

// The trimmed part of a name=value item before its first "=".
std::string CookieName(std::string_view item);

// Whether an item of `items` has the name `name` (case-sensitive).
bool HasCookieName(const TextList& items, std::string_view name);

}  // namespace vendaxo::web
