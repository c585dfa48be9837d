/*
 * Keeps an in-memory coupon service. Handle sends four POST paths to form handlers that answer
 * with a bare reply code, and serves every other request as an HTML page or a 404. The form
 * handlers check their input without the lock and take mutex_ only to read tags or change state.
 * Pages are built while mutex_ is held, so each page shows one consistent state. clock_ supplies
 * the current time for listing, sending and task records, which lets tests fix it.
 */
#include "service/CouponService.h"

#include <algorithm>
#include <initializer_list>

#include "service/FormFields.h"
#include "service/Pages.h"

namespace vendaxo::service {
namespace {

// Seed tags as id, name and member count; SetTags replaces them.
const std::vector<MemberTag> kDefaultTags = {
    {12, u8"老客户", 120},
    {7, u8"新客户", 35},
    {25, u8"大促活跃会员", 64},
};

bool IsFaceValue(const std::string& text) {
    // Exact matches only, so "05" or "5.0" gets code 2.
    static const char* const kFaceValues[] = {"3", "5", "10", "20", "50", "100"};
    return std::any_of(std::begin(kFaceValues), std::end(kFaceValues),
                       [&](const char* value) { return text == value; });
}

// The reply to a form the service will not take: none of the form's own codes,
// so the program shows its general failure message.
constexpr char kRefused[] = "0";
// Longer numbers are refused, so that no form can make the service store a
// number of any length.
constexpr std::size_t kMaxNumberLength = 15;

// Reply codes go out as 200 plain text; only the body differs.
ServiceReply Code(const std::string& code) {
    return {200, "text/plain; charset=utf-8", code};
}

// Pages keep the default status 200 and the HTML content type.
ServiceReply Html(std::string page) {
    ServiceReply reply;
    reply.body = std::move(page);
    return reply;
}

std::string Field(const FormFields& fields, const char* key) {
    const auto found = fields.find(key);
    // A missing field reads as empty, so an absent field and an empty one get the same reply code.
    return found == fields.end() ? std::string() : found->second;
}

// Each named field is checked, and a missing field is checked as an empty string.
bool AreCleanTexts(const FormFields& form, std::initializer_list<const char*> keys) {
    return std::all_of(keys.begin(), keys.end(),
                       [&](const char* key) { return IsCleanText(Field(form, key)); });
}

bool AreShortNumbers(const FormFields& form, std::initializer_list<const char*> keys) {
    return std::all_of(keys.begin(), keys.end(), [&](const char* key) {
        // Only the length is checked here; the handlers check the digits afterwards.
        return Field(form, key).size() <= kMaxNumberLength;
    });
}

}  // namespace

CouponService::CouponService(Clock clock) : clock_(std::move(clock)), tags_(kDefaultTags) {}

ServiceReply CouponService::Handle(const ServiceRequest& request) {
    const std::string& path = request.path;
    // The method must be exactly "POST"; any other method on a form path falls through to the page
    // routes and gets a 404.
    const bool isPost = request.method == "POST";
    if (isPost && path == "/tb/coupon/CouponAdd.aspx") {
        return Code(CreateCoupon(request.body));
    }
    if (isPost && path == "/tb/send/Send.aspx") {
        const std::string code = Send(request.body);
        // The hook is copied under the lock and called without it, so a blocking hook delays only
        // this reply. Other requests go on, and the send is already recorded.
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            hook = beforeSendReply_;
        }
        if (hook) {
            hook();
        }
        return Code(code);
    }
    if (isPost && path == "/tb/member/UpgradeAdd.aspx") {
        return Code(AddUpgradeTask(request.body));
    }
    if (isPost && path == "/tb/member/UpgradeDelete.aspx") {
        return Code(DeleteUpgradeTask(request.body));
    }

