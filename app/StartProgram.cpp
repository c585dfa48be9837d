/*
 * Brings the program up in order: forms start-up, globals with FinalizeGlobals as end routine, the
 * skin module, the main window template, then the loaded main window; StartProgram adds the
 * message loop.
 */
#include "app/StartProgram.h"

#include "app/Globals.h"
#include "app/MainWindowHandlers.h"
#include "app/MainWindowIds.h"
#include "app/MainWindowTemplate.h"
#include "app/Settings.h"
#include "app/SkinSteps.h"
#include "forms/Program.h"

namespace vendaxo::app {

HWND LoadMainProgram() {
    forms::StartUp();
    InitializeGlobals();
    forms::SetEndRoutine(FinalizeGlobals);
    StartSkinModule();
    forms::AddWindowTemplate(
        MakeMainWindowTemplate(MainWindowHandlers(), CurrentSettings().contact));
    // Raises the created event before it returns.
    return forms::LoadWindow(主窗口);
}

int StartProgram() {
    LoadMainProgram();
    forms::RunMessageLoop();
    return 0;
}

}  // namespace vendaxo::app
