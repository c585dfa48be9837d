// The regular-expression object over sample pages, and the COM automation helper.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "web/ComAutomation.h"
#include "web/MatchCollection.h"
#include "web/RegexObject.h"
#include "web/WindowedMatches.h"

namespace vendaxo::web {
namespace {

// The page patterns the application reads the service's pages with.
constexpr char kOptionPattern[] = R"(<option value="(\d+),.*?">(.*?)</option>)";
// Five groups: the texts of three cells taken lazily, then the first two numbers after them, each
// reached by skipping non-digits. In the coupon sample the fourth cell "已领 3 张，剩余 97 张" gives 3
// and 97. Because the skips are \D+, they cross line breaks, which a plain dot does not.
constexpr char kCouponPattern[] =
    R"(<td>(.*?)</td>.*?<td>(.*?)</td>.*?<td>(.*?)</td>.*?\D+(\d+)\D+(\d+))";
// Six groups, held in place by literal attribute texts. The match must end on a following `<td
// style="`, so the last record of a table needs one more styled cell after it, as the sample has.
constexpr char kSendRecordPattern[] =
    R"(40px;">(.*?)</td><td><span style="color:green.*?">(.*?)</span></td><td>(\d+)</td><td>(\d+)<br/><span class="tips">(.*?)</span></td><td style="font-size:13px;">(.*?)</td><td style=")";
// Eight groups: four plain cells, the cell after `px;">`, one more cell, then two numbers from the
// link. The `\D+\d+` step skips the first number, so "del(1,345,678)" gives 345 and 678.
constexpr char kUpgradePattern[] =
    R"(align="center"><td>(.*?)</td><td>(.*?)</td><td>(.*?)</td><td>(.*?)</td>.*?px;">(.*?)</td><td>(.*?)</td><td><a href="javascript\D+\d+\D+(\d+)\D+(\d+))";

// Match numbers start at 1. SubMatchCount takes no match number, so every row of one run has the
// same width; a group that took no part comes back as "".
std::vector<std::string> Groups(const RegexObject& regex, int match) {
    std::vector<std::string> groups;
    for (int group = 1; group <= regex.SubMatchCount(); ++group) {
        groups.push_back(regex.SubMatchText(match, group));
    }
    return groups;
}

// The match's text followed by its groups' texts.
std::vector<std::string> TextAndGroups(const RegexObject& regex, int match) {
    std::vector<std::string> row = Groups(regex, match);
    // The whole match goes in front so the row also shows where the match begins and ends.
    row.insert(row.begin(), regex.MatchText(match));
    return row;
}

using Rows = std::vector<std::vector<std::string>>;
using RowReader = std::function<std::vector<std::string>(const RegexObject&, int)>;

// Every match of `pattern` over `page`, as `read` gives it (the texts of its groups).
Rows MatchedRows(const char* pattern, const std::string& page, bool caseSensitive = false,
                 const RowReader& read = Groups) {
    RegexObject regex;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return void and this helper returns
    // rows. A bad pattern therefore still yields an empty result and a reported failure.
    EXPECT_TRUE(regex.Create(pattern, page, caseSensitive));
    Rows rows;
    // Matches run from 1 to MatchCount inclusive; number 0 gives "" (see
    // GroupsIndicesAndPositions).
    for (int match = 1; match <= regex.MatchCount(); ++match) {
        rows.push_back(read(regex, match));
    }
    return rows;
}

// Every case runs case-insensitively, which is the default. So `<OPTION VALUE="30,c">` is found,
// while "x9,b" is not, because `\d+` must start right after the quote. That leaves three option
// rows.
TEST(RegexObject, ServicePages) {
    struct Case {
        const char* pattern;
        std::string page;
        Rows rows;
    };
    const Case cases[] = {
        {kOptionPattern,
         "<select name=\"tag\">\n"
         "<option value=\"12,a\">老客户</option>\n"
         "<option value=\"x9,b\">坏的</option>\n"
         "<option value=\"7,b\">新客户</option><OPTION VALUE=\"30,c\">大客户</OPTION>\n"
         "</select>",
         {{"12", "老客户"}, {"7", "新客户"}, {"30", "大客户"}}},
        {kCouponPattern,
         "<table>\n"
         "<tr><td>10</td><td>满100减10</td><td>2015-01-05</td><td>已领 3 张，剩余 97 张</td></tr>\n"
         "<tr><td>5</td><td>新年券</td><td>2015-02-01</td><td>已领 0 张，剩余 50 张</td></tr>\n"
         "</table>",
         {{"10", "满100减10", "2015-01-05", "3", "97"}, {"5", "新年券", "2015-02-01", "0", "50"}}},
        {kSendRecordPattern,
         "<table><tr><td style=\"width:40px;\">双十二活动</td><td><span "
         "style=\"color:green;font-weight:bold\">发送成功</span></td><td>120</td><td>118<br/><span "
         "class=\"tips\">失败2</span></td><td style=\"font-size:13px;\">2015-01-05 "
         "08:03:00</td><td style=\"color:red\">x</td></tr></table>",
         {{"双十二活动", "发送成功", "120", "118", "失败2", "2015-01-05 08:03:00"}}},
        {kUpgradePattern,
         "<tr align=\"center\"><td>老客户</td><td>100</td><td>500</td><td>修正成功</td><td "
         "style=\"width:80px;\">20</td><td>2015-01-05</td><td><a "
         "href=\"javascript:del(1,345,678)\">删除</a></td></tr>\n"
         "<tr align=\"center\"><td>新客户</td><td>0</td><td>50</td><td>失败</td><td "
         "style=\"width:80px;\">5</td><td>2015-01-06</td><td><a "
         "href=\"javascript:del(2,346,679)\">删除</a></td></tr>",
         {{"老客户", "100", "500", "修正成功", "20", "2015-01-05", "345", "678"},
          {"新客户", "0", "50", "失败", "5", "2015-01-06", "346", "679"}}},
    };
    for (const Case& c : cases) {
        // The pattern goes into the failure message, since the pages alone do not tell the cases
        // apart.
        EXPECT_EQ(MatchedRows(c.pattern, c.page), c.rows) << c.pattern;
    }
    // Case-sensitive, the upper-case option is left out.
    EXPECT_EQ(MatchedRows(kOptionPattern, cases[0].page, true).size(), 2u);
}

// Every match of `pattern` over `page` read through windows of `windowBytes`.
Rows WindowedRows(const char* pattern, const std::string& page, size_t windowBytes,
                  const RowReader& read = Groups) {
    RegexObject regex;
    Rows rows;
    // ForEachMatch hands each match to the callback together with the object to read it from. The
    // rows are read from that argument, `matches`, not from `regex`.
    ForEachMatch(
        regex, pattern, page,
        [&](const RegexObject& matches, int match) { rows.push_back(read(matches, match)); },
        windowBytes);
    // Rows come back in the order the callback saw them. Callers compare them, order included,
    // with a single whole-page run.
    return rows;
}

// Rows are numbered from 0 to count-1 and wrapped in a fixed page head and tail. With count rows
// the page holds at most count matches.
std::string RepeatedRows(int count, const std::function<std::string(int)>& row) {
    std::string page = "<html><body><table>\n";
    for (int index = 0; index < count; ++index) {
        page += row(index);
    }
    return page + "</table></body></html>\n";
}

// The single run over the whole page is the reference. Windowed runs must give the same rows in
// the same order, also for a row of 3000 bytes, for two matches on one line, and for pages with no
// match or no bytes at all.
TEST(WindowedMatches, GiveTheMatchesOfOneRunOverTheWholePage) {
    struct Case {
        const char* name;
        const char* pattern;
        std::string page;
    };
    const Case cases[] = {
        {"rows of one line", kCouponPattern,
         RepeatedRows(40,
                      [](int index) {
                          // Row `index` carries `index*3` as its first count, so two rows that
                          // were mixed up or dropped give different groups. Row 0's count is 0.
                          return "<tr><td>" + std::to_string(index) + "</td><td>满" +
                                 std::to_string(index) + "元可用</td><td>2015-01-05</td><td>已领 " +
                                 std::to_string(index * 3) + " 张，剩余 97 张</td></tr>\n";
                      })},
        {"rows whose counts stand on the next lines", kCouponPattern,
         RepeatedRows(25,
                      [](int index) {
                          // The counts sit on their own lines. Only the pattern's `\D+` steps can
                          // cross those line breaks.
                          return "<tr><td>" + std::to_string(index) +
                                 "</td><td>新年券</td><td>二月</td><td>已领\n张\n" +
                                 std::to_string(index) + "\n剩余\n" + std::to_string(index + 1) +
                                 "</td></tr>\n";
                      })},
        {"upgrade tasks", kUpgradePattern,
         RepeatedRows(
             30,
             [](int index) {
                 // The link numbers are `index` and `index*7`, which makes each row's last two
                 // groups unique.
                 return "<tr "
                        "align=\"center\"><td>老客户</td><td>1</td><td>5</td><td>修正成功</td><td "
                        "style=\"width:80px;\">20</td><td>2015-01-05</td><td><a "
                        "href=\"javascript:del(1," +
                        std::to_string(index) + "," + std::to_string(index * 7) +
                        ")\">删除</a></td></tr>\n";
             })},
        {"a row longer than a window", kCouponPattern,
         "<tr><td>1</td><td>" + std::string(3000, 'x') +
             "</td><td>3</td><td>已领 4 张，剩余 5 张</td></tr>\n<tr><td>6</td><td>7</td><td>8</td>"
             "<td>9 10</td></tr>\n"},
        {"one line", kCouponPattern,
         std::string("<td>1</td><td>2</td><td>3</td><td>a 4 b 5</td>"
                     "<td>6</td><td>7</td><td>8</td><td>c 9 d 10</td>")},
        {"no match", kCouponPattern,
         RepeatedRows(50, [](int) { return "<tr><td>无</td></tr>\n"; })},
        {"empty page", kCouponPattern, ""},
    };
    for (const Case& c : cases) {
        const Rows whole = MatchedRows(c.pattern, c.page);
        // Sizes range from 1 byte, smaller than any row, up to kMatchWindowBytes. The failure
        // message names the size that broke.
        for (const size_t windowBytes :
             {size_t{1}, size_t{7}, size_t{64}, size_t{300}, kMatchWindowBytes}) {
            EXPECT_EQ(WindowedRows(c.pattern, c.page, windowBytes), whole)
                << c.name << ", windows of " << windowBytes << " bytes";
        }
    }
}

// Byte pairs that code page 936 lacks (a lead byte with an invalid trail, a
// lead byte before a line break or a NUL) and the bytes it reads alone (0x80,
// 0xFF) come back from the engine as other bytes; where the rows lie must
// still come from the page's own bytes.
TEST(WindowedMatches, GiveTheMatchesOfOneRunOverPagesWithBytesTheCodePageLacks) {
    struct Case {
        const char* name;
        const char* pattern;
        std::string page;
    };
    const Case cases[] = {
        {"cells ending in a lead byte with an invalid trail", kCouponPattern,
         RepeatedRows(40,
                      [](int index) {
                          // Each second cell ends in "\x81\x30" and each third cell in "\x81\x7f".
                          // Both kinds of pair sit right before a `</td>` that the pattern must
                          // find.
                          return "<tr><td>" + std::to_string(index) + "</td><td>满" +
                                 std::to_string(index) +
                                 "元\x81\x30</td><td>券\x81\x7f</td><td>已领 " +
                                 std::to_string(index * 3) + " 张，剩余 97 张</td></tr>\n";
                      })},
        {"lacking pairs and lone bytes between rows", kCouponPattern,
         RepeatedRows(40,
                      [](int index) {
                          // The odd bytes come after `</tr>`, so they fall between matches as well
                          // as inside cells.
                          return "<tr><td>" + std::to_string(index) +
                                 "</td><td>\xff</td><td>\x80</td><td>已领 1 张，剩余 " +
                                 std::to_string(index) + " 张</td></tr>\x81\x30\xff\n\x80 \n";
                      })},
        {"a lead byte before a line break", kCouponPattern,
         RepeatedRows(30,
                      [](int index) {
                          // The third cell holds "\x81" followed by a line break, and another sits
                          // after `</tr>`. The pattern's lazy dots cannot cross that break.
                          return "<tr><td>" + std::to_string(index) + "</td><td>\x81\x30\x81" +
                                 "</td><td>\x81\n</td><td>剩 3 张 " + std::to_string(index) +
                                 "</td></tr>\x81\n\n";
                      })},
        {"a lead byte before a NUL", kOptionPattern,
         RepeatedRows(30,
                      [](int index) {
                          // The NUL is added as std::string(1, '\0') because a NUL inside the
                          // literal would end the C string at that point when it is converted.
                          return "<option value=\"" + std::to_string(index) + ",\x81" +
                                 std::string(1, '\0') + "\">会员\x81\x30\xff" +
                                 std::to_string(index) + "</option>\n";
                      })},
        {"lone bytes before digits", kCouponPattern,
         RepeatedRows(40,
                      [](int index) {
                          const std::string number = std::to_string(index);
                          // 0xFF and 0x80 sit right before the digits that `\d+` and `\D+` must
                          // separate.
                          return "<tr><td>\xff" + number + "</td><td>\x80" + number +
                                 "</td><td>\x80\x80</td><td>\xff" + number + " \xff" + number +
                                 "</td></tr>\n";
                      })},
    };
    for (const Case& c : cases) {
        // The whole match text is compared as well, so a shifted start or end shows up even where
        // the groups agree.
        const Rows whole = MatchedRows(c.pattern, c.page, false, TextAndGroups);
        // Without this guard, an engine that found nothing would make empty-equals-empty
        // comparisons pass.
        EXPECT_GE(whole.size(), 10u) << c.name;
        for (const size_t windowBytes : {size_t{1}, size_t{7}, size_t{64}, size_t{300}}) {
            EXPECT_EQ(WindowedRows(c.pattern, c.page, windowBytes, TextAndGroups), whole)
                << c.name << ", windows of " << windowBytes << " bytes";
        }
    }
}

// A fresh object and a failed Create both answer zero counts and empty texts, so nothing is left
// over from an earlier state.
TEST(RegexObject, EmptyAndFailedStates) {
    RegexObject regex;
    EXPECT_EQ(regex.MatchCount(), 0);
    EXPECT_EQ(regex.MatchText(1), "");
    EXPECT_EQ(regex.GetPattern(), "");
    EXPECT_EQ(regex.SubMatchCount(), 0);

    EXPECT_FALSE(regex.Create("(unclosed", "text"));
    EXPECT_EQ(regex.MatchCount(), 0);
    EXPECT_EQ(regex.SubMatchText(1, 1), "");

    // An empty collection is still a collection.
    EXPECT_TRUE(regex.Create("x(y)", "abc"));
    // "x(y)" has one group, yet SubMatchCount is 0: with no match there is nothing to count groups
    // from.
    EXPECT_EQ(regex.MatchCount(), 0);
    EXPECT_EQ(regex.SubMatchCount(), 0);
}

TEST(RegexObject, GroupsIndicesAndPositions) {
    const std::string subject = "会员<b>x</b> <B>yz</B>";
    RegexObject regex;
    // Case-insensitive by default, so `<B>yz</B>` is the second match; `(!)?` never takes part.
    ASSERT_TRUE(regex.Create("<b>(\\w+)(!)?</b>", subject));
    ASSERT_EQ(regex.MatchCount(), 2);
    int position = -1;
    EXPECT_EQ(regex.MatchText(1, &position), "<b>x</b>");
    // Positions are 0-based byte offsets. The second group starts at 4+3=7. The first match is 8
    // bytes long, so it ends at 12, a space follows, and `<B>` starts at 13.
    EXPECT_EQ(position, 4);  // bytes before it: two GBK characters
    EXPECT_EQ(regex.SubMatchText(1, 1, &position), "x");
    EXPECT_EQ(position, 7);
    EXPECT_EQ(regex.MatchText(2, &position), "<B>yz</B>");
    EXPECT_EQ(position, 13);
    // An optional group that took no part, and indices outside the collections.
    EXPECT_EQ(regex.SubMatchText(1, 2), "");
    // Group 3 does not exist in a two-group pattern, so it gives "" like group 2, which took no
    // part.
    EXPECT_EQ(regex.SubMatchText(1, 3), "");
    EXPECT_EQ(regex.MatchText(3), "");
    EXPECT_EQ(regex.MatchText(0), "");
}

// A position counts the subject's own bytes, also where the engine's copy of
// them reads a byte pair as one character, a byte as one, or gives other bytes back.
TEST(RegexObject, PositionsPastBytesTheCodePageLacks) {
    // The closing tag is optional, so the last case still matches with the lone "\x81" swallowed
    // by `[^<]*`.
    struct Case {
        const char* name;
        std::string subject;
        int position;
    };
    // Worked positions: "\x81\x30" plus two GBK characters is 2+4=6 bytes; "\xffZ", "\x80\x80" and
    // "\x81\n" are 2 each; "x" is 1; a lone "\xff" is 1.
    const Case cases[] = {
        {"after a lead byte with an invalid trail", "\x81\x30会员<b>x</b>", 6},
        {"after 0xFF before a letter", "\xffZ<b>x</b>", 2},
        {"after two 0x80", "\x80\x80<b>x</b>", 2},
        {"after a lead byte before a line break", "\x81\n<b>x</b>", 2},
        {"holding a lacking pair", "x<b>\x81\x30</b>", 1},
        {"ending in a lead byte", "\xff<b>\x81", 1},
    };
    for (const Case& c : cases) {
        // A fresh object per case, so no case reads another's matches.
        RegexObject regex;
        ASSERT_TRUE(regex.Create("<b>[^<]*(</b>)?", c.subject)) << c.name;
        ASSERT_EQ(regex.MatchCount(), 1) << c.name;
        int position = -1;
        regex.MatchText(1, &position);
        EXPECT_EQ(position, c.position) << c.name;
    }
}

TEST(RegexObject, OptionsAndQuotePlaceholder) {
    RegexObject regex;
    // The fourth argument is true by default and lets `^` match after a line break. The dot never
    // crosses one.
    ASSERT_TRUE(regex.Create("^b", "a\nb"));
    EXPECT_EQ(regex.MatchCount(), 1);
    ASSERT_TRUE(regex.Create("^b", "a\nb", false, false));
    EXPECT_EQ(regex.MatchCount(), 0);
    ASSERT_TRUE(regex.Create("a.b", "a\nb"));
    EXPECT_EQ(regex.MatchCount(), 0);
    // Passing false as the fifth argument stops after the first match, so "foo" gives one match
    // rather than two.
    ASSERT_TRUE(regex.Create("o", "foo", false, true, false));
    EXPECT_EQ(regex.MatchCount(), 1);

    // With the sixth argument true, each "#引号" in the pattern becomes a double quote before the
    // run, and GetPattern shows the result. By default the placeholder stays literal, so only
    // "#引号7#引号" matches.
    ASSERT_TRUE(regex.Create("value=#引号(\\d+)#引号", "<i value=\"5\">", false, true, true, true));
    ASSERT_EQ(regex.MatchCount(), 1);
    EXPECT_EQ(regex.SubMatchText(1, 1), "5");
    EXPECT_EQ(regex.GetPattern(), "value=\"(\\d+)\"");
    ASSERT_TRUE(regex.Create("value=#引号(\\d+)#引号", "value=#引号7#引号 value=\"8\""));
    ASSERT_EQ(regex.MatchCount(), 1);
    EXPECT_EQ(regex.SubMatchText(1, 1), "7");
}

TEST(RegexObject, Replace) {
    RegexObject regex;
    ASSERT_TRUE(regex.Create("\\d+", "a1b22c333", false, true, false));
    // With only the first match kept, just "1" is replaced.
    EXPECT_EQ(regex.Replace("#"), "a#b22c333");
    ASSERT_TRUE(regex.Create("(\\d+)", "a1b22c333"));
    // `$1` inserts each match's first group. The default takes every match, so all three numbers
    // are wrapped.
    EXPECT_EQ(regex.Replace("<$1>"), "a<1>b<22>c<333>");
    ASSERT_TRUE(regex.Create("客户", "老客户和新客户"));
    EXPECT_EQ(regex.Replace("会员"), "老会员和新会员");
}

TEST(RegexObject, GroupsOfAnyMatchInAnyOrder) {
    RegexObject regex;
    // Matches and groups are read in any order and repeatedly; match 9 is past the three matches
    // and gives "".
    ASSERT_TRUE(regex.Create("(\\w)(\\d)", "a1 b2 c3"));
    EXPECT_EQ(regex.SubMatchText(3, 2), "3");
    EXPECT_EQ(regex.SubMatchText(1, 1), "a");
    EXPECT_EQ(regex.MatchText(2), "b2");
    EXPECT_EQ(regex.SubMatchText(1, 2), "1");
    EXPECT_EQ(regex.SubMatchText(2, 1), "b");
    EXPECT_EQ(regex.SubMatchText(9, 1), "");
    EXPECT_EQ(regex.SubMatchText(3, 1), "c");
    // A new run reads its own matches, never those of the run before.
    ASSERT_TRUE(regex.Create("(\\d)(\\w)(\\w)", "7xy"));
    EXPECT_EQ(regex.SubMatchText(1, 1), "7");
    EXPECT_EQ(regex.MatchText(1), "7xy");
    EXPECT_EQ(regex.SubMatchCount(), 3);
    // A failed Create clears the previous run's matches too.
    ASSERT_FALSE(regex.Create("(", "7xy"));
    EXPECT_EQ(regex.SubMatchText(1, 1), "");
}

TEST(RegexObject, CopySharesMatches) {
    auto original = std::make_unique<RegexObject>();
    ASSERT_TRUE(original->Create("(\\d)", "a1b2"));
    const RegexObject copy(*original);
    // The copy is read after the original is destroyed, so its matches must not depend on the
    // original staying alive.
    original.reset();
    EXPECT_EQ(copy.MatchCount(), 2);
    EXPECT_EQ(copy.SubMatchText(2, 1), "2");
    EXPECT_EQ(copy.GetPattern(), "(\\d)");
}

// The collection reads through the engine's own interfaces; each read must
// give what the engine answers for the same member by name, for matches with
// groups that took no part and numbers outside the collections too.
TEST(MatchCollection, ReadsWhatTheEngineAnswersByName) {
    // COM must be initialised on this thread before the engine object can be created.
    const base::ComInitialization com;
    const com::AutomationObject regExp = com::AutomationObject::Create("VBScript.RegExp");
    ASSERT_TRUE(regExp);
    regExp.Set("Global", com::Variant::FromBool(true));
    regExp.Set("Pattern", com::Variant::FromText("(\\d)(x)?|(会员)()"));
    // The four matches are "1", "2x", "会员" and "3". "会员" comes through the third alternative, in
    // which groups 1 and 2 take no part and group 4 matches empty.
    const com::AutomationObject byName =
        regExp.Call("Execute", {com::Variant::FromText("a1 2x 老会员 3")}).AsObject();
    const MatchCollection matches(byName);
    ASSERT_TRUE(matches);
    ASSERT_EQ(matches.Count(), 4);
    // The range 0..5 goes past the four matches on both sides. The engine's Item is 0-based, hence
    // `match - 1`, so its answers for -1, 4 and 5 must agree with the collection's.
    for (int match = 0; match <= 5; ++match) {
        const com::AutomationObject item =
            byName.Get("Item", {com::Variant::FromInt(match - 1)}).AsObject();
        EXPECT_EQ(matches.Text(match), item.Get("Value").AsText()) << match;
        EXPECT_EQ(matches.FirstIndex(match), item.Get("FirstIndex").AsInt()) << match;
        EXPECT_EQ(matches.Length(match), item.Get("Length").AsInt()) << match;
        const com::AutomationObject groups = item.Get("SubMatches").AsObject();
        EXPECT_EQ(matches.GroupCount(match), groups.Get("Count").AsInt()) << match;
        // Groups are likewise 1-based against the engine's 0-based SubMatches, and run past its
        // four groups on both sides.
        for (int group = 0; group <= 5; ++group) {
            EXPECT_EQ(matches.GroupText(match, group),
                      groups.Get("Item", {com::Variant::FromInt(group - 1)}).AsText())
                << match << ", " << group;
        }
    }
    EXPECT_EQ(matches.Text(3), "会员");
    EXPECT_EQ(matches.GroupText(2, 2), "x");
    // Anything but the engine's match collection gives an empty one.
    EXPECT_FALSE(MatchCollection(regExp));
    EXPECT_EQ(MatchCollection(regExp).Count(), 0);
}

}  // namespace
}  // namespace vendaxo::web

