/*
 * Turns OLE automation dates into texts: a log stamp in HTTP style, zero-padded parts, and styled
 * date or time texts. All three go through SYSTEMTIME; when no date is given, the current local
 * time is used.
 */
#include "web/DateTimeText.h"

#include <oleauto.h>

#include <cstdio>

namespace vendaxo::web {
namespace {

constexpr const char* kDayNames[] = {"Sun", "Mon", "Tue", "Wen", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr char kParameterError[] = "时间_到文本() 命令参数填写有误";

SYSTEMTIME ToSystemTime(DATE dateTime) {
    SYSTEMTIME time{};
    // A failed conversion leaves every field zero.
    VariantTimeToSystemTime(dateTime, &time);
    return time;
}

std::string Printed(const char* format, int a, int b = 0, int c = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, a, b, c);
    return buffer;
}

// Trailing zero parts are dropped: 14:00:00 adds "14时", but 14:00:09 keeps "0分" before "9秒".
std::string PlatformDateTimeText(const SYSTEMTIME& time) {
    std::string text = Printed("%d年%d月%d日", time.wYear, time.wMonth, time.wDay);
    if (time.wSecond != 0) {
        text += Printed("%d时%d分%d秒", time.wHour, time.wMinute, time.wSecond);
    } else if (time.wMinute != 0) {
        text += Printed("%d时%d分", time.wHour, time.wMinute);
    } else if (time.wHour != 0) {
        text += Printed("%d时", time.wHour);
    }
    return text;
}

DATE CurrentLocalDateTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    DATE dateTime = 0;
    SystemTimeToVariantTime(&now, &dateTime);
    return dateTime;
}

}  // namespace

std::string FormatHttpDate(DATE dateTime) {
    const SYSTEMTIME time = ToSystemTime(dateTime);
    char buffer[64];
    // The modulo keeps the index in range: month 1 gives (1+11)%12 = 0, January, and month 12
    // gives 11, December.
    std::snprintf(buffer, sizeof(buffer), "%s, %d-%s-%d %d:%d:%d GMT",
                  kDayNames[time.wDayOfWeek % 7], time.wDay, kMonthNames[(time.wMonth + 11) % 12],
                  time.wYear, time.wHour, time.wMinute, time.wSecond);
    return buffer;
}

DateTimeParts SplitDateTime(DATE dateTime) {
    const SYSTEMTIME time = ToSystemTime(dateTime);
    return {Printed("%d", time.wYear),     Printed("%02d", time.wMonth),
            Printed("%02d", time.wDay),    Printed("%02d", time.wHour),
            Printed("%02d", time.wMinute), Printed("%02d", time.wSecond)};
}

std::string 时间_到文本(std::optional<DATE> dateTime, int style, int kind) {
    // Out-of-range arguments give the error text instead of a date.
    if (style < 0 || style > 3 || kind < 0 || kind > 5) {
        return kParameterError;
    }
    const DATE value = dateTime ? *dateTime : CurrentLocalDateTime();
    if (style == 0 && kind == 0) {
        return PlatformDateTimeText(ToSystemTime(value));
    }
    const auto [Y, M, D, h, m, s] = SplitDateTime(value);
    // Style 0 writes units after the numbers; the others put separators between them.
    if (style == 0) {
        switch (kind) {
            case 1:
                return Y + "年" + M + "月" + D + "日";
            case 2:
                return M + "月" + D + "日";
            case 3:
                return h + "时" + m + "分" + s + "秒";
            case 4:
                return h + "时" + m + "分";
            default:
                return m + "分" + s + "秒";
        }
    }
    // Index 0 is never read here, since style 0 returned above. Style 3 joins bare digits, so
    // 2014-12-05 14:05:09 with kind 0 gives "20141205140509".
    static constexpr const char* kDateSeparator[] = {"", "-", "/", ""};
    static constexpr const char* kMiddleSeparator[] = {"", " ", " ", ""};
    static constexpr const char* kTimeSeparator[] = {"", ":", "/", ""};
    const std::string d = kDateSeparator[style];
    const std::string t = kTimeSeparator[style];
    switch (kind) {
        case 0:
            return Y + d + M + d + D + kMiddleSeparator[style] + h + t + m + t + s;
        case 1:
            return Y + d + M + d + D;
        case 2:
            return M + d + D;
        case 3:
            return h + t + m + t + s;
        case 4:
            return h + t + m;
        default:
            return m + t + s;
    }
}

}  // namespace vendaxo::web
