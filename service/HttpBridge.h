#pragma once

// Carries the loopback server's requests to the coupon service and its replies back.

#include "service/CouponService.h"
#include "service/LoopbackHttpServer.h"

namespace vendaxo::service {

// The service request of one received HTTP request: method, path, query, body.
ServiceRequest ToServiceRequest(const HttpRecordedRequest& request);
HttpScriptedResponse ToHttpResponse(const ServiceReply& reply);

// The coupon service behind a loopback server: the standalone program runs one,
// tests run one inside their process and read what it received.
class LocalCouponServer {
public:
    explicit LocalCouponServer(std::uint16_t port = 0, CouponService::Clock clock = LocalNow);
    LocalCouponServer(const LocalCouponServer&) = delete;
    LocalCouponServer& operator=(const LocalCouponServer&) = delete;

    CouponService& service() { return service_; }
    LoopbackHttpServer& server() { return server_; }
    bool listening() const { return server_.listening(); }
    std::string BaseUrl() const { return server_.BaseUrl(); }

private:
    CouponService service_;
    LoopbackHttpServer server_;  // after the service, so it stops first
};

}  // namespace vendaxo::service