namespace vendaxo::com {
namespace {

TEST(ComAutomation, VariantValues) {
    const base::Bytes bytes = {0, 1, 0xFF, 0, 7};
    // Bytes travel as a SAFEARRAY of unsigned bytes, and zero and 0xFF bytes must survive the
    // round trip.
    EXPECT_EQ(Variant::FromBytes(bytes).type(), VT_ARRAY | VT_UI1);
    EXPECT_EQ(Variant::FromBytes(bytes).AsBytes(), bytes);
    EXPECT_EQ(Variant::FromBytes({}).AsBytes(), base::Bytes());
    EXPECT_EQ(Variant::FromInt(42).AsText(), "42");
    EXPECT_EQ(Variant::FromText("17").AsInt(), 17);
    EXPECT_EQ(Variant::FromText("老客户").AsText(), "老客户");
    EXPECT_TRUE(Variant::FromBool(true).AsBool());
    EXPECT_FALSE(Variant::FromBool(false).AsBool());
    // Text that is not a number reads as 0, and an empty variant reads as "".
    EXPECT_EQ(Variant::FromText("x").AsInt(), 0);
    EXPECT_EQ(Variant().AsText(), "");
    EXPECT_FALSE(Variant::FromInt(3).AsObject());

    Variant original = Variant::FromText("abc");
    // The copy must stay independent: reassigning the original leaves it at "abc", and moving it
    // keeps the value.
    Variant copy = original;
    original = Variant::FromInt(1);
    EXPECT_EQ(copy.AsText(), "abc");
    Variant moved = std::move(copy);
    EXPECT_EQ(moved.AsText(), "abc");
}

TEST(ComAutomation, DrivesAnObjectByName) {
    const base::ComInitialization com;
    ASSERT_TRUE(com.succeeded());
    // An unknown ProgID gives a false object, and Get on an empty object gives an empty variant.
    EXPECT_FALSE(AutomationObject::Create("Vendaxo.NoSuchObject"));
    EXPECT_TRUE(AutomationObject().Get("Pattern").empty());

    const AutomationObject regExp = AutomationObject::Create("VBScript.RegExp");
    ASSERT_TRUE(regExp);
    // Set returns the HRESULT, so success is compared with S_OK.
    EXPECT_EQ(regExp.Set("Pattern", Variant::FromText("客户(\\d)")), S_OK);
    EXPECT_EQ(regExp.Get("Pattern").AsText(), "客户(\\d)");
    EXPECT_EQ(regExp.Set("IgnoreCase", Variant::FromBool(true)), S_OK);
    EXPECT_TRUE(regExp.Get("IgnoreCase").AsBool());
    EXPECT_TRUE(regExp.Call("Test", {Variant::FromText("老客户7")}).AsBool());
    EXPECT_FALSE(regExp.Call("Test", {Variant::FromText("老客户")}).AsBool());

    Variant result;
    // The overload with an out variant reports failure through the HRESULT and leaves the variant
    // empty.
    EXPECT_TRUE(FAILED(regExp.Get("NoSuchMember", result)));
    EXPECT_TRUE(result.empty());

    // Objects travel as variants and come back as automation objects.
    const Variant wrapped = Variant::FromObject(regExp.get());
    const AutomationObject unwrapped = wrapped.AsObject();
    ASSERT_TRUE(unwrapped);
    EXPECT_EQ(unwrapped.Get("Pattern").AsText(), "客户(\\d)");

    // Global is not set here, unlike the MatchCollection test, so Execute stops at "客户1" and Count
    // is 1.
    const AutomationObject matches =
        regExp.Call("Execute", {Variant::FromText("客户1 客户2")}).AsObject();
    EXPECT_EQ(matches.Get("Count").AsInt(), 1);
    EXPECT_EQ(matches.Get("Item", {Variant::FromInt(0)}).AsObject().Get("Value").AsText(), "客户1");
}

}  // namespace
}  // namespace vendaxo::com
