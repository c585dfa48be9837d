/*
 * Counts the GDI objects the process holds right now, for tests that compare two readings. Under
 * Wine it gets the process environment block's address from NtQueryInformationProcess, follows the
 * handle-table pointer stored there, and counts the entries whose type is set. When not under
 * Wine, or when the table cannot be reached, it returns what GetGuiResources gives.
 */
#include "tests/support/GdiObjectCount.h"

#include <windows.h>

#include <winternl.h>

#include <cstddef>
#include <cstdint>

namespace vendaxo::test {
namespace {

// One entry of Wine's GDI handle table; its fields are 64-bit on every target.
struct GdiHandleEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;
    std::uint8_t type;
    std::uint8_t flags;
    std::uint64_t userPointer;
};
// The fields add up to 8 + 4 + 2 + 1 + 1 + 8 = 24 bytes, so the layout has no padding and lines up
// with the table entries.
static_assert(sizeof(GdiHandleEntry) == 24);

constexpr int kGdiHandleCount = 0x10000;
// Where the process environment block keeps GdiSharedHandleTable.
constexpr std::size_t kSharedTableOffset = sizeof(void*) == 8 ? 0xF8 : 0x94;

bool RunsUnderWine() {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

const GdiHandleEntry* SharedHandleTable() {
    using QueryProcess = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    const auto query = reinterpret_cast<QueryProcess>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic{};
    if (!query ||
        query(GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof(basic), nullptr) != 0) {
        return nullptr;
    }
    const auto* environment = reinterpret_cast<const unsigned char*>(basic.PebBaseAddress);
    // The table's address is read from the environment block at the offset chosen for this pointer
    // width.
    return *reinterpret_cast<const GdiHandleEntry* const*>(environment + kSharedTableOffset);
}

}  // namespace

int LiveGdiObjectCount() {
    // The Wine check runs once per process; the table address is looked up again on each call.
    static const bool underWine = RunsUnderWine();
    const GdiHandleEntry* table = underWine ? SharedHandleTable() : nullptr;
    if (!table) {
        return static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    }
    int count = 0;
    // Every entry of the table is read, and each one with a nonzero type counts as one live
    // object.
    for (int i = 0; i < kGdiHandleCount; ++i) {
        count += table[i].type != 0 ? 1 : 0;
    }
    return count;
}

}  // namespace vendaxo::test
