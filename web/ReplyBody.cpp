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

// The first block's size for a body of `claimedLength` bytes.
size_t FirstBlockSize(std::optional<ULONGLONG> claimedLength) {
    const ULONGLONG wanted = claimedLength.value_or(kUnclaimedFirstBlockSize);
    return static_cast<size_t>(std::clamp<ULONGLONG>(wanted, kBodyPieceSize, kBlockSize));
}

// Whether a body of `size` bytes is all the reply promised. Without a length,
// WinINet's end of data is the body's end.
bool IsWhole(size_t size, std::optional<ULONGLONG> length) {
    return !length || size >= *length;
}

}  // namespace

ArrivingBody::ArrivingBody(std::optional<ULONGLONG> claimedLength)
    : firstBlockSize_(FirstBlockSize(claimedLength)) {}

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

bool ReadArrivingBody(HINTERNET request, const BodyBounds& bounds,
                      const std::function<bool()>& shouldStop, ArrivingBody& body) {
    for (;;) {
        // Waits for the next bytes, within the receive timeout. A failure here
        // or in a read is a timeout or a broken connection: either way the
        // body is not known to be whole.
        DWORD available = 0;
        if (!InternetQueryDataAvailable(request, &available, 0, 0) || shouldStop()) {
            return false;
        }
        if (available == 0) {
            return IsWhole(body.size(), bounds.length);
        }
        while (available > 0) {
            // Up to the limit, then one byte more, which is enough to know the body breaks it.
            const size_t roomToLimit = std::max<size_t>(bounds.limit - body.size(), 1);
            const size_t wanted = std::min<size_t>({available, kBodyPieceSize, roomToLimit});
            size_t fits = 0;
            unsigned char* room = body.Room(wanted, fits);
            DWORD read = 0;
            if (!InternetReadFile(request, room, static_cast<DWORD>(fits), &read)) {
                return false;
            }
            if (read == 0) {
                return IsWhole(body.size(), bounds.length);
            }
            body.Grew(read);
            if (body.size() > bounds.limit) {
                return false;
            }
            available -= std::min<DWORD>(read, available);
        }
    }
}

}  // namespace vendaxo::web
