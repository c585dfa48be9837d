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
    // The window is gone by now; a running worker is told to stop and waited
    // for, so that no thread outlives the program's globals.
    EndSendWorker();
    DestroyGlobalObjects();
    FreeColourMatrix();
}

void FreeColourMatrix() {
    colourMatrix.reset();
}

}  // namespace vendaxo::app
