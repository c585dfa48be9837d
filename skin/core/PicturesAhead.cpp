#include "skin/core/PicturesAhead.h"

#include "base/Com.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace vendaxo::skin {
namespace {

constexpr std::size_t kMostWaiting = 16;

struct Job {
    base::Bytes bytes;
    bool started = false;
    bool done = false;
    gdiplus::BitmapWrapper picture;
};

// One worker at a time serves the queue and ends when it finds nothing left to decode.
class DecodingQueue {
public:
    void Add(const base::Bytes& bytes) {
        std::unique_lock<std::mutex> guard(lock_);
        if (jobs_.size() >= kMostWaiting) {
            return;
        }
        jobs_.emplace_back();
        jobs_.back().bytes = bytes;
        if (!workerRunning_) {
            if (worker_.joinable()) {
                worker_.join();
            }
            workerRunning_ = true;
            worker_ = std::thread([this] { Work(); });
        }
    }

    std::optional<gdiplus::BitmapWrapper> Take(const base::Bytes& bytes) {
        std::unique_lock<std::mutex> guard(lock_);
        const auto job = std::find_if(jobs_.begin(), jobs_.end(),
                                      [&](const Job& queued) { return queued.bytes == bytes; });
        if (job == jobs_.end()) {
            return std::nullopt;
        }
        decoded_.wait(guard, [&] { return job->done; });
        gdiplus::BitmapWrapper picture = std::move(job->picture);
        jobs_.erase(job);
        return picture;
    }

    void Drop() {
        std::unique_lock<std::mutex> guard(lock_);
        // Jobs not started yet are not waited for.
        jobs_.remove_if([](const Job& job) { return !job.started; });
        decoded_.wait(guard, [&] { return !workerRunning_; });
        jobs_.clear();
        guard.unlock();
        if (worker_.joinable()) {
            worker_.join();
        }
    }

private:
    void Work() {
        // The codecs GDI+ decodes with are COM objects.
        const base::ComInitialization com;
        std::unique_lock<std::mutex> guard(lock_);
        for (;;) {
            const auto job = std::find_if(jobs_.begin(), jobs_.end(),
                                          [](const Job& queued) { return !queued.started; });
            if (job == jobs_.end()) {
                break;
            }
            job->started = true;
            // The list keeps the job in place while others come and go; only a take or a
            // drop, which wait for it, remove it.
            guard.unlock();
            gdiplus::BitmapWrapper picture;
            picture.CreateBitmapFromBytes(job->bytes);
            guard.lock();
            job->picture = std::move(picture);
            job->done = true;
            decoded_.notify_all();
        }
        workerRunning_ = false;
        decoded_.notify_all();
    }

    std::mutex lock_;
    std::condition_variable decoded_;
    std::list<Job> jobs_;
    bool workerRunning_ = false;
    std::thread worker_;
};

// Never destroyed: a worker may still run while the program's statics go.
DecodingQueue& Queue() {
    static DecodingQueue& queue = *new DecodingQueue;
    return queue;
}

}  // namespace

void DecodePictureAhead(const base::Bytes& bytes) {
    if (!bytes.empty()) {
        Queue().Add(bytes);
    }
}

std::optional<gdiplus::BitmapWrapper> TakePictureDecodedAhead(const base::Bytes& bytes) {
    return Queue().Take(bytes);
}

void DropPicturesDecodedAhead() {
    Queue().Drop();
}

}  // namespace vendaxo::skin
