// Refills each of the three lists from pages of 5,000 rows made by the local
// service and prints where the time goes: the request and the body read (timed
// inside the refill's own WinINet calls), the charset conversion, the regular
// expression and the row texts (the same pages taken apart again, step by
// step), and the list view (the messages the refill sends it, with what they
// set off). Each round also puts the same rows into a plain list view under a
// plain parent window, the floor, and holds the refill's cost beyond its HTTP
// requests against it. Then each list is refilled with 100,000 rows, into an
// empty list and into one that holds as many, in fresh processes that also
// watch the memory (LargeRefillStage).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "app/StartProgram.h"
#include "forms/Controls.h"
#include "forms/ListView.h"
#include "forms/Program.h"
#include "forms/Properties.h"
#include "forms/Testing.h"
#include "forms/Text.h"
#include "service/HttpBridge.h"
#include "tests/app/BenchmarkLists.h"
#include "tests/app/LargeRefillStage.h"
#include "tests/app/PlainListFloor.h"
#include "tests/app/RefillStageClock.h"
#include "web/Charset.h"
#include "web/HttpRequest.h"
#include "web/RegexObject.h"

namespace {

using namespace vendaxo;
using namespace vendaxo::app;
using vendaxo::app::bench::MillisecondsSince;
using vendaxo::app::bench::TicksNow;

constexpr int kRows = 5000;
// Rounds per list; each refills the list twice (showing it, then hiding it, or
// the other way round), takes the same pages apart and fills the floor once.
constexpr int kRounds = 8;
constexpr double kParseGoalRowsPerSecond = 50000;
constexpr double kBeyondHttpGoal = 1.8;

using ListCase = bench::BenchmarkList;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Medians {
    std::vector<double> values;
    void Add(double value) { values.push_back(value); }
    double Value() const { return Median(values); }
};

// The steps of a refill after its request, over the same pages: conversion,
// regular expression, and row texts (every group of every match, and the row
// number).
struct ParseTimes {
    double conversionMs = 0;
    double regexMs = 0;
    double rowTextsMs = 0;
    forms::ListRows rows;
};

ParseTimes TakePagesApart(const ListCase& list) {
    ParseTimes times;
    for (size_t page = 0; page < list.pageUrls.size(); ++page) {
        if (page == 1 && list.separatorRow) {
            times.rows.push_back({forms::IntegerToText(static_cast<int>(times.rows.size()) + 1)});
        }
        // The service's pages say they are UTF-8, so a refill converts each one.
        const web::Bytes body = web::HttpRequestBytes(list.pageUrls[page]);
        LONGLONG start = TicksNow();
        const web::Bytes converted = web::ConvertCharset(body);
        const std::string text(converted.begin(),
                               std::find(converted.begin(), converted.end(), '\0'));
        times.conversionMs += MillisecondsSince(start);

        web::RegexObject regex;
        start = TicksNow();
        regex.Create(list.pattern, text);
        const int matches = regex.MatchCount();
        times.regexMs += MillisecondsSince(start);

        start = TicksNow();
        const int groups = regex.SubMatchCount();
        for (int match = 1; match <= matches; ++match) {
            std::vector<std::string> row{
                forms::IntegerToText(static_cast<int>(times.rows.size()) + 1)};
            for (int group = 1; group <= groups; ++group) {
                row.push_back(regex.SubMatchText(match, group));
            }
            times.rows.push_back(std::move(row));
        }
        times.rowTextsMs += MillisecondsSince(start);
    }
    return times;
}

// The rows the refill left in `list`, without the empty cells at the end of
// each row, which the refill never set.
forms::ListRows RowsAsFilled(std::uint32_t list) {
    forms::ListRows rows = forms::GetPropertyAs<forms::ListRows>(Ctl(list), forms::kRows);
    for (auto& cells : rows) {
        while (cells.size() > 1 && cells.back().empty()) {
            cells.pop_back();
        }
    }
    return rows;
}

void Click(std::uint32_t button) {
    SendMessageA(forms::ControlHandle(Ctl(button)), BM_CLICK, 0, 0);
}

struct RefillRound {
    bool clockInstalled = false;
    double totalMs = 0;
    bench::RefillStageTimes stages;
};

// Clicks the list's button under a stage clock; `timedList` as for the clock.
RefillRound Refill(std::uint32_t button, HWND timedList) {
    // Whatever the last refill left queued is handled first, as the message
    // loop would before the next click.
    forms::ProcessPendingEvents();
    const bench::RefillStageClock clock(timedList);
    RefillRound round;
    round.clockInstalled = clock.installed();
    const LONGLONG start = TicksNow();
    Click(button);
    round.totalMs = MillisecondsSince(start);
    round.stages = clock.Times();
    return round;
}

// Microseconds one GetPropA call takes here.
double PropertyReadMicroseconds(HWND window) {
    constexpr int kReads = 2000;
    const LONGLONG start = TicksNow();
    for (int read = 0; read < kReads; ++read) {
        GetPropA(window, "VendaxoBench.Probe");
    }
    return MillisecondsSince(start) * 1000.0 / kReads;
}

struct Verdict {
    bool parseMet = true;
    bool beyondHttpMet = true;
};

// Returns the refill's microseconds a row.
double MeasureList(const ListCase& list, Verdict& verdict) {
    // On its own page, as the user sees it, the list is on the screen when shown.
    forms::SetProperty(Ctl(选择夹1), forms::kCurrentPage, list.page);
    const HWND listWindow = forms::ControlHandle(Ctl(list.list));
    const forms::ListRows floorRows = RowsAsFilled(list.list);
    bench::PlainListFloor plain(forms::list_view::ColumnCount(listWindow));
    plain.Refill(floorRows, true);

    Medians total, request, bodyRead, showing, clipboard, beyondHttp, listView;
    Medians conversion, regex, rowTexts, floor, parseRates, beyondRatios;
    int propertyReads = 0;
    // Each round takes every measurement once, so that all of them see the
    // machine in the same state; the ratios are taken within a round.
    for (int round = 0; round < kRounds; ++round) {
        // Timing each message to the list view costs a little per message, so
        // the list view is timed in a refill of its own. Each refill shows or
        // hides the list in turn; the two kinds swap places every round, so
        // that each kind sees both.
        RefillRound refill;
        RefillRound timedList;
        bool shown = false;
        if (round % 2 == 0) {
            refill = Refill(list.button, nullptr);
            shown = IsWindowVisible(listWindow) != FALSE;
            timedList = Refill(list.button, listWindow);
        } else {
            timedList = Refill(list.button, listWindow);
            refill = Refill(list.button, nullptr);
            shown = IsWindowVisible(listWindow) != FALSE;
        }
        if (!refill.clockInstalled || !timedList.clockInstalled) {
            std::printf("the stage clock could not be installed\n");
            return 0;
        }
        total.Add(refill.totalMs);
        request.Add(refill.stages.requestMs);
        bodyRead.Add(refill.stages.bodyReadMs);
        showing.Add(refill.stages.showingMs);
        clipboard.Add(refill.stages.clipboardMs);
        listView.Add(timedList.stages.listViewMs);
        propertyReads = std::max(propertyReads, refill.stages.propertyReads);
        const double beyond = refill.totalMs - refill.stages.requestMs - refill.stages.bodyReadMs;
        beyondHttp.Add(beyond);

        const ParseTimes parse = TakePagesApart(list);
        conversion.Add(parse.conversionMs);
        regex.Add(parse.regexMs);
        rowTexts.Add(parse.rowTextsMs);
        parseRates.Add(static_cast<double>(parse.rows.size()) /
                       ((parse.regexMs + parse.rowTextsMs) / 1000.0));

        const double floorMs = plain.Refill(floorRows, shown);
        floor.Add(floorMs);
        beyondRatios.Add(beyond / floorMs);
    }
    const int rows = forms::ListRowCount(Ctl(list.list));

    const double parseRate = parseRates.Value();
    const double beyondRatio = beyondRatios.Value();
    std::printf("%s: %d rows (expected %d), medians of %d rounds\n", list.name, rows,
                list.expectedRows, kRounds);
    std::printf("  refill                 %8.1f ms\n", total.Value());
    std::printf("    request              %8.1f ms\n", request.Value());
    std::printf("    body read            %8.1f ms\n", bodyRead.Value());
    std::printf("    conversion           %8.1f ms\n", conversion.Value());
    std::printf("    regex                %8.1f ms\n", regex.Value());
    std::printf("    row texts            %8.1f ms\n", rowTexts.Value());
    std::printf("    show or hide         %8.1f ms\n", showing.Value());
    std::printf("    list view            %8.1f ms\n", listView.Value());
    if (clipboard.Value() > 0) {
        std::printf("    clipboard            %8.1f ms\n", clipboard.Value());
    }
    std::printf("  floor: plain list view %8.1f ms\n", floor.Value());
    // Each row sends the list view its messages and the list's parent a notification,
    // through the skin's procedures of both; the floor's pass no skin.
    std::printf("  per row: list view %.2f us, floor %.2f us\n",
                listView.Value() * 1000 / list.expectedRows,
                floor.Value() * 1000 / list.expectedRows);
    std::printf("  parse (regex + row texts): %.0f rows/s (goal at least %.0f)\n", parseRate,
                kParseGoalRowsPerSecond);
    std::printf(
        "  refill beyond its HTTP requests: %.1f ms = %.2f x the floor (goal at most %.1f: %s)\n",
        beyondHttp.Value(), beyondRatio, kBeyondHttpGoal,
        beyondRatio <= kBeyondHttpGoal ? "met" : "NOT met");
    std::printf("  window-property reads of the program during a refill: %d\n", propertyReads);
    verdict.parseMet = verdict.parseMet && parseRate >= kParseGoalRowsPerSecond;
    verdict.beyondHttpMet = verdict.beyondHttpMet && beyondRatio <= kBeyondHttpGoal;
    std::printf("  refill a row               %8.1f us\n", total.Value() * 1000.0 / rows);
    return total.Value() * 1000.0 / rows;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == bench::kLargeStageOption) {
        return bench::RunLargeStageChild(argv[2]);
    }
    service::LocalCouponServer server;
    bench::SeedRows(server.service(), kRows);
    SetEnvironmentVariableA("VENDAXO_SERVICE_URL", server.BaseUrl().c_str());
    forms::testing::DisableBrowserControls();
    if (!LoadMainProgram()) {
        std::printf("the main window did not load\n");
        return 1;
    }
    const std::vector<ListCase> lists = bench::BenchmarkLists(kRows);
    // A first refill of each list loads what the later ones find loaded.
    for (const ListCase& list : lists) {
        Click(list.button);
    }
    std::printf("one window-property read (GetPropA) here: %.1f us\n",
                PropertyReadMicroseconds(forms::WindowHandle(主窗口)));
    Verdict verdict;
    std::vector<double> rowMicroseconds;
    for (const ListCase& list : lists) {
        rowMicroseconds.push_back(MeasureList(list, verdict));
    }
    const bench::LargeStageVerdict large = bench::MeasureLargeStage(rowMicroseconds);
    std::printf("goals: parse %s, refill beyond HTTP %s, %d rows in time %s, in memory %s\n",
                verdict.parseMet ? "met" : "NOT met", verdict.beyondHttpMet ? "met" : "NOT met",
                bench::kLargeRows, large.timeMet ? "met" : "NOT met",
                large.memoryMet ? "met" : "NOT met");
    return 0;
}
