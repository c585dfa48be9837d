#pragma once

// A reply body read as it arrives. Each read asks WinINet for no more than it
// holds already, so no read waits for bytes that have not come, and the caller
// is asked whether to go on after every arrival. The bytes are kept in blocks
// of pages, so that memory follows what came, not the length a reply claims,
// and a block joined into the whole body goes back to the system at once.

#include <windows.h>

#include <wininet.h>

#include <functional>
#include <string>
#include <vector>

#include "base/KernelHandles.h"
#include "web/Charset.h"

namespace vendaxo::web {

class ArrivingBody {
public:
    // `claimedLength` (0: none given) sizes the first block, up to a block's size.
    explicit ArrivingBody(size_t claimedLength);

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

// Reads the rest of `request`'s body into `body`. False when a wait for the
// next bytes ran into the timeout, the body grew past `limit`, or `shouldStop`,
// asked after every arrival, said so; a read that fails otherwise ends the body.
bool ReadArrivingBody(HINTERNET request, size_t limit, const std::function<bool()>& shouldStop,
                      ArrivingBody& body);

}  // namespace vendaxo::web
