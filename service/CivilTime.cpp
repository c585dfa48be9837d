/*
 * Reads, checks and writes the local date-times of the service's forms and reads the machine
 * clock. ParseCivilTime reads the date, then an optional time, and accepts the text only when both
 * parts use up the whole string and the result passes IsValid. The caller's value is written only
 * on success, so a failed parse leaves it unchanged.
 */
#include "service/CivilTime.h"

#include <windows.h>

#include <cstdio>

namespace vendaxo::service {
namespace {

bool IsLeapYear(int year) {
    // Gregorian rule: a year divisible by 100 is a leap year only when it is also divisible by
    // 400.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Only valid for months 1 to 12; IsValid checks the month before it calls this, so kDays is
    // never indexed out of range.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValid(const CivilTime& t) {
    // A second of 60 is refused, and the day is checked against the real month length, so a 29
    // February passes only in a leap year.
    return t.year >= 1900 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
           t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

}  // namespace

bool ParseCivilTime(const std::string& text, CivilTime& time) {
    CivilTime parsed;
    int consumed = 0;
    // %n stores how many characters the date took; %4d and %2d read at most four and two digits,
    // so a five-digit year fails the match.
    const int dateFields = std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &parsed.year, &parsed.month,
                                       &parsed.day, &consumed);
    if (dateFields != 3) {
        return false;
    }
    // The time part is read only when characters are left after the date; a bare date keeps
    // 00:00:00.
    if (static_cast<std::size_t>(consumed) != text.size()) {
        int timeConsumed = 0;
        const char* rest = text.c_str() + consumed;
        if (std::sscanf(rest, " %2d:%2d:%2d%n", &parsed.hour, &parsed.minute, &parsed.second,
                        &timeConsumed) != 3 ||
            static_cast<std::size_t>(consumed + timeConsumed) != text.size()) {
            return false;
        }
    }
    if (!IsValid(parsed)) {
        return false;
    }
    time = parsed;
    return true;
}

std::string FormatDate(const CivilTime& time) {
    char text[16];
    // Sixteen bytes hold "YYYY-MM-DD" and its terminator for any year IsValid allows.
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d", time.year, time.month, time.day);
    return text;
}

std::string FormatDateTime(const CivilTime& time) {
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    return text;
}

CivilTime LocalNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    // The SYSTEMTIME WORD fields widen to int in declaration order, from year to second.
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace vendaxo::service
