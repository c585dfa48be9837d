/*
 * Drives an in-memory coupon service through its Handle entry point with form bodies and queries
 * against a fixed clock, and checks reply codes, the stored coupons, send records and upgrade
 * tasks, and the generated pages. Pages are checked with regular expressions matched as the
 * program reads them, so markup that no longer fits a pattern fails here. Most tests build a fresh
 * service; some send several requests to one service so that state left by earlier requests shows,
 * and the last one drives a single service from four threads at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "service/CouponService.h"
#include "service/FormFields.h"

namespace vendaxo::service {
namespace {

// Every service below reads this fixed time, so a record sent at once is stamped with it, and
// coupon lists split valid from expired against it.
const CivilTime kNow{2015, 1, 5, 14, 30, 0};

CouponService MakeService() {
    return CouponService([] { return kNow; });
}

ServiceReply Post(CouponService& service, const std::string& path, const std::string& body) {
    // Requests carry method, path, query and body in that order; POST requests here carry no query
    // and GET requests no body.
    return service.Handle({"POST", path, "", body});
}

ServiceReply Get(CouponService& service, const std::string& path, const std::string& query = "") {
    return service.Handle({"GET", path, query, ""});
}

// All matches of a pattern as the program reads the pages: each match's groups.
std::vector<std::vector<std::string>> Matches(const std::string& page, const std::string& pattern) {
    std::vector<std::vector<std::string>> matches;
    // icase lets the tags match in any letter case; std::regex's dot does not cross line ends, so
    // a row broken by a CR or LF does not match at all.
    const std::regex expression(pattern, std::regex::icase);
    for (auto it = std::sregex_iterator(page.begin(), page.end(), expression);
         it != std::sregex_iterator(); ++it) {
        std::vector<std::string> groups;
        // Group 0, the whole match, is skipped, so index 0 of each result is the pattern's first
        // capture.
        for (std::size_t i = 1; i < it->size(); ++i) {
            groups.push_back((*it)[i].str());
        }
        matches.push_back(groups);
    }
    return matches;
}

// Plus becomes a space and %XX becomes a byte, while a percent sign without two hex digits after
// it stays as written; a key with an empty value or with no equals sign at all maps to an empty
// string.
TEST(FormFields, DecodesPlusPercentAndKeepsBrokenEscapes) {
    const FormFields fields =
        ParseFormFields("cname=%E5%BA%97&stime=2015-01-05+08%3A00%3A00&bad=%zz%4&empty=&flag");
    EXPECT_EQ(fields.at("cname"), "\xE5\xBA\x97");
    EXPECT_EQ(fields.at("stime"), "2015-01-05 08:00:00");
    EXPECT_EQ(fields.at("bad"), "%zz%4");
    EXPECT_EQ(fields.at("empty"), "");
    EXPECT_EQ(fields.at("flag"), "");
}

// Each body gets a fresh service, and only code 1 stores a coupon: 2 is an empty type or a type of
// 7, 3 an empty start, 4 an impossible end day, 5 a start on or after the end's day, 10 no
// iswhole, 11 to 13 an empty, fractional or too low num, where 10 for a type-10 coupon is refused
// and 99 passes, and 14 an overlong name.
TEST(CouponService, CreateCouponReplyCodes) {
    const std::string base = "cname=%E5%BA%97%E5%BA%86%E5%88%B8&coupontype=10";
    const struct {
        std::string body;
        std::string code;
    } cases[] = {
        {base + "&stime=2015-01-05+08%3A00%3A00&etime=2015-02-05&iswhole=1&num=99", "1"},
        {base + "&stime=2015-01-05+08%3A00%3A00&etime=2015-02-05&iswhole=0", "1"},
        {"cname=a&coupontype=&stime=2015-01-05+08%3A00%3A00&etime=2015-02-05&iswhole=0", "2"},
        {"cname=a&coupontype=7&stime=2015-01-05+08%3A00%3A00&etime=2015-02-05&iswhole=0", "2"},
        {base + "&stime=&etime=2015-02-05&iswhole=0", "3"},
        {base + "&stime=2015-01-05+08%3A00%3A00&etime=2015-02-30&iswhole=0", "4"},
        {base + "&stime=2015-03-05+08%3A00%3A00&etime=2015-02-05&iswhole=0", "5"},
        {base + "&stime=2015-02-05+08%3A00%3A00&etime=2015-02-05&iswhole=0", "5"},
        {base + "&stime=2015-01-05+08%3A00%3A00&etime=2015-02-05", "10"},
        {base + "&stime=2015-01-05+08%3A00%3A00&etime=2015-02-05&iswhole=1&num=", "11"},
        {base + "&stime=2015-01-05+08%3A00%3A00&etime=2015-02-05&iswhole=1&num=9.5", "12"},
        {base + "&stime=2015-01-05+08%3A00%3A00&etime=2015-02-05&iswhole=1&num=10", "13"},
        {"cname=%E5%BA%97%E5%BA%97%E5%BA%97%E5%BA%97%E5%BA%97%E5%BA%97%E5%BA%97%E5%BA%97%E5%BA%"
         "97%E5%BA%97%E5%BA%97&coupontype=10&stime=2015-01-05+08%3A00%3A00&etime=2015-02-05&"
         "iswhole=0",
         "14"},
    };
    for (const auto& c : cases) {
        CouponService service = MakeService();
        EXPECT_EQ(Post(service, "/tb/coupon/CouponAdd.aspx", c.body).body, c.code) << c.body;
        EXPECT_EQ(service.coupons().size(), c.code == "1" ? 1u : 0u) << c.body;
    }
}

TEST(CouponService, CouponListsSplitValidFromExpiredAndMatchTheListPattern) {
    CouponService service = MakeService();
    ASSERT_EQ(Post(service, "/tb/coupon/CouponAdd.aspx",
                   "cname=a&coupontype=10&stime=2015-01-05+08%3A00%3A00&etime=2015-02-05&"
                   "iswhole=1&num=99")
                  .body,
              "1");
    ASSERT_EQ(Post(service, "/tb/coupon/CouponAdd.aspx",
                   "cname=b&coupontype=3&stime=2014-01-01+00%3A00%3A00&etime=2014-12-31&iswhole=0")
                  .body,
              "1");
    // Groups: the coupon type, the end date, the condition text, then the first two digit runs
    // after that cell.
    const std::string pattern =
        R"(<td>(.*?)</td>.*?<td>(.*?)</td>.*?<td>(.*?)</td>.*?\D+(\d+)\D+(\d+))";

    const ServiceReply valid = Get(service, "/tb/coupon/List.aspx", "state=valid");
    // The page declares its charset, because the condition text it carries is UTF-8.
    EXPECT_NE(valid.body.find("charset=utf-8"), std::string::npos);
    const auto validRows = Matches(valid.body, pattern);
    ASSERT_EQ(validRows.size(), 1u);
    // With iswhole=1 the condition cell carries num; with iswhole=0 it carries a fixed text, as
    // the expired row shows.
    EXPECT_EQ(validRows[0],
              (std::vector<std::string>{"10", "2015-02-05", u8"满99元可用", "0", "0"}));

    // The second coupon ended before the fixed clock, so it appears only on the expired list.
    const auto expiredRows =
        Matches(Get(service, "/tb/coupon/List.aspx", "state=expired").body, pattern);
    ASSERT_EQ(expiredRows.size(), 1u);
    EXPECT_EQ(expiredRows[0][0], "3");
    EXPECT_EQ(expiredRows[0][2], u8"不限");
}

TEST(CouponService, TagsPageMatchesTheOptionPattern) {
    CouponService service = MakeService();
    // Options keep the order given to SetTags rather than sorting by id, and names are
    // HTML-escaped, so angle brackets come out as entities.
    service.SetTags({{12, u8"老客户", 3}, {7, u8"新<客户>", 4}});
    const auto options = Matches(Get(service, "/tb/member/Tags.aspx").body,
                                 R"(<option value="(\d+),.*?">(.*?)</option>)");
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0], (std::vector<std::string>{"12", u8"老客户"}));
    EXPECT_EQ(options[1], (std::vector<std::string>{"7", u8"新&lt;客户&gt;"}));
}

// Mode 0 sends at once and is stamped with the clock, while mode 1 takes sendtime; an empty name
// gives 13, mode 1 without a time 22 and an unreadable time 23. Only the two code-1 bodies add
// records, so the records page shows two rows in the order they were sent.
TEST(CouponService, SendRecordsAndTheirReplyCodes) {
    CouponService service = MakeService();
    const struct {
        std::string body;
        std::string code;
    } cases[] = {
        {"tagid=12&coupon=&name=%E6%B4%BB%E5%8A%A8&mode=0&sendtime=", "1"},
        {"tagid=7&coupon=&name=b&mode=1&sendtime=2015-01-06+09%3A00%3A00", "1"},
        {"tagid=12&coupon=&name=&mode=0&sendtime=", "13"},
        {"tagid=12&coupon=&name=c&mode=1&sendtime=", "22"},
        {"tagid=12&coupon=&name=c&mode=1&sendtime=tomorrow", "23"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Post(service, "/tb/send/Send.aspx", c.body).body, c.code) << c.body;
    }
    const auto rows = Matches(
        Get(service, "/tb/send/Records.aspx").body,
        R"(40px;">(.*?)</td><td><span style="color:green.*?">(.*?)</span></td><td>(\d+)</td><td>(\d+)<br/><span class="tips">(.*?)</span></td><td style="font-size:13px;">(.*?)</td><td style="")");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], u8"活动");
    EXPECT_EQ(rows[0][2], "120");
    EXPECT_EQ(rows[0][5], "2015-01-05 14:30:00");
    EXPECT_EQ(rows[1][5], "2015-01-06 09:00:00");
}

TEST(CouponService, SendReplyWaitsForTheHook) {
    CouponService service = MakeService();
    int held = 0;
    // The hook runs once for a send request, inside Handle before it returns; the body leaves out
    // coupon and sendtime and still reaches it.
    service.SetBeforeSendReply([&] { ++held; });
    Post(service, "/tb/send/Send.aspx", "tagid=12&name=a&mode=0");
    EXPECT_EQ(held, 1);
}

// An empty min gives 2, a non-numeric min 3 and an empty amount 4; a fractional max is accepted
// and shows in the range cell as min and max joined by a hyphen.
TEST(CouponService, UpgradeTasksAddListAndDelete) {
    CouponService service = MakeService();
    const struct {
        std::string body;
        std::string code;
    } cases[] = {
        {"tagid=12&min=&max=100&amount=50", "2"},
        {"tagid=12&min=a&max=100&amount=50", "3"},
        {"tagid=12&min=0&max=100&amount=", "4"},
        {"tagid=12&min=0&max=100.5&amount=50", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Post(service, "/tb/member/UpgradeAdd.aspx", c.body).body, c.code) << c.body;
    }
    // The last two groups are the task id and its tag, taken from the delete link; UpgradeDelete
    // takes them as c1 and c2.
    const std::string pattern =
        R"(align="center"><td>(.*?)</td><td>(.*?)</td><td>(.*?)</td><td>(.*?)</td>.*?px;">(.*?)</td><td>(.*?)</td><td><a href="javascript\D+\d+\D+(\d+)\D+(\d+))";
    const auto rows = Matches(Get(service, "/tb/member/UpgradeTasks.aspx").body, pattern);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], u8"老客户");
    EXPECT_EQ(rows[0][1], "0-100.5");
    EXPECT_NE(rows[0][3].find(u8"成功"), std::string::npos);
    EXPECT_EQ(rows[0][6], "1");
    EXPECT_EQ(rows[0][7], "12");

    // Delete replies 1 only when both id and tag match a stored task: the wrong tag gives 0, and
    // so does a second delete of the same task.
    EXPECT_EQ(Post(service, "/tb/member/UpgradeDelete.aspx", "c1=1&c2=7").body, "0");
    EXPECT_EQ(Post(service, "/tb/member/UpgradeDelete.aspx", "c1=1&c2=12").body, "1");
    EXPECT_EQ(Post(service, "/tb/member/UpgradeDelete.aspx", "c1=1&c2=12").body, "0");
    EXPECT_TRUE(service.upgradeTasks().empty());
}

TEST(CouponService, UnknownPathIsNotFound) {
    CouponService service = MakeService();
    EXPECT_EQ(Get(service, "/nothing").status, 404);
    // A GET on a path that is served only for POST is not found either.
    EXPECT_EQ(Get(service, "/tb/coupon/CouponAdd.aspx").status, 404);
}

// Clean text is well-formed UTF-8 with no C0 control, DEL or C1 control; tab, CR and LF count as
// controls, while a no-break space and the highest code point pass.
TEST(FormFields, CleanTextIsValidUtf8WithoutControlCharacters) {
    const struct {
        std::string text;
        bool clean;
    } cases[] = {
        {"", true},
        {"plain ASCII ~", true},
        {u8"店庆券", true},
        {"\xC2\xA0\xF0\x9F\x8E\x81\xF4\x8F\xBF\xBF", true},  // U+00A0, U+1F381, U+10FFFF
        {std::string("a\0b", 3), false},
        {"a\rb", false},
        {"a\nb", false},
        {"a\tb", false},
        {"\x7F", false},
        {"\xC2\x80", false},          // U+0080
        {"\xC2\x9F", false},          // U+009F
        {"\xB5\xEA\xC7\xEC", false},  // GBK
        {"\xE5\xBA", false},          // cut short
        {"\x80", false},
        {"\xC0\xAF", false},  // overlong
        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},
        {"\xFF", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsCleanText(c.text), c.clean) << testing::PrintToString(c.text);
    }
}

// One service takes every refused body, so anything stored by any of them would show below. Each
// is answered 0: text that is not clean, a hundred-thousand-digit amount, a max of 16 digits or a
// min with 14 decimals.
TEST(CouponService, FormsWithUncleanTextOrOverlongNumbersAreRefusedAndNothingIsStored) {
    const std::string times = "&coupontype=10&stime=2015-01-05+08%3A00%3A00&etime=2015-02-05";
    const std::string digits(100000, '9');
    const struct {
        const char* path;
        std::string body;
    } refused[] = {
        {"/tb/coupon/CouponAdd.aspx", "cname=a%00b" + times + "&iswhole=0"},
        {"/tb/coupon/CouponAdd.aspx", "cname=%B5%EA" + times + "&iswhole=0"},
        {"/tb/send/Send.aspx", "tagid=12&coupon=&name=a%00b&mode=0&sendtime="},
        {"/tb/send/Send.aspx", "tagid=12&coupon=&name=%C3%28&mode=0&sendtime="},
        {"/tb/send/Send.aspx", "tagid=12&coupon=&name=a%0D%0Ab&mode=0&sendtime="},
        {"/tb/send/Send.aspx", "tagid=12&coupon=%FF&name=a&mode=0&sendtime="},
        {"/tb/member/UpgradeAdd.aspx", "tagid=12&min=0&max=100&amount=" + digits},
        {"/tb/member/UpgradeAdd.aspx", "tagid=12&min=0&max=1234567890123456&amount=5"},
        {"/tb/member/UpgradeAdd.aspx", "tagid=12&min=-0.12345678901234&max=1&amount=5"},
    };
    CouponService service = MakeService();
    for (const auto& c : refused) {
        EXPECT_EQ(Post(service, c.path, c.body).body, "0") << c.body.substr(0, 80);
    }
    EXPECT_TRUE(service.coupons().empty());
    EXPECT_TRUE(service.sendRecords().empty());
    EXPECT_TRUE(service.upgradeTasks().empty());

    // Text up to the limits still goes in.
    EXPECT_EQ(Post(service, "/tb/send/Send.aspx", "tagid=12&name=%F0%9F%8E%81+%C2%A0&mode=0").body,
              "1");
    // The limits: 15 integer digits and 12 decimals are taken where 16 digits and 14 decimals are
    // refused.
    EXPECT_EQ(Post(service, "/tb/member/UpgradeAdd.aspx",
                   "tagid=12&min=-0.123456789012&max=123456789012345&amount=5")
                  .body,
              "1");
}

TEST(CouponService, PagesNeverHoldAZeroOrAnotherControlByte) {
    CouponService service = MakeService();
    // Built with an explicit length so that the embedded zero byte survives into the tag name.
    service.SetTags({{1, std::string("a\0b\x01", 4), 1}});
    service.AddSendRecord({std::string("x\0y", 3), u8"赠送成功", 1, 0, "\r\n", kNow});
    service.AddSendRecord({"z", u8"赠送成功", 2, 0, "", kNow});
    for (const char* path : {"/tb/member/Tags.aspx", "/tb/send/Records.aspx"}) {
        const std::string page = Get(service, path).body;
        EXPECT_EQ(page.find('\0'), std::string::npos) << path;
        EXPECT_EQ(page.find('\x01'), std::string::npos) << path;
    }
    const auto rows = Matches(
        Get(service, "/tb/send/Records.aspx").body,
        R"(40px;">(.*?)</td><td><span style="color:green.*?">(.*?)</span></td><td>(\d+)</td><td>(\d+)<br/><span class="tips">(.*?)</span></td><td style="font-size:13px;">(.*?)</td><td style="")");
    ASSERT_EQ(rows.size(), 2u);
    // The zero byte is written as a space; the CR LF field must be rewritten too, or the dot in
    // the pattern would not cross it and only one row would match.
    EXPECT_EQ(rows[0][0], "x y");
}

// Thread t, task k adds a task with min t*1000+k, unique across threads, e.g. thread 2 task 5
// gives the range 2005-99999. Odd tasks delete the task just added, 15 of 30 per thread, leaving 4
// * 15 = 60 tasks and 120 send records; pages read meanwhile must show no torn range cell, and ids
// must stay distinct.
TEST(CouponService, ConcurrentAddsDeletesAndListsKeepTheStateConsistent) {
    CouponService service = MakeService();
    constexpr int kThreads = 4;
    constexpr int kTasksPerThread = 30;
    const std::string taskPattern = R"(align="center"><td>.*?</td><td>(.*?)</td>)";
    std::vector<std::thread> threads;
    std::atomic<int> brokenPages{0};
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            for (int task = 0; task < kTasksPerThread; ++task) {
                const std::string low = std::to_string(thread * 1000 + task);
                Post(service, "/tb/member/UpgradeAdd.aspx",
                     "tagid=12&min=" + low + "&max=99999&amount=1");
                Post(service, "/tb/send/Send.aspx", "tagid=12&name=t" + low + "&mode=0");
                // Every row of a page is whole, whatever runs beside it.
                const std::string page = Get(service, "/tb/member/UpgradeTasks.aspx").body;
                for (const auto& row : Matches(page, taskPattern)) {
                    // A row whose range lacks the shared max was read while it was being changed.
                    brokenPages += row[0].find("-99999") == std::string::npos;
                }
                if (task % 2 == 1) {
                    // Deletes the task this thread added last, found by its range.
                    for (const UpgradeTask& added : service.upgradeTasks()) {
                        if (added.amountRange == low + "-99999") {
                            Post(service, "/tb/member/UpgradeDelete.aspx",
                                 "c1=" + std::to_string(added.id) + "&c2=12");
                        }
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(brokenPages, 0);
    const std::vector<UpgradeTask> tasks = service.upgradeTasks();
    EXPECT_EQ(tasks.size(), static_cast<size_t>(kThreads * kTasksPerThread / 2));
    std::set<unsigned> ids;
    for (const UpgradeTask& task : tasks) {
        ids.insert(task.id);
    }
    // Distinct ids show that no two concurrent adds were given the same id.
    EXPECT_EQ(ids.size(), tasks.size());
    EXPECT_EQ(service.sendRecords().size(), static_cast<size_t>(kThreads * kTasksPerThread));
    // The page lists exactly the stored tasks, no more and no fewer.
    EXPECT_EQ(Matches(Get(service, "/tb/member/UpgradeTasks.aspx").body, taskPattern).size(),
              tasks.size());
}

}  // namespace
}  // namespace vendaxo::service
