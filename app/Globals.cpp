#include "app/Globals.h"

#include "app/BulkSend.h"
#include "app/SkinObjects.h"
#include "app/SkinSteps.h"
#include "gdiplus/ColourMatrix.h"

namespace vendaxo::app {

base::UniqueKernelHandle sendWorkerThread;

void InitializeGlobals() {
    CreateGlobalObjects();
    gdiplus::CreateColourMatrix();
}

void FinalizeGlobals() {
    // The window is gone by now; the bulk-send workers are stopped and waited
    // for. A worker still running touches nothing of the globals.
    EndSendWorker();
    DestroyGlobalObjects();
    // No window is left to paint: GDI+ can go.
    StopSkinModule();
    gdiplus::FreeColourMatrix();
}

}  // namespace vendaxo::app
