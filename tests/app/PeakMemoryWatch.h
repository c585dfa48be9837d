#pragma once
// How far the process's memory rose while a watch ran, above where it stood
// when the watch began: working set and private bytes. A thread of the
// watch's own samples both every millisecond; where the process's own peak
// rose during the watch, that peak is taken instead, as it misses nothing.
#include <windows.h>

#include <psapi.h>

#include <atomic>
#include <cstddef>
#include <thread>

namespace vendaxo::app::bench {

struct MemoryGrowth {
    std::size_t workingSet = 0;
    std::size_t privateBytes = 0;
};

class PeakMemoryWatch {
public:
    PeakMemoryWatch();
    ~PeakMemoryWatch();
    PeakMemoryWatch(const PeakMemoryWatch&) = delete;
    PeakMemoryWatch& operator=(const PeakMemoryWatch&) = delete;

    // Ends the watch.
    MemoryGrowth Stop();

private:
    void Sample();

    PROCESS_MEMORY_COUNTERS start_{};
    std::size_t sampledWorkingSet_ = 0;
    std::size_t sampledPrivateBytes_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread sampler_;
};

}  // namespace vendaxo::app::bench
