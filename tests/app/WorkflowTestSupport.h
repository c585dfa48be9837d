#pragma once
// Helpers the workflow tests share: scripted service replies, the popup menu
// of the upgrade list, and waiting for the bulk-send worker.
#include <windows.h>

#include <functional>
#include <string>

#include "service/LoopbackHttpServer.h"

namespace vendaxo::app::test {

// A page or reply as the service sends it: UTF-8 with a charset mark.
service::HttpScriptedResponse Utf8Reply(std::string body);
// A connection that is closed without a reply: the service is unreachable.
service::HttpScriptedResponse NoReply();
// A service that keeps silent for `ms` (INFINITE: until the program lets go),
// before its reply or, with `afterHead`, after the reply's head.
service::HttpScriptedResponse Silence(DWORD ms = INFINITE, bool afterHead = false);

// Right-clicks the upgrade list, chooses "删除当前" in the menu it opens and
// runs the loop until `done` holds; returns whether it did.
bool DeleteThroughTheListMenu(const std::function<bool()>& done);

// Whether the newest worker has ended (true when none was started).
bool SendWorkerEnded();

}  // namespace vendaxo::app::test
