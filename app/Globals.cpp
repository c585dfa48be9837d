#include "app/Globals.h"

#include "app/BulkSend.h"
#include "app/SkinSteps.h"

namespace vendaxo::app {

std::unique_ptr<ColourMatrix> colourMatrix;
ThreadHandle sendWorkerThread;

void InitializeGlobals() {
    CreateGlobalObjects();
    CreateColourMatrix();
}

void CreateColourMatrix() {
    colourMatrix = std::make_unique<ColourMatrix>();
    for (auto& row : *colourMatrix) {
        row.fill(0.0f);
    }
}

void FinalizeGlobals() {
    // The window is gone by now; the bulk-send workers are stopped and waited
    // for. A worker still running touches nothing of the globals.
    EndSendWorker();
    DestroyGlobalObjects();
    FreeColourMatrix();
}

void FreeColourMatrix() {
    colourMatrix.reset();
}

}  // namespace vendaxo::app
