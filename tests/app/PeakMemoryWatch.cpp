/*
 * Measures how far working set and private bytes rose while a watch ran. The constructor records
 * the counters at the start and starts a thread that keeps the highest values it samples, about
 * every millisecond. Stop raises the flag, joins the thread and samples once more. It then takes
 * the process's own peak when that peak rose during the watch, and the sampled highest when it did
 * not, and subtracts the starting level.
 */
#include "tests/app/PeakMemoryWatch.h"

#include <algorithm>

namespace vendaxo::app::bench {
namespace {

PROCESS_MEMORY_COUNTERS Counters() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return counters;
}

// The highest level during the watch: the process's own peak when it rose,
// else the highest sample.
std::size_t Highest(std::size_t peakBefore, std::size_t peakAfter, std::size_t sampled) {
    // The process's peak never falls, so a peak above the one at the start was reached during the
    // watch; an unchanged peak may have been set earlier, so the samples are used.
    return peakAfter > peakBefore ? peakAfter : sampled;
}

std::size_t Above(std::size_t level, std::size_t base) {
    // Returns zero instead of wrapping round when the level lies below the start, for example 90
    // against a base of 100.
    return level > base ? level - base : 0;
}

}  // namespace

PeakMemoryWatch::PeakMemoryWatch()
    : start_(Counters()),
      sampledWorkingSet_(start_.WorkingSetSize),
      sampledPrivateBytes_(start_.PagefileUsage) {
    sampler_ = std::thread([this] {
        while (!stopping_) {
            Sample();
            Sleep(1);
        }
    });
}

PeakMemoryWatch::~PeakMemoryWatch() {
    Stop();
}

void PeakMemoryWatch::Sample() {
    const PROCESS_MEMORY_COUNTERS now = Counters();
    sampledWorkingSet_ = std::max(sampledWorkingSet_, static_cast<std::size_t>(now.WorkingSetSize));
    sampledPrivateBytes_ =
        std::max(sampledPrivateBytes_, static_cast<std::size_t>(now.PagefileUsage));
}

MemoryGrowth PeakMemoryWatch::Stop() {
    if (sampler_.joinable()) {
        stopping_ = true;
        sampler_.join();
        Sample();
    }
    const PROCESS_MEMORY_COUNTERS end = Counters();
    MemoryGrowth growth;
    growth.workingSet =
        Above(Highest(start_.PeakWorkingSetSize, end.PeakWorkingSetSize, sampledWorkingSet_),
              start_.WorkingSetSize);
    growth.privateBytes =
        Above(Highest(start_.PeakPagefileUsage, end.PeakPagefileUsage, sampledPrivateBytes_),
              start_.PagefileUsage);
    return growth;
}

}  // namespace vendaxo::app::bench
