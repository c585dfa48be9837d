/*
 * Builds the request options for the coupon service from the settings; ServicePost starts from
 * ServiceGet, so both carry the same timeout and reply limit.
 */
#include "app/ServiceRequests.h"

#include <utility>

#include "app/Settings.h"

namespace vendaxo::app {

web::HttpRequestOptions ServiceGet() {
    web::HttpRequestOptions options;
    options.timeoutMs = CurrentSettings().requestTimeoutMs;
    options.replyBodyLimit = CurrentSettings().replyBodyLimit;
    return options;
}

web::HttpRequestOptions ServicePost(std::string body) {
    web::HttpRequestOptions options = ServiceGet();
    options.method = 1;
    options.postText = std::move(body);
    return options;
}

}  // namespace vendaxo::app
