/*
 * Measures each benchmark list's refill: its time, and how much the process's memory grows at its
 * peak. The parent seeds a local coupon service with kLargeRows rows, then runs this program kRuns
 * times as a child with kLargeStageOption and the service URL. Each child loads the main program,
 * warms up, refills every list twice (into an empty list, then into the full one) and prints one
 * line per list. The parent parses those lines, takes medians across the runs, and compares the
 * time per row with the 5,000-row figures it is given and the memory growth with the pages' size.
 */
#include "tests/app/LargeRefillStage.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "app/MainWindow.h"
#include "app/StartProgram.h"
#include "forms/Controls.h"
#include "forms/Program.h"
#include "forms/Properties.h"
#include "forms/Testing.h"
#include "service/HttpBridge.h"
#include "tests/app/BenchmarkLists.h"
#include "tests/app/PeakMemoryWatch.h"
#include "tests/app/RefillStageClock.h"
#include "tests/support/ChildProcess.h"
#include "web/HttpRequest.h"
#include "web/RegexObject.h"

namespace vendaxo::app::bench {
namespace {

// Three runs give an odd count, so each median is one run's actual value.
constexpr int kRuns = 3;
constexpr double kTimeGoal = 1.5;
// The peak memory growth may reach at most 4 times the bytes of the list's pages.
constexpr double kMemoryGoal = 4.0;
constexpr double kMegabyte = 1024.0 * 1024.0;

struct RefillFigures {
    double ms = 0;
    MemoryGrowth growth;
    int rows = 0;
};

// One list's figures from one child.
struct ListFigures {
    RefillFigures intoEmpty;
    RefillFigures intoFull;
    unsigned long long pageBytes = 0;
};

RefillFigures TimedRefill(const BenchmarkList& list) {
    // Events already queued are handled before the clock starts, so they are not counted as refill
    // time.
    forms::ProcessPendingEvents();
    RefillFigures figures;
    PeakMemoryWatch watch;
    const LONGLONG start = TicksNow();
    // SendMessage returns only after the click has been handled on this thread, so the measured
    // span covers the whole refill.
    SendMessageA(forms::ControlHandle(Ctl(list.button)), BM_CLICK, 0, 0);
    figures.ms = MillisecondsSince(start);
    figures.growth = watch.Stop();
    figures.rows = forms::ListRowCount(Ctl(list.list));
    return figures;
}

// Loads what a first refill would: WinINet, the conversion and the engine.
void WarmUp(const std::string& baseUrl, const std::vector<BenchmarkList>& lists) {
    // The discarded match count still makes each pattern run once against a real page.
    const std::string page = web::HttpRequest(baseUrl + "/tb/member/Tags.aspx");
    for (const BenchmarkList& list : lists) {
        web::RegexObject regex;
        regex.Create(list.pattern, page);
        regex.MatchCount();
    }
}

unsigned long long PageBytes(const BenchmarkList& list) {
    unsigned long long bytes = 0;
    for (const std::string& url : list.pageUrls) {
        // The coupon list sums its two pages; the other lists have one URL each.
        bytes += web::HttpRequestBytes(url).size();
    }
    return bytes;
}

// Line format: the index, then ms, working-set growth, private-bytes growth and rows for each of
// the two refills, then the page bytes. ParseRefill and RunChild read fields in exactly this
// order.
void PrintFigures(size_t index, const ListFigures& figures) {
    const auto print = [](const RefillFigures& refill) {
        std::printf(" %.3f %llu %llu %d", refill.ms,
                    static_cast<unsigned long long>(refill.growth.workingSet),
                    static_cast<unsigned long long>(refill.growth.privateBytes), refill.rows);
    };
    std::printf("%zu", index);
    print(figures.intoEmpty);
    print(figures.intoFull);
    std::printf(" %llu\n", figures.pageBytes);
}

bool ParseRefill(std::istringstream& line, RefillFigures& refill) {
    unsigned long long workingSet = 0;
    unsigned long long privateBytes = 0;
    line >> refill.ms >> workingSet >> privateBytes >> refill.rows;
    refill.growth = {static_cast<size_t>(workingSet), static_cast<size_t>(privateBytes)};
    // The stream turns false if any of the four fields was missing or malformed.
    return static_cast<bool>(line);
}

// The figures of one child, by list; empty when it failed.
std::vector<ListFigures> RunChild(const std::string& baseUrl, size_t listCount) {
    std::istringstream output(
        test::OutputOfThisProgram(std::string(kLargeStageOption) + " " + baseUrl));
    std::vector<ListFigures> figures(listCount);
    std::string text;
    size_t parsed = 0;
    while (std::getline(output, text)) {
        std::istringstream line(text);
        // Starts out of range, so a line without a leading number fails the index check and is
        // skipped like any other output.
        size_t index = listCount;
        line >> index;
        if (index < listCount && ParseRefill(line, figures[index].intoEmpty) &&
            ParseRefill(line, figures[index].intoFull) && (line >> figures[index].pageBytes)) {
            ++parsed;
        }
    }
    // Figures count only when as many lines parsed as there are lists; otherwise the empty result
    // marks the child as failed.
    return parsed == listCount ? figures : std::vector<ListFigures>();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // An odd count takes the middle value and an even count the mean of the middle two: {3, 1, 2}
    // gives 2, and {4, 1, 3, 2} gives 2.5.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <typename Read>
double MedianOf(const std::vector<ListFigures>& runs, Read read) {
    std::vector<double> values;
    for (const ListFigures& run : runs) {
        values.push_back(read(run));
    }
    return Median(values);
}

// Prints one kind of refill of one list; updates the verdict.
void PrintRefill(const char* kind, const std::vector<ListFigures>& runs,
                 RefillFigures ListFigures::*refill, double rowMicrosecondsAt5000, int rows,
                 LargeStageVerdict& verdict) {
    // Each figure's median is taken on its own, so time and memory may come from different runs.
    const double ms = MedianOf(runs, [&](const ListFigures& run) { return (run.*refill).ms; });
    const double workingSet = MedianOf(
        runs, [&](const ListFigures& run) { return double((run.*refill).growth.workingSet); });
    const double privateBytes = MedianOf(
        runs, [&](const ListFigures& run) { return double((run.*refill).growth.privateBytes); });
    const double pageBytes =
        MedianOf(runs, [](const ListFigures& run) { return double(run.pageBytes); });
    // Divides by the expected rows, not the counted ones. For example, 1,200 ms over 100,000 rows
    // is 12 us a row; against 10 us at 5,000 rows that is a ratio of 1.2, within 1.5.
    const double rowMicroseconds = ms * 1000.0 / rows;
    const double timeRatio = rowMicroseconds / rowMicrosecondsAt5000;
    // The larger of the two growths is used: 30 MB over 10 MB of pages is 3.0, within 4.0.
    const double memoryRatio = std::max(workingSet, privateBytes) / pageBytes;
    std::printf(
        "  %-28s %8.1f ms, %.1f us a row = %.2f x the 5,000-row refill's %.1f us "
        "(goal at most %.1f)\n",
        kind, ms, rowMicroseconds, timeRatio, rowMicrosecondsAt5000, kTimeGoal);
    std::printf(
        "  %-28s peak growth: working set %.1f MB, private bytes %.1f MB = %.2f x the "
        "pages (goal at most %.1f)\n",
        "", workingSet / kMegabyte, privateBytes / kMegabyte, memoryRatio, kMemoryGoal);
    // Once false, a verdict stays false for every later list and refill kind.
    verdict.timeMet = verdict.timeMet && timeRatio <= kTimeGoal;
    verdict.memoryMet = verdict.memoryMet && memoryRatio <= kMemoryGoal;
}

}  // namespace

int RunLargeStageChild(const std::string& baseUrl) {
    // Set before the program loads, so the loaded program sees the local service's URL.
    SetEnvironmentVariableA("VENDAXO_SERVICE_URL", baseUrl.c_str());
    forms::testing::DisableBrowserControls();
    if (!LoadMainProgram()) {
        // A child that cannot load prints no lines, so the parent treats the run as failed.
        return 1;
    }
    const std::vector<BenchmarkList> lists = BenchmarkLists(kLargeRows);
    WarmUp(baseUrl, lists);
    for (size_t index = 0; index < lists.size(); ++index) {
        const BenchmarkList& list = lists[index];
        // Shows the list's page before its button is clicked.
        forms::SetProperty(Ctl(选择夹1), forms::kCurrentPage, list.page);
        ListFigures figures;
        figures.intoEmpty = TimedRefill(list);
        // The second refill replaces the rows the first one left.
        figures.intoFull = TimedRefill(list);
        // The pages are fetched after both timed refills, so these fetches take no part in the
        // timing.
        figures.pageBytes = PageBytes(list);
        PrintFigures(index, figures);
    }
    // Flushed so the parent reads every line before the child exits.
    std::fflush(stdout);
    return 0;
}

LargeStageVerdict MeasureLargeStage(const std::vector<double>& rowMicroseconds) {
    service::LocalCouponServer server;
    // Keeps the server from storing every request across the three runs.
    server.server().KeepRequests(false);
    SeedRows(server.service(), kLargeRows);
    const std::vector<BenchmarkList> lists = BenchmarkLists(kLargeRows);
    std::vector<std::vector<ListFigures>> runsByList(lists.size());
    for (int run = 0; run < kRuns; ++run) {
        const std::vector<ListFigures> figures = RunChild(server.BaseUrl(), lists.size());
        if (figures.empty()) {
            std::printf("a %d-row child run failed\n", kLargeRows);
            // Any failed child fails both the time and memory verdicts.
            return {false, false};
        }
        for (size_t index = 0; index < lists.size(); ++index) {
            runsByList[index].push_back(figures[index]);
        }
    }
    std::printf("%d rows, medians of %d runs, each in a fresh process:\n", kLargeRows, kRuns);
    LargeStageVerdict verdict;
    for (size_t index = 0; index < lists.size(); ++index) {
        const std::vector<ListFigures>& runs = runsByList[index];
        const BenchmarkList& list = lists[index];
        // Row counts and page sizes are reported from the first run only.
        const ListFigures& first = runs.front();
        std::printf("%s: %d and %d rows (expected %d), pages %.1f MB\n", list.name,
                    first.intoEmpty.rows, first.intoFull.rows, list.expectedRows,
                    first.pageBytes / kMegabyte);
        // A wrong row count in either refill fails the time verdict.
        verdict.timeMet = verdict.timeMet && first.intoEmpty.rows == list.expectedRows &&
                          first.intoFull.rows == list.expectedRows;
        // rowMicroseconds is indexed like the lists, so it needs one figure per list, in the same
        // order.
        PrintRefill("into an empty list", runs, &ListFigures::intoEmpty, rowMicroseconds[index],
                    list.expectedRows, verdict);
        PrintRefill("into a list of 100,000 rows", runs, &ListFigures::intoFull,
                    rowMicroseconds[index], list.expectedRows, verdict);
    }
    return verdict;
}

}  // namespace vendaxo::app::bench
