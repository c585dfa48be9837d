/*
 * Handles the main window's creation: skins it, then sets the scheduled-send field's format and
 * default time and fills in a dated default activity name.
 */
#include "app/MainWindowCreation.h"

#include <windows.h>
#include <commctrl.h>

#include "app/MainWindow.h"
#include "app/SkinSteps.h"
#include "forms/Program.h"
#include "forms/Properties.h"
#include "forms/SystemCommands.h"
#include "forms/Text.h"
#include "web/DateTimeText.h"

namespace vendaxo::app {

void OnMainWindowCreated() {
    SkinMainWindow();
    SetInitialValues();
}

void SetInitialValues() {
    const HWND scheduledTime = forms::ControlHandle(Ctl(日期框1));
    // Display format with seconds, matching the midnight text set just below.
    SendMessageA(scheduledTime, DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>("yyyy-MM-dd HH:mm:ss"));
    const std::string today = web::时间_到文本(forms::Now(), 1, 1);
    forms::SetProperty(Ctl(日期框1), forms::kDateTime, forms::TextToDateTime(today + " 00:00:00"));

    forms::SetProperty(Ctl(编辑框_名称), forms::kText,
                       web::时间_到文本(forms::Now(), 0, 1) + "会员送优惠券活动");
}

}  // namespace vendaxo::app
