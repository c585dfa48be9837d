/*
 * These functions convert between texts, integers and OLE date-times. TextToInteger clamps the
 * 64-bit result of TextToInt64 into the 32-bit range. TextToDateTime trims the text, then reads
 * numbers and separators with one position that only moves forward, checks the ranges of the
 * fields, and has OLE Automation convert the date and convert it back to refuse impossible days.
 */
#include "forms/Text.h"

#include <windows.h>
#include <oleauto.h>

#include <cstdlib>
#include <limits>

namespace vendaxo::forms {
namespace {

// Reads an unsigned decimal number at `position`; false when no digit stands there.
bool ReadNumber(const std::string& text, size_t& position, int& value) {
    const size_t start = position;
    value = 0;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9' &&
           position - start < 4) {
        value = value * 10 + (text[position] - '0');
        ++position;
    }
    return position > start;
}

bool ReadSeparator(const std::string& text, size_t& position, const char* accepted) {
    // `accepted` is a set of characters; the end of the text counts as no separator.
    if (position < text.size() && std::string(accepted).find(text[position]) != std::string::npos) {
        ++position;
        return true;
    }
    return false;
}

}  // namespace

std::string IntegerToText(std::int64_t value) {
    return std::to_string(value);
}

std::int64_t TextToInt64(const std::string& text) {
    // strtoll stops at the first non-digit and saturates at the limits.
    return std::strtoll(text.c_str(), nullptr, 10);
}

std::int32_t TextToInteger(const std::string& text) {
    const std::int64_t value = TextToInt64(text);
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // For example, "3000000000" gives 2147483647.
    return static_cast<std::int32_t>(value < kMin ? kMin : value > kMax ? kMax : value);
}

double TextToDateTime(const std::string& text) {
    const std::string trimmed = TrimWhiteSpace(text);
    size_t position = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(trimmed, position, year) || !ReadSeparator(trimmed, position, "-/") ||
        !ReadNumber(trimmed, position, month) || !ReadSeparator(trimmed, position, "-/") ||
        !ReadNumber(trimmed, position, day)) {
        return 0;
    }
    // The time is optional and is introduced by exactly one space.
    if (ReadSeparator(trimmed, position, " ")) {
        if (!ReadNumber(trimmed, position, hour) || !ReadSeparator(trimmed, position, ":") ||
            !ReadNumber(trimmed, position, minute)) {
            return 0;
        }
        // Seconds are optional, but a second colon with no digits after it fails.
        if (ReadSeparator(trimmed, position, ":") && !ReadNumber(trimmed, position, second)) {
            return 0;
        }
    }
    // The whole text must be used, so "2015-1-2x" gives 0.
    if (position != trimmed.size() || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 ||
        minute > 59 || second > 59) {
        return 0;
    }
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    double date = 0;
    // Refuses days a month does not have, such as 2015-02-30.
    if (!SystemTimeToVariantTime(&time, &date)) {
        return 0;
    }
    SYSTEMTIME check{};
    // A date that comes back with another day, as a 30 February carried into March would, gives 0.
    if (!VariantTimeToSystemTime(date, &check) || check.wDay != time.wDay) {
        return 0;
    }
    return date;
}

std::string TrimWhiteSpace(const std::string& text) {
    constexpr char kWhiteSpace[] = " \t\r\n";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(kWhiteSpace);
    // For example, "  ab \n" gives "ab".
    return text.substr(first, last - first + 1);
}

}  // namespace vendaxo::forms
