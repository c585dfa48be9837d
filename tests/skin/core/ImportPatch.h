#pragma once

#include <windows.h>

namespace vendaxo::skin::test {

// Points this program's own import of `routine` from `module` at `replacement` for the
// life of the object, so that a test can count the program's calls of a system routine.
class ImportPatch {
public:
    ImportPatch(const char* module, const char* routine, void* replacement);
    ~ImportPatch();
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;

    bool installed() const { return slot_ != nullptr; }
    // The routine the import pointed at before.
    void* original() const { return original_; }

private:
    void** slot_ = nullptr;
    void* original_ = nullptr;
};

}  // namespace vendaxo::skin::test
