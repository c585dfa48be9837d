#pragma once

#include <string>
#include <tuple>

namespace vendaxo::service {

// A local date and time as the service's forms write it.
struct CivilTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto Key() const { return std::tie(year, month, day, hour, minute, second); }
    bool operator<(const CivilTime& other) const { return Key() < other.Key(); }
    bool operator==(const CivilTime& other) const { return Key() == other.Key(); }
};

// Reads "Y-M-D" or "Y-M-D h:m:s" (numbers may be unpadded); false for anything
// else or a date that does not exist.
bool ParseCivilTime(const std::string& text, CivilTime& time);

// "YYYY-MM-DD" and "YYYY-MM-DD hh:mm:ss".
std::string FormatDate(const CivilTime& time);
std::string FormatDateTime(const CivilTime& time);

// The machine's local time.
CivilTime LocalNow();

}  // namespace vendaxo::service
