#include "tests/support/ImportHook.h"

#include <cstring>

namespace vendaxo::test {
namespace {

template <typename T>
T* AtOffset(HMODULE module, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

// The import address slot of `function` in the descriptor's table, or null.
void** FindSlot(HMODULE module, const IMAGE_IMPORT_DESCRIPTOR& descriptor, const char* function) {
    if (descriptor.OriginalFirstThunk == 0) {
        return nullptr;
    }
    auto* name = AtOffset<IMAGE_THUNK_DATA>(module, descriptor.OriginalFirstThunk);
    auto* address = AtOffset<IMAGE_THUNK_DATA>(module, descriptor.FirstThunk);
    for (; name->u1.AddressOfData != 0; ++name, ++address) {
        if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) {
            continue;
        }
        const auto* byName =
            AtOffset<IMAGE_IMPORT_BY_NAME>(module, static_cast<DWORD>(name->u1.AddressOfData));
        if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) {
            return reinterpret_cast<void**>(&address->u1.Function);
        }
    }
    return nullptr;
}

void** FindImportSlot(const char* dll, const char* function) {
    const HMODULE module = GetModuleHandleA(nullptr);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    const auto* nt = AtOffset<const IMAGE_NT_HEADERS>(module, static_cast<DWORD>(dos->e_lfanew));
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) {
        return nullptr;
    }
    for (auto* descriptor = AtOffset<IMAGE_IMPORT_DESCRIPTOR>(module, imports.VirtualAddress);
         descriptor->Name != 0; ++descriptor) {
        if (_stricmp(AtOffset<const char>(module, descriptor->Name), dll) == 0) {
            if (void** slot = FindSlot(module, *descriptor, function)) {
                return slot;
            }
        }
    }
    return nullptr;
}

void* Exchange(void** slot, void* value) {
    DWORD protection = 0;
    VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection);
    void* previous = *slot;
    *slot = value;
    VirtualProtect(slot, sizeof(*slot), protection, &protection);
    return previous;
}

}  // namespace

ImportHook::ImportHook(const char* dll, const char* function, void* replacement)
    : slot_(FindImportSlot(dll, function)) {
    if (slot_) {
        original_ = Exchange(slot_, replacement);
    }
}

ImportHook::~ImportHook() {
    if (slot_) {
        Exchange(slot_, original_);
    }
}

}  // namespace vendaxo::test
