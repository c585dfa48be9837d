/*
 * Hands out 16-byte-aligned blocks of executable memory from one reserved region of 256 pages.
 * Pages are committed one at a time, and each page tracks its use in a bitset of 256 units. Copy
 * finds room under an exclusive lock. It makes the page writable only for the copy, then puts back
 * read+execute and flushes the instruction cache. Free clears the block's units under the same
 * lock, and the space is found again by later copies.
 */
#include "skin/core/ExecutableMemory.h"

#include "skin/core/LockScope.h"

#include <windows.h>

#include <bitset>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vendaxo::skin {
namespace {

constexpr std::size_t kPageBytes = kMostExecutableBytes;
constexpr std::size_t kUnitBytes = 16;  // blocks start 16-byte aligned
// 4096 / 16 = 256 units per page.
constexpr std::size_t kUnitsPerPage = kPageBytes / kUnitBytes;
constexpr std::size_t kRegionPages = 256;

std::size_t UnitsFor(std::size_t size) {
    // Rounds up: 20 bytes take 2 units.
    return (size + kUnitBytes - 1) / kUnitBytes;
}

// One region of kRegionPages pages, reserved at first use and committed page by page.
class ExecutableRegion {
public:
    void* Copy(const base::Bytes& code) {
        // A block never crosses a page boundary, so code longer than one page cannot be placed.
        if (code.empty() || code.size() > kPageBytes) {
            return nullptr;
        }
        ExclusiveLock guard(lock_);
        const std::size_t units = UnitsFor(code.size());
        std::size_t page = 0;
        std::size_t unit = 0;
        if (!FindRoom(units, page, unit)) {
            return nullptr;
        }
        std::uint8_t* const address = PageAddress(page) + unit * kUnitBytes;
        DWORD previous = 0;
        // If the page cannot be made writable, nothing is copied and no units are marked.
        if (!VirtualProtect(PageAddress(page), kPageBytes, PAGE_READWRITE, &previous)) {
            return nullptr;
        }
        std::memcpy(address, code.data(), code.size());
        VirtualProtect(PageAddress(page), kPageBytes, PAGE_EXECUTE_READ, &previous);
        FlushInstructionCache(GetCurrentProcess(), address, code.size());
        // Units are marked only once the copy is in place.
        for (std::size_t i = 0; i < units; ++i) {
            pages_[page].set(unit + i);
        }
        return address;
    }

    void Free(void* address, std::size_t size) {
        ExclusiveLock guard(lock_);
        // The page and unit are worked out from the offset into the region. For example, offset
        // 4128 is page 1, unit 2.
        const auto offset = static_cast<std::size_t>(static_cast<std::uint8_t*>(address) - base_);
        const std::size_t page = offset / kPageBytes;
        const std::size_t unit = offset % kPageBytes / kUnitBytes;
        for (std::size_t i = 0; i < UnitsFor(size); ++i) {
            pages_[page].reset(unit + i);
        }
    }

private:
    using PageUse = std::bitset<kUnitsPerPage>;

    std::uint8_t* PageAddress(std::size_t page) const { return base_ + page * kPageBytes; }

    // The first run of `units` free units in a committed page, else at the start of a
    // newly committed one.
    bool FindRoom(std::size_t units, std::size_t& page, std::size_t& unit) {
        // First fit: each committed page is scanned for a run of free units, and a unit in use
        // sets the run back to 0.
        for (page = 0; page < pages_.size(); ++page) {
            std::size_t run = 0;
            for (std::size_t at = 0; at < kUnitsPerPage; ++at) {
                run = pages_[page].test(at) ? 0 : run + 1;
                if (run == units) {
                    // Example: 3 units found free at 5, 6 and 7 complete the run at at = 7, so
                    // unit = 7 + 1 - 3 = 5.
                    unit = at + 1 - units;
                    return true;
                }
            }
        }
        // The address space of the region is reserved once, on the first call that finds no room
        // in a committed page.
        if (base_ == nullptr) {
            base_ = static_cast<std::uint8_t*>(
                VirtualAlloc(nullptr, kRegionPages * kPageBytes, MEM_RESERVE, PAGE_NOACCESS));
        }
        // Fails once all 256 pages are committed, or when the commit fails. A new page is
        // committed as read+execute, and its first block goes at unit 0.
        if (base_ == nullptr || pages_.size() == kRegionPages ||
            !VirtualAlloc(PageAddress(pages_.size()), kPageBytes, MEM_COMMIT, PAGE_EXECUTE_READ)) {
            return false;
        }
        page = pages_.size();
        unit = 0;
        // The new page's bitset starts with every unit clear; Copy marks the units it uses.
        pages_.emplace_back();
        return true;
    }

    SRWLOCK lock_ = SRWLOCK_INIT;
    std::uint8_t* base_ = nullptr;
    std::vector<PageUse> pages_;
};

// Lives as long as the process: blocks held by static objects are freed into it at exit.
ExecutableRegion& Region() {
    static auto* region = new ExecutableRegion();
    return *region;
}

}  // namespace

void* CopyIntoExecutableBlock(const base::Bytes& code) {
    return Region().Copy(code);
}

void FreeExecutableBlock(void* address, std::size_t size) {
    // Freeing nullptr does nothing, which matches the nullptr that Copy returns when it fails.
    if (address) {
        Region().Free(address, size);
    }
}

}  // namespace vendaxo::skin
