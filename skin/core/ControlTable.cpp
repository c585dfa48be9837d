/*
 * Calls routines with an array of arguments through one machine-code thunk per process, and
 * reaches the command channel of a control-table object through it.
 */
#include "skin/core/ControlTable.h"

#include "skin/core/SkinGlobals.h"

namespace vendaxo::skin {
namespace {

using ArgumentArrayRoutine = LONG_PTR(CALLBACK*)(RoutineAddress routine, const LONG_PTR* arguments,
                                                 UINT_PTR count, UINT_PTR pop);

// The thunk is copied into executable memory on first use and kept for the life of the process;
// 32-bit and 64-bit builds copy different code.
ArgumentArrayRoutine ArgumentArrayThunk() {
#if defined(_WIN64)
    static const ExecutableBlock code(ArgumentArrayThunk64());
#else
    static const ExecutableBlock code(ArgumentArrayThunk32());
#endif
    return reinterpret_cast<ArgumentArrayRoutine>(code.address());
}

}  // namespace

LONG_PTR CallRoutineWithArgs(RoutineAddress routine, const std::vector<LONG_PTR>& arguments,
                             bool pop) {
    const ArgumentArrayRoutine call = ArgumentArrayThunk();
    // A null routine, or a thunk that could not be placed, returns 0 without making any call.
    if (routine == 0 || call == nullptr) {
        return 0;
    }
    // An empty vector passes nullptr with a count of 0, so the thunk never reads a vector's
    // storage that does not exist.
    return call(routine, arguments.empty() ? nullptr : arguments.data(), arguments.size(),
                pop ? 1 : 0);
}

LONG_PTR CallControlCommand(int controlIndex, int command, LONG_PTR a, LONG_PTR b) {
    const ControlTableRecord* record = controlTable.At(controlIndex);
    if (!record || record->free || record->commandThunk.Empty()) {
        return 0;
    }
    // The command and its two values go as three arguments, with the command first, that is,
    // nearest the top of the stack.
    return CallRoutineWithArgs(reinterpret_cast<RoutineAddress>(record->commandThunk.Entry()),
                               {command, a, b});
}

}  // namespace vendaxo::skin
