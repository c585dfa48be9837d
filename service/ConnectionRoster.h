#pragma once

// The connections a server serves, each on a thread of its own, in the order
// they came. Their number is bounded, yet clients that never finish a request
// or take their replies ever so slowly cannot fill the places: when every
// place is taken, the connection that has waited longest for its request is
// closed to make room, or else the one answered longest past the reply
// deadline, and a newcomer is turned away only while every connection has its
// request and is answered within that deadline.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "base/KernelHandles.h"
#include "base/Socket.h"

namespace vendaxo::service {

// What the roster and a connection's thread share about that connection.
class ConnectionPlace {
public:
    ConnectionPlace();
    ConnectionPlace(const ConnectionPlace&) = delete;
    ConnectionPlace& operator=(const ConnectionPlace&) = delete;

    bool usable() const { return static_cast<bool>(closeEvent_); }
    // Set once the roster closes the connection: every wait on it should end.
    HANDLE closeEvent() const { return closeEvent_.get(); }

    // The connection's thread: its request has arrived whole. False when the
    // roster closed the connection first, so it must not be answered.
    bool ClaimRequest();
    // The roster: closes the connection if it still waits for its request.
    bool CloseIfWaiting();
    // The roster: closes the connection if it is still being answered.
    bool CloseIfAnswering();
    void Close();

    // When the connection's answer began (GetTickCount64); 0 unless it is
    // being answered now.
    ULONGLONG AnsweringSince() const;

    bool taken() const { return state_ != kClosed && !ended_; }
    bool ended() const { return ended_; }
    void MarkEnded() { ended_ = true; }

private:
    enum State { kWaiting, kAnswering, kClosed };

    std::atomic<int> state_{kWaiting};
    std::atomic<ULONGLONG> answeringSince_{0};
    std::atomic<bool> ended_{false};
    base::UniqueKernelHandle closeEvent_;
};

class ConnectionRoster {
public:
    // Serves one connection on its thread; the place tells it when to stop.
    using ServeConnection = std::function<void(base::UniqueSocket, ConnectionPlace&)>;

    // A connection answered for longer than `replyDeadlineMs` may be closed
    // to make room.
    ConnectionRoster(std::size_t places, DWORD replyDeadlineMs, ServeConnection serve);
    // Closes every connection and waits for their threads.
    ~ConnectionRoster();
    ConnectionRoster(const ConnectionRoster&) = delete;
    ConnectionRoster& operator=(const ConnectionRoster&) = delete;

    // Starts serving `connection`, making room if need be; false when it was
    // turned away (and so closed). Called from one thread only.
    bool Admit(base::UniqueSocket connection);
    // Joins the threads of connections that have ended; the admitting thread's.
    void JoinEnded();
    void CloseAll();
    void SetReplyDeadline(DWORD ms) { replyDeadlineMs_ = ms; }

    // Connections whose threads have not ended; any thread may ask.
    std::size_t OpenCount() const { return open_; }

private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<ConnectionPlace> place;
    };

    std::size_t TakenPlaces() const;
    bool CloseLongestWaiting();
    bool CloseLongestAnsweredPastDeadline();

    std::size_t places_;
    std::atomic<DWORD> replyDeadlineMs_;
    ServeConnection serve_;
    std::atomic<std::size_t> open_{0};
    // In the order the connections came; touched by the admitting thread only.
    std::vector<Entry> entries_;
};

}  // namespace vendaxo::service
