#pragma once

// The table of windows taken over by skinned-control objects (navigation bars and
// layered panels), and the routine calls that reach those objects.

#include "skin/core/MethodThunk.h"
#include "skin/core/SkinRecords.h"

#include <windows.h>

#include <vector>

namespace vendaxo::skin {

struct ControlTableRecord {
    HWND window = nullptr;
    MethodThunk windowProcThunk;
    MethodThunk callbackThunk;
    MethodThunk commandThunk;
    int free = 0;
    // The property that keeps the procedure the window-procedure thunk replaced.
    const char* procProperty = nullptr;
};

// Calls a routine with pointer-sized arguments, the first nearest the top of the
// stack. `pop`: the routine leaves its arguments to the caller (32-bit only).
LONG_PTR CallRoutineWithArgs(RoutineAddress routine, const std::vector<LONG_PTR>& arguments,
                             bool pop = false);

// Runs the command channel of the object attached at a table index; 0 for an index
// outside the table or a record that is free (its object may be gone).
LONG_PTR CallControlCommand(int controlIndex, int command, LONG_PTR a, LONG_PTR b);

}  // namespace vendaxo::skin
