#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "service/CivilTime.h"

namespace vendaxo::service {

// One request as the transport hands it over: the path without the query.
struct ServiceRequest {
    std::string method;
    std::string path;
    std::string query;
    std::string body;
};

struct ServiceReply {
    int status = 200;
    std::string contentType = "text/html; charset=utf-8";
    std::string body;
};

// All texts below are UTF-8, as the service's pages are.
struct MemberTag {
    unsigned id = 0;
    std::string name;
    int memberCount = 0;
};

struct Coupon {
    std::string name;
    int faceValue = 0;
    CivilTime start;
    CivilTime end;
    int threshold = 0;  // 0: no order threshold
    int givenForReviews = 0;
    int givenByHand = 0;
};

struct SendRecord {
    std::string activityName;
    std::string state;
    int targetMembers = 0;
    int smsCount = 0;
    std::string smsNote;
    CivilTime time;
};

struct UpgradeTask {
    unsigned id = 0;
    unsigned tagId = 0;
    std::string tagName;
    std::string amountRange;
    std::string adjustment;
    std::string state;
    std::string progress;
    CivilTime time;
};

// The coupon service the program talks to, kept in memory: it judges the forms
// it receives with the service's reply codes and serves its pages. Safe to call
// from several connection threads.
class CouponService {
public:
    using Clock = std::function<CivilTime()>;

    explicit CouponService(Clock clock = LocalNow);

    ServiceReply Handle(const ServiceRequest& request);

    // Test and benchmark hooks: seed the state, read it back, and hold the reply
    // of a bulk send until the hook returns.
    void SetTags(std::vector<MemberTag> tags);
    void AddCoupon(const Coupon& coupon);
    void AddSendRecord(const SendRecord& record);
    std::vector<Coupon> coupons() const;
    std::vector<SendRecord> sendRecords() const;
    std::vector<UpgradeTask> upgradeTasks() const;
    void SetBeforeSendReply(std::function<void()> hook);

private:
    std::string CreateCoupon(const std::string& body);
    std::string Send(const std::string& body);
    std::string AddUpgradeTask(const std::string& body);
    std::string DeleteUpgradeTask(const std::string& body);
    const MemberTag* FindTag(const std::string& idText) const;

    Clock clock_;
    mutable std::mutex mutex_;
    std::vector<MemberTag> tags_;
    std::vector<Coupon> coupons_;
    std::vector<SendRecord> sendRecords_;
    std::vector<UpgradeTask> upgradeTasks_;
    unsigned nextTaskId_ = 1;
    std::function<void()> beforeSendReply_;
};

}  // namespace vendaxo::service
