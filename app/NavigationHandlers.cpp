#include "app/NavigationHandlers.h"

#include "app/MainWindow.h"
#include "app/SkinObjects.h"
#include "app/TabPages.h"
#include "app/WindowRequests.h"
#include "forms/Program.h"
#include "skin/frame/SkinnedMessageBox.h"

namespace vendaxo::app {
namespace {

// ShowSkinnedMessageBox answers IDYES - 1.
constexpr int kAnsweredYes = IDYES - 1;

void AskToEndProgram() {
    const int answer = skin::ShowSkinnedMessageBox(forms::WindowHandle(主窗口), "是否退出程序？",
                                                   MB_YESNO, std::string("是否关闭程序？"));
    if (answer == kAnsweredYes) {
        // Never returns: the bar's window and the bar itself are gone by the time
        // the end routine has run, while this click is still on the stack.
        forms::EndProgram(0);
    }
    // Unmarked, the item asks again on its next click.
    if (navigationBar) {
        navigationBar->SelectItem(kExitItem, 0);
    }
}

}  // namespace

void CALLBACK OnNavigationItemClicked(LONG_PTR itemNumber) {
    // The bar starts nothing, not even the exit question, while a workflow runs.
    if (!WorkflowRunning()) {
        SelectPageByNavigationItem(static_cast<int>(itemNumber));
    }
}

void SelectPageByNavigationItem(int itemNumber) {
    if (itemNumber == kExitItem) {
        AskToEndProgram();
        return;
    }
    WriteCurrentPage(itemNumber - 1);
}

}  // namespace vendaxo::app
