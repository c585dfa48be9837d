#pragma once
// The program's own globals and their start and end.
#include <windows.h>

#include <array>
#include <memory>

#include "web/UniqueHandle.h"

namespace vendaxo::app {

using ThreadHandle = web::UniqueHandle<HANDLE, &CloseHandle>;
using ColourMatrix = std::array<std::array<float, 5>, 5>;

// Filled and used by the graphics wrapper when it draws a picture with an opacity.
extern std::unique_ptr<ColourMatrix> colourMatrix;

// The most recently started bulk-send worker; empty before the first start.
// Written and read on the UI thread only.
extern ThreadHandle sendWorkerThread;

void InitializeGlobals();
void CreateColourMatrix();
// The window layer's end routine.
void FinalizeGlobals();
void FreeColourMatrix();

}  // namespace vendaxo::app
