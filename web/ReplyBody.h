#pragma once

// A reply body read as it arrives. Each read asks WinINet for no more than it
// holds already, so no read waits for bytes that have not come, and the caller
// is asked whether to go on after every arrival. The bytes are kept in blocks
// of pages, so that memory follows what came, not the length a reply claims,
// and a block joined into the whole body goes back to the system at once.

#include <windows.h>

#include <wininet.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/KernelHandles.h"
#include "web/Charset.h"

namespace vendaxo::web {

class ArrivingBody {
public:
    // The length the reply claims, if any, sizes the first block, up to a block's size.
    explicit ArrivingBody(std::optional<ULONGLONG> claimedLength);

    size_t size() const { return size_; }
    // Where the next bytes go; `fits` receives how many of `wanted` (at least
    // one) fit there. Grew then counts those written.
    unsigned char* Room(size_t wanted, size_t& fits);
    void Grew(size_t bytes);

    // The whole body in one buffer; each block is freed once it is copied, so
    // the bytes are never held twice over.
    void MoveTo(std::string& text);
    void MoveTo(Bytes& bytes);

private:
    struct Block {
        base::UniqueVirtualMemory pages;
        size_t capacity = 0;
        size_t used = 0;

        unsigned char* bytes() const { return static_cast<unsigned char*>(pages.get()); }
    };

    template <typename Buffer>
    void MoveInto(Buffer& buffer);

    size_t firstBlockSize_;
    std::vector<Block> blocks_;
    size_t size_ = 0;
};

// What the body read must keep to.
struct BodyBounds {
    // The largest body taken.
    size_t limit = 0;
    // The length the reply gives, if any: a body that ends short of it was cut.
    std::optional<ULONGLONG> length;
};

// Reads the rest of `request`'s body into `body`. False when a wait for the
// next bytes or a read failed (the timeout among the causes), the body grew
// past its limit or ended short of its length, or `shouldStop`, asked after
// every arrival, said so.
bool ReadArrivingBody(HINTERNET request, const BodyBounds& bounds,
                      const std::function<bool()>& shouldStop, ArrivingBody& body);

}  // namespace vendaxo::web
