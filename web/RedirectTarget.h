#pragma once

// Where a redirect leads: the Location of a reply resolved against the address
// that gave it, and kept only when it stays with the same server.

#include <optional>
#include <string>
#include <string_view>

namespace vendaxo::web {

// The address `location` points to from `from`; nothing when it is empty, has
// another scheme than http or https, names a user, or leaves the host of `from`. The port
// must stay too, except where an http address moves up to https, which the
// request flags of an http request allow.
std::optional<std::string> RedirectTarget(std::string_view from, std::string_view location);

}  // namespace vendaxo::web
