/*
 * Redirects one entry of this program's import address table to a replacement, and puts the old
 * address back when the object is destroyed. The constructor resolves the routine with
 * GetProcAddress on the already-loaded module. FindSlot then walks the executable's import
 * descriptors for that module name to find the slot holding that address, and WriteSlot stores the
 * new pointer. If no slot is found, slot_ stays null, nothing is written and the destructor does
 * nothing.
 */
#include "tests/skin/core/ImportPatch.h"

#include <cstdint>

namespace vendaxo::skin::test {
namespace {

// The slot is made writable only for the single store, and its previous protection is then
// restored; if the first VirtualProtect fails, the slot keeps its value and the caller is not
// told.
void WriteSlot(void** slot, void* value) {
    DWORD protection = 0;
    if (VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection)) {
        *slot = value;
        VirtualProtect(slot, sizeof(*slot), protection, &protection);
    }
}

// The import-address-table slot of this program that holds `target`, from `module`.
void** FindSlot(const char* module, void* target) {
    // GetModuleHandleA(nullptr) gives the base of the executable, so only the program's own
    // imports are searched, not those of other loaded modules.
    auto* const base = reinterpret_cast<std::uint8_t*>(GetModuleHandleA(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) {
        return nullptr;
    }
    for (auto* descriptor =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         descriptor->Name != 0; ++descriptor) {
        // Module names compare without regard to case, and the loop goes on through every
        // descriptor rather than stopping at the first name that differs.
        if (lstrcmpiA(reinterpret_cast<const char*>(base + descriptor->Name), module) != 0) {
            continue;
        }
        for (auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + descriptor->FirstThunk);
             thunk->u1.Function != 0; ++thunk) {
            auto** slot = reinterpret_cast<void**>(&thunk->u1.Function);
            // The slot is matched by the resolved address, not by name, so this only finds entries
            // the loader has already bound.
            if (*slot == target) {
                return slot;
            }
        }
    }
    return nullptr;
}

}  // namespace

ImportPatch::ImportPatch(const char* module, const char* routine, void* replacement) {
    // GetModuleHandleA does not load anything, so a module that is not loaded yet gives a null
    // target and no patch.
    void* const target = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(module), routine));
    slot_ = target ? FindSlot(module, target) : nullptr;
    if (slot_) {
        original_ = target;
        WriteSlot(slot_, replacement);
    }
}

ImportPatch::~ImportPatch() {
    if (slot_) {
        WriteSlot(slot_, original_);
    }
}

}  // namespace vendaxo::skin::test
