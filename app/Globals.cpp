#include "app/Globals.h"

#include "app/BulkSend.h"
#include "app/SkinSteps.h"
#include "gdiplus/ColourMatrix.h"

namespace vendaxo::app {

base::UniqueKernelHandle sendWorkerThread;

void InitializeGlobals() {
    CreateGlobalObjects();
    gdiplus::CreateColourMatrix();
}

void FinalizeGlobals() {
    // The window is gone by now; a running worker is told to stop and waited
    // for, so that no thread outlives the program's globals.
    EndSendWorker();
    DestroyGlobalObjects();
    gdiplus::FreeColourMatrix();
}

}  // namespace vendaxo::app
