#pragma once
// The options of every request to the coupon service.
#include <string>

#include "web/HttpRequest.h"

namespace vendaxo::app {

// A GET with the request timeout and reply limit of the settings.
web::HttpRequestOptions ServiceGet();
// A POST of `body` with the request timeout and reply limit of the settings.
web::HttpRequestOptions ServicePost(std::string body);

}  // namespace vendaxo::app
