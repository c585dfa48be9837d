/*
 * Converts between the loopback server's HTTP request and response and the coupon service's own
 * request and reply. It also installs a CouponService as the handler of a LoopbackHttpServer.
 */
#include "service/HttpBridge.h"

#include <utility>

namespace vendaxo::service {

ServiceRequest ToServiceRequest(const HttpRecordedRequest& request) {
    ServiceRequest serviceRequest;
    serviceRequest.method = request.Method();
    const std::string target = request.Target();
    const size_t question = target.find('?');
    // The query is split off at the first "?": "/list?page=2" gives path "/list" and query
    // "page=2". Without "?", the whole target is the path.
    serviceRequest.path = target.substr(0, question);
    if (question != std::string::npos) {
        serviceRequest.query = target.substr(question + 1);
    }
    serviceRequest.body = request.body;
    return serviceRequest;
}

HttpScriptedResponse ToHttpResponse(const ServiceReply& reply) {
    HttpScriptedResponse response;
    response.status = reply.status;
    // Any status other than 200 and 404 is sent with the reason "Error".
    response.reason = reply.status == 200 ? "OK" : reply.status == 404 ? "Not Found" : "Error";
    response.headerLines.push_back("Content-Type: " + reply.contentType);
    response.headerLines.push_back("Cache-Control: no-cache");
    response.body = reply.body;
    return response;
}

LocalCouponServer::LocalCouponServer(std::uint16_t port, CouponService::Clock clock)
    : service_(std::move(clock)), server_(port) {
    server_.SetHandler([this](const HttpRecordedRequest& request) {
        return ToHttpResponse(service_.Handle(ToServiceRequest(request)));
    });
}

}  // namespace vendaxo::service
