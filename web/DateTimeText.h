#pragma once

// Date-time values (OLE automation dates, local time) as texts.

#include <windows.h>

#include <oaidl.h>

#include <array>
#include <optional>
#include <string>

namespace vendaxo::web {

// Year, then month, day, hour, minute and second padded to two digits.
using DateTimeParts = std::array<std::string, 6>;

// "Fri, 5-Dec-2014 14:5:9 GMT": the log time stamp, numbers unpadded.
std::string FormatHttpDate(DATE dateTime);

// A date-time, a date or a time in one of four styles (0 Chinese units, 1 dash
// and colon, 2 slash, 3 digits only); `kind` 0-5 picks the parts. Without a
// value the current local time is used.
std::string 时间_到文本(std::optional<DATE> dateTime = std::nullopt, int style = 0, int kind = 0);

DateTimeParts SplitDateTime(DATE dateTime);

}  // namespace vendaxo::web
