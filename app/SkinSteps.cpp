#include "app/SkinSteps.h"

namespace vendaxo::app {

// The window still looks like a plain Windows window: these steps come with the skin.
void CreateGlobalObjects() {}
void DestroyGlobalObjects() {}
void StartSkinModule() {}
void SkinMainWindow() {}
void ClearNavigationSelection() {}

}  // namespace vendaxo::app