    std::lock_guard<std::mutex> lock(mutex_);
    if (path == "/tb/member/Tags.aspx") {
        return Html(TagsPage(tags_));
    }
    if (path == "/tb/coupon/List.aspx") {
        const FormFields query = ParseFormFields(request.query);
        // Any state other than "expired", including none, lists the current coupons.
        const bool expired = Field(query, "state") == "expired";
        const CivilTime today = clock_();
        // Expiry compares the end with midnight today, so a coupon that ends at 09:00 today is
        // still listed as current at 15:00.
        const CivilTime startOfToday{today.year, today.month, today.day, 0, 0, 0};
        std::vector<Coupon> selected;
        for (const Coupon& coupon : coupons_) {
            if ((coupon.end < startOfToday) == expired) {
                selected.push_back(coupon);
            }
        }
        return Html(CouponListPage(selected, expired));
    }
    if (path == "/tb/send/Records.aspx") {
        return Html(SendRecordsPage(sendRecords_));
    }
    if (path == "/tb/member/UpgradeTasks.aspx") {
        return Html(UpgradeTasksPage(upgradeTasks_));
    }
    if (path == "/" || path == "/shop" || path == "/Login.aspx" ||
        path == "/tb/coupon/CouponCreate.aspx") {
        // These paths all serve the same placeholder page.
        return Html(SimplePage(u8"本地优惠券服务", u8"这是程序自带的本地服务。"));
    }
    ServiceReply missing = Html(SimplePage("404", "not found"));
    missing.status = 404;
    return missing;
}

std::string CouponService::CreateCoupon(const std::string& body) {
    const FormFields form = ParseFormFields(body);
    // An unclean name is refused with 0 before any other check, so the order of the checks decides
    // the code. The face value gives 2, empty dates 3, unreadable dates 4 and a wrong order 5.
    if (!AreCleanTexts(form, {"cname"})) {
        return kRefused;
    }
    const std::string faceValue = Field(form, "coupontype");
    const std::string startText = Field(form, "stime");
    const std::string endText = Field(form, "etime");
    if (!IsFaceValue(faceValue)) {
        return "2";
    }
    if (startText.empty() || endText.empty()) {
        return "3";
    }
    Coupon coupon;
    if (!ParseCivilTime(startText, coupon.start) || !ParseCivilTime(endText, coupon.end)) {
        return "4";
    }
    // Start must be strictly earlier, so equal times also get 5.
    if (!(coupon.start < coupon.end)) {
        return "5";
    }
    // The face value is one of the listed digit strings, so stoi reads it whole.
    coupon.faceValue = std::stoi(faceValue);
    const std::string whole = Field(form, "iswhole");
    // iswhole must be exactly "1" or "0"; anything else, a missing field included, gives 10.
    if (whole == "1") {
        const std::string threshold = Field(form, "num");
        if (threshold.empty()) {
            return "11";
        }
        // At most six digits, so the threshold is at most 999999 and fits an int.
        if (!IsDigits(threshold) || threshold.size() > 6) {
            return "12";
        }
        coupon.threshold = std::stoi(threshold);
        // The threshold must exceed the face value: face 10 with threshold 10 gives 13, and 11 is
        // accepted.
        if (coupon.threshold <= coupon.faceValue) {
            return "13";
        }
    } else if (whole != "0") {
        return "10";
    }
    coupon.name = Field(form, "cname");
    // The limit applies to Utf8Length of the name, not to its byte size.
    if (Utf8Length(coupon.name) > 10) {
        return "14";
    }
    std::lock_guard<std::mutex> lock(mutex_);
    coupons_.push_back(coupon);
    return "1";
}

