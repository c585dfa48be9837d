#pragma once
// The requests of the workflows the user starts on the main window. Each runs
// off the window's thread, which meanwhile goes on painting and answering its
// messages, with the window's controls disabled, until the reply is complete
// or the request's whole deadline passes; the workflow then goes on with the
// reply, or with an empty one, as it would after a failed request. A close of
// the window meanwhile ends the program at once.
#include <string>
#include <string_view>

#include "web/Charset.h"
#include "web/HttpRequest.h"

namespace vendaxo::app {

// As web::HttpRequest and web::HttpRequestBytes give it.
std::string RequestText(std::string_view url, const web::HttpRequestOptions& options);
web::Bytes RequestBytes(std::string_view url, const web::HttpRequestOptions& options);

// Whether a workflow of the window runs, or a request of the window waits:
// the window's events start nothing meanwhile.
bool WorkflowRunning();

// Marks a workflow as running while it lives.
class WorkflowScope {
public:
    WorkflowScope();
    ~WorkflowScope();
    WorkflowScope(const WorkflowScope&) = delete;
    WorkflowScope& operator=(const WorkflowScope&) = delete;

private:
    bool wasRunning_;
};

}  // namespace vendaxo::app
