#include "app/TabPages.h"

#include <windows.h>

#include "app/MainWindow.h"
#include "forms/Program.h"
#include "forms/Properties.h"
#include "skin/frame/ChildSkins.h"

namespace vendaxo::app {

void WriteCurrentPage(int page) {
    forms::SetProperty(Ctl(选择夹1), forms::kCurrentPage, page);
    // Only the page panel itself learns that it is shown. The panels and labels inside
    // it would copy back what the window's background cache last held at their places:
    // the controls of the page shown before.
    skin::MarkChildCachesDirty(forms::WindowHandle(主窗口));
    RedrawWindow(forms::ControlHandle(Ctl(选择夹1)), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace vendaxo::app
