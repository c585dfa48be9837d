#include "app/Logs.h"

#include "app/MainWindow.h"
#include "forms/Controls.h"
#include "forms/SystemCommands.h"
#include "web/DateTimeText.h"

namespace vendaxo::app {
namespace {

std::string LogLine(const std::string& message) {
    return web::FormatHttpDate(forms::Now()) + "===>>>" + message + "\r\n";
}

}  // namespace

void AppendLog(const std::string& message) {
    // Each log takes the time anew, so the two stamps may differ by a second.
    forms::AppendEditText(Ctl(编辑框1), LogLine(message));
    forms::AppendEditText(Ctl(编辑框3), LogLine(message));
}

}  // namespace vendaxo::app
