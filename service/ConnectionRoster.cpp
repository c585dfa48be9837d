/*
 * Tracks each served connection through the states waiting, answering and closed. Changes go
 * through compare-exchange, so the connection's thread and the roster cannot both win the same
 * change: a request claimed after the roster closed the place is never answered. Admit first joins
 * threads that have ended, then counts taken places and evicts one connection when all are full.
 * Every call except OpenCount comes from the single admitting thread, which alone touches
 * entries_.
 */
#include "service/ConnectionRoster.h"

#include <algorithm>
#include <utility>

namespace vendaxo::service {

// Manual-reset and initially unset, so once set it stays set and every later wait on it returns;
// if creation fails, usable() reports false.
ConnectionPlace::ConnectionPlace() : closeEvent_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

bool ConnectionPlace::ClaimRequest() {
    // Set first, so that a place seen answering always has its start.
    answeringSince_ = GetTickCount64();
    // If the exchange fails, the time just stored is never reported, because AnsweringSince reads
    // it only in the answering state.
    int waiting = kWaiting;
    return state_.compare_exchange_strong(waiting, kAnswering);
}

bool ConnectionPlace::CloseIfWaiting() {
    int waiting = kWaiting;
    if (!state_.compare_exchange_strong(waiting, kClosed)) {
        return false;
    }
    // Only the side that won the exchange signals, so a place is signalled once per close.
    SetEvent(closeEvent_.get());
    return true;
}

bool ConnectionPlace::CloseIfAnswering() {
    int answering = kAnswering;
    if (!state_.compare_exchange_strong(answering, kClosed)) {
        return false;
    }
    SetEvent(closeEvent_.get());
    return true;
}

ULONGLONG ConnectionPlace::AnsweringSince() const {
    // Zero means "not being answered", and it is also returned once the thread has ended, so a
    // finished connection is never picked for eviction.
    return state_ == kAnswering && !ended_ ? answeringSince_.load() : 0;
}

void ConnectionPlace::Close() {
    // Unconditional, unlike the two exchanges: CloseAll uses it whatever state the place is in.
    state_ = kClosed;
    SetEvent(closeEvent_.get());
}

ConnectionRoster::ConnectionRoster(std::size_t places, DWORD replyDeadlineMs, ServeConnection serve)
    : places_(places), replyDeadlineMs_(replyDeadlineMs), serve_(std::move(serve)) {}

ConnectionRoster::~ConnectionRoster() {
    CloseAll();
}

bool ConnectionRoster::Admit(base::UniqueSocket connection) {
    JoinEnded();
    // Eviction runs only when every place is taken. It tries a connection still waiting for its
    // request before one answered past the deadline, and each call closes at most one; a closed
    // place no longer counts as taken, so that one frees room.
    if (TakenPlaces() >= places_ && !CloseLongestWaiting() && !CloseLongestAnsweredPastDeadline()) {
        return false;
    }
    auto place = std::make_shared<ConnectionPlace>();
    if (!place->usable()) {
        return false;
    }
    // Counted before the thread starts so OpenCount includes it at once; the thread takes it off
    // again after serve_ returns.
    ++open_;
    // The thread and the entry share the place, so it outlives whichever of them finishes last.
    std::thread thread([this, place, socket = connection.release()] {
        serve_(base::UniqueSocket(socket), *place);
        --open_;
        // Marked last, after serve_ and the count, so JoinEnded joins only threads that are past
        // all their work.
        place->MarkEnded();
    });
    entries_.push_back({std::move(thread), std::move(place)});
    return true;
}

void ConnectionRoster::JoinEnded() {
    // Stable, so that the entries stay in the order their connections came.
    const auto ended = std::stable_partition(
        entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.place->ended(); });
    for (auto it = ended; it != entries_.end(); ++it) {
        // These threads have already marked their place ended, so each join waits only for the
        // lambda to return.
        it->thread.join();
    }
    entries_.erase(ended, entries_.end());
}

void ConnectionRoster::CloseAll() {
    for (Entry& entry : entries_) {
        // Every place is closed before any join, so all threads stop together rather than one
        // after another.
        entry.place->Close();
    }
    for (Entry& entry : entries_) {
        entry.thread.join();
    }
    entries_.clear();
}

std::size_t ConnectionRoster::TakenPlaces() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.place->taken(); }));
}

bool ConnectionRoster::CloseLongestWaiting() {
    // any_of stops at the first success, and entries are in arrival order, so the earliest-arrived
    // connection still waiting is closed.
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const Entry& entry) { return entry.place->CloseIfWaiting(); });
}

// A client may take its reply a few bytes at a time for as long as it likes;
// past the deadline it holds its place only until someone else needs it.
bool ConnectionRoster::CloseLongestAnsweredPastDeadline() {
    const ULONGLONG now = GetTickCount64();
    ConnectionPlace* longest = nullptr;
    ULONGLONG longestSince = 0;
    for (const Entry& entry : entries_) {
        const ULONGLONG since = entry.place->AnsweringSince();
        // Example: with a 5000 ms deadline, an answer begun at tick 1000 qualifies at tick 7000
        // (6000 elapsed); among those that qualify, the earliest start wins.
        if (since != 0 && now - since >= replyDeadlineMs_ && (!longest || since < longestSince)) {
            longest = entry.place.get();
            longestSince = since;
        }
    }
    // The exchange succeeds only if the place is still in the answering state.
    return longest && longest->CloseIfAnswering();
}

}  // namespace vendaxo::service