std::string CouponService::Send(const std::string& body) {
    const FormFields form = ParseFormFields(body);
    if (!AreCleanTexts(form, {"name", "coupon"})) {
        return kRefused;
    }
    SendRecord record;
    record.activityName = Field(form, "name");
    if (record.activityName.empty()) {
        return "13";
    }
    if (Utf8Length(record.activityName) > 150) {
        return "14";
    }
    // Only mode "1" schedules; any other value, or none, sends now.
    const bool scheduled = Field(form, "mode") == "1";
    if (scheduled) {
        const std::string sendTime = Field(form, "sendtime");
        if (sendTime.empty()) {
            return "22";
        }
        if (!ParseCivilTime(sendTime, record.time)) {
            return "23";
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (!scheduled) {
        // An immediate send is stamped with the clock here, under the lock.
        record.time = clock_();
    }
    // An unknown or missing tag id is not refused; the record just targets 0 members.
    const MemberTag* tag = FindTag(Field(form, "tagid"));
    record.targetMembers = tag ? tag->memberCount : 0;
    record.state = scheduled ? u8"预约赠送" : u8"赠送成功";
    record.smsNote = u8"未发送短信";
    sendRecords_.push_back(record);
    return "1";
}

std::string CouponService::AddUpgradeTask(const std::string& body) {
    const FormFields form = ParseFormFields(body);
    // The length check runs first, so an overlong value gets 0 even when another check would fail.
    if (!AreShortNumbers(form, {"min", "max", "amount"})) {
        return kRefused;
    }
    const std::string low = Field(form, "min");
    const std::string high = Field(form, "max");
    const std::string amount = Field(form, "amount");
    if (low.empty() || high.empty()) {
        return "2";
    }
    if (!IsDecimalNumber(low) || !IsDecimalNumber(high)) {
        return "3";
    }
    if (!IsDecimalNumber(amount)) {
        return "4";
    }
    std::lock_guard<std::mutex> lock(mutex_);
    UpgradeTask task;
    // Ids start at 1 and only grow, so a deleted id is never reused.
    task.id = nextTaskId_++;
    const MemberTag* tag = FindTag(Field(form, "tagid"));
    task.tagId = tag ? tag->id : 0;
    // Without a known tag, the task has tag id 0, the all-members name and a progress of 0 people.
    task.tagName = tag ? tag->name : u8"全部会员";
    // The range is kept as the text sent, for example "100-500".
    task.amountRange = low + "-" + high;
    task.adjustment = amount;
    task.state = u8"修正成功";
    task.progress = u8"已完成 " + std::to_string(tag ? tag->memberCount : 0) + u8" 人";
    task.time = clock_();
    upgradeTasks_.push_back(task);
    return "1";
}

std::string CouponService::DeleteUpgradeTask(const std::string& body) {
    const FormFields form = ParseFormFields(body);
    // c1 is the task id and c2 its tag id, both compared with to_string text, so "07" does not
    // match 7.
    const std::string id = Field(form, "c1");
    const std::string tagId = Field(form, "c2");
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found =
        std::find_if(upgradeTasks_.begin(), upgradeTasks_.end(), [&](const UpgradeTask& task) {
            return std::to_string(task.id) == id && std::to_string(task.tagId) == tagId;
        });
    if (found == upgradeTasks_.end()) {
        // "0" means nothing matched; it is the same text as kRefused.
        return "0";
    }
    upgradeTasks_.erase(found);
    return "1";
}

// Reads tags_, so its callers hold mutex_. The pointer stays valid only until SetTags replaces the
// vector.
const MemberTag* CouponService::FindTag(const std::string& idText) const {
    for (const MemberTag& tag : tags_) {
        if (std::to_string(tag.id) == idText) {
            return &tag;
        }
    }
    return nullptr;
}

// Existing tasks keep the tag names they copied when they were added.
void CouponService::SetTags(std::vector<MemberTag> tags) {
    std::lock_guard<std::mutex> lock(mutex_);
    tags_ = std::move(tags);
}

void CouponService::AddCoupon(const Coupon& coupon) {
    std::lock_guard<std::mutex> lock(mutex_);
    coupons_.push_back(coupon);
}

void CouponService::AddSendRecord(const SendRecord& record) {
    std::lock_guard<std::mutex> lock(mutex_);
    sendRecords_.push_back(record);
}

// Returns a copy taken under the lock, so callers can read it while requests change the state.
std::vector<Coupon> CouponService::coupons() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return coupons_;
}

std::vector<SendRecord> CouponService::sendRecords() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sendRecords_;
}

std::vector<UpgradeTask> CouponService::upgradeTasks() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return upgradeTasks_;
}

// An empty hook turns the pause off again, since Handle calls it only when it is set.
void CouponService::SetBeforeSendReply(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    beforeSendReply_ = std::move(hook);
}

}  // namespace vendaxo::service
