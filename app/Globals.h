#pragma once
// The program's own globals and their start and end.
#include <windows.h>

#include "base/KernelHandles.h"

namespace vendaxo::app {

// The most recently started bulk-send worker; empty before the first start.
// Written and read on the UI thread only.
extern base::UniqueKernelHandle sendWorkerThread;

// The skin's global objects, then the colour matrix of the graphics wrapper.
void InitializeGlobals();
// The window layer's end routine: ends the worker, frees the skin's objects,
// shuts GDI+ down and frees the colour matrix.
void FinalizeGlobals();

}  // namespace vendaxo::app
