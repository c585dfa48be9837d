#include "service/ConnectionRoster.h"

#include <algorithm>
#include <utility>

namespace vendaxo::service {

ConnectionPlace::ConnectionPlace() : closeEvent_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

bool ConnectionPlace::ClaimRequest() {
    int waiting = kWaiting;
    return state_.compare_exchange_strong(waiting, kAnswering);
}

bool ConnectionPlace::CloseIfWaiting() {
    int waiting = kWaiting;
    if (!state_.compare_exchange_strong(waiting, kClosed)) {
        return false;
    }
    SetEvent(closeEvent_.get());
    return true;
}

void ConnectionPlace::Close() {
    state_ = kClosed;
    SetEvent(closeEvent_.get());
}

ConnectionRoster::ConnectionRoster(std::size_t places, ServeConnection serve)
    : places_(places), serve_(std::move(serve)) {}

ConnectionRoster::~ConnectionRoster() {
    CloseAll();
}

bool ConnectionRoster::Admit(base::UniqueSocket connection) {
    JoinEnded();
    if (TakenPlaces() >= places_ && !CloseLongestWaiting()) {
        return false;
    }
    auto place = std::make_shared<ConnectionPlace>();
    if (!place->usable()) {
        return false;
    }
    ++open_;
    std::thread thread([this, place, socket = connection.release()] {
        serve_(base::UniqueSocket(socket), *place);
        --open_;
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
        it->thread.join();
    }
    entries_.erase(ended, entries_.end());
}

void ConnectionRoster::CloseAll() {
    for (Entry& entry : entries_) {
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
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const Entry& entry) { return entry.place->CloseIfWaiting(); });
}

}  // namespace vendaxo::service
