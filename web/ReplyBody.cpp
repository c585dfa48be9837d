#include "web/ReplyBody.h"

#include <wininet.h>

#include <algorithm>
#include <new>

namespace vendaxo::web {
namespace {

// The body is read in pieces of at most this many bytes.
constexpr size_t kBodyPieceSize = 1024;
// Small enough that joining the blocks adds little to the body's own size.
constexpr size_t kBlockSize = 256u << 10;
// The first block of a body whose length is not given.
constexpr size_t kUnclaimedFirstBlockSize = 64u << 10;

base::UniqueVirtualMemory AllocatePages(size_t size) {
    base::UniqueVirtualMemory pages(
        VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (!pages) {
        throw std::bad_alloc();
    }
    return pages;
}

// Whether a WinINet error is a wait that ran out. Some WinINet builds pass the
// socket's own error through.
bool IsTimeout(DWORD error) {
    return error == ERROR_INTERNET_TIMEOUT || error == WSAETIMEDOUT;
}

}  // namespace

ArrivingBody::ArrivingBody(size_t claimedLength)
    : firstBlockSize_(
          std::clamp<size_t>(claimedLength != 0 ? claimedLength : kUnclaimedFirstBlockSize,
                             kBodyPieceSize, kBlockSize)) {}

unsigned char* ArrivingBody::Room(size_t wanted, size_t& fits) {
    if (blocks_.empty() || blocks_.back().used == blocks_.back().capacity) {
        const size_t capacity = blocks_.empty() ? firstBlockSize_ : kBlockSize;
        // A block's pages are touched only as bytes arrive.
        blocks_.push_back(Block{AllocatePages(capacity), capacity, 0});
    }
    Block& last = blocks_.back();
    fits = std::min(wanted, last.capacity - last.used);
    return last.bytes() + last.used;
}

void ArrivingBody::Grew(size_t bytes) {
    blocks_.back().used += bytes;
    size_ += bytes;
}

template <typename Buffer>
void ArrivingBody::MoveInto(Buffer& buffer) {
    buffer.clear();
    buffer.reserve(size_);
    for (Block& block : blocks_) {
        buffer.insert(buffer.end(), block.bytes(), block.bytes() + block.used);
        block.pages.reset();
    }
    blocks_.clear();
    size_ = 0;
}

void ArrivingBody::MoveTo(std::string& text) {
    MoveInto(text);
}

void ArrivingBody::MoveTo(Bytes& bytes) {
    MoveInto(bytes);
}

bool ReadArrivingBody(HINTERNET request, size_t limit, const std::function<bool()>& shouldStop,
                      ArrivingBody& body) {
    for (;;) {
        // Waits for the next bytes, within the receive timeout.
        DWORD available = 0;
        const BOOL answered = InternetQueryDataAvailable(request, &available, 0, 0);
        const DWORD error = answered ? ERROR_SUCCESS : GetLastError();
        if (shouldStop() || IsTimeout(error)) {
            return false;
        }
        if (!answered || available == 0) {
            return true;
        }
        while (available > 0) {
            // One byte past the limit is enough to know the body breaks it.
            const size_t wanted =
                std::min<size_t>({available, kBodyPieceSize, limit - body.size() + 1});
            size_t fits = 0;
            unsigned char* room = body.Room(wanted, fits);
            DWORD read = 0;
            if (!InternetReadFile(request, room, static_cast<DWORD>(fits), &read)) {
                return !IsTimeout(GetLastError());
            }
            if (read == 0) {
                return true;
            }
            body.Grew(read);
            if (body.size() > limit) {
                return false;
            }
            available -= std::min<DWORD>(read, available);
        }
    }
}

}  // namespace vendaxo::web
