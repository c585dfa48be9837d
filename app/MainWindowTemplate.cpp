/*
 * Describes the main window as data: a window template listing its controls, menus and events,
 * with each event bound to a member of the handler set passed in. A Builder keeps one shared copy
 * of those handlers and turns handler members, page indexes and link targets into event callbacks.
 * Each page function returns the controls of one tab page, every control naming its parent by id,
 * and MakeMainWindowTemplate appends them after the top-level canvases and the main tab control.
 * The contact text is spliced into the home notes, a home label and the caption.
 */
#include "app/MainWindowTemplate.h"

#include <memory>
#include <utility>

#include "app/MainWindowIds.h"

namespace vendaxo::app {
namespace {

using forms::Control;
using forms::ControlTemplate;
using forms::EditFilter;
using forms::Event;
using forms::EventHandler;
using K = forms::ControlKind;

// Template events that the program leaves without action.
void NoAction() {}

// Home notes shown by 标签34; the contact appears twice, and each \r\n pair is a line break in the
// label's text.
std::string HomePageNotes(const std::string& contact) {
    return "● (1、)本软件主要是发送店铺优惠券给主动吸纳的客户!\r\n    \r\n"
           "● (2、本软件有什么优势？ \r\n\r\n"
           "● 答：本软件支持发送优惠券！\r\n\r\n"
           "● （3、）软件支持子账户吗？\r\n\r\n"
           "● 答：支持子账户，并且我们建议用子账户登录！\r\n\r\n"
           "● 最新版：V4.71 \r\n\r\n"
           "● 销售客服QQ：" +
           contact + "\r\n\r\n● 技术支持QQ：" + contact;
}

// Shown by 标签8 on the home page.
const char kFeatureSummary[] =
    "功能概述：\r\n\r\n\r\n"
    "1.突破官方每天只能发1万6的限制！\r\n\r\n"
    "2.突破官方只能发送已成交的客户！\r\n\r\n"
    "3.可以给指定主动吸纳的标签批量发送优惠券！\r\n\r\n"
    "4.优惠券统计,可以再淘宝卡券哪里实时看领取的情况";

// Shown by 透明标签1 on the settings page.
const char kOperatingNotes[] =
    "操作说明： \r\n\r\n\r\n"
    "1.请先登录淘宝！\r\n\r\n"
    "2.选择一个标签（即希望把优惠券发送至该标签内买家）。\r\n\r\n"
    "3.选择一个优惠券（即希望把该优惠券发送至选择的标签买家）。\r\n\r\n"
    "4.点击 开始发送按钮即可。";

// The outside service's name in the titles of the outside tab control.
const char kOutsideServiceName[] = "Pendrix";

// Turns template events into calls on the handlers. Callbacks capture the shared pointer, not the
// Builder, so they stay usable after the Builder and the caller's TemplateHandlers are gone; all
// of them share the one copy made in the constructor, so later changes to the caller's set are not
// seen.
class Builder {
public:
    explicit Builder(const TemplateHandlers& handlers)
        : handlers_(std::make_shared<TemplateHandlers>(handlers)) {}

    // member points at one EventHandler field; the callback calls whatever that field holds in the
    // shared copy when the event fires, e.g. Bind(&TemplateHandlers::onCreateCoupon) runs the
    // copy's onCreateCoupon.
    EventHandler Bind(EventHandler TemplateHandlers::*member) const {
        return [handlers = handlers_, member] { ((*handlers).*member)(); };
    }
    // Fixes the page index at build time: Page(kSendPage) yields a callback that calls
    // showPage(kSendPage).
    EventHandler Page(int page) const {
        return [handlers = handlers_, page] { handlers->showPage(page); };
    }
    // Same pattern for links: the target is captured and handed to openLink when clicked.
    EventHandler Link(LinkTarget target) const {
        return [handlers = handlers_, target] { handlers->openLink(target); };
    }

private:
    // Held as const, so callbacks can call the handlers but not replace them.
    std::shared_ptr<const TemplateHandlers> handlers_;
};

// A plain control of kind Button whose Clicked event runs onClicked.
ControlTemplate Button(std::string name, std::uint32_t id, std::uint32_t parent, forms::Place place,
                       std::string text, EventHandler onClicked) {
    return Control(K::Button, std::move(name), id, parent, place, std::move(text))
        .On(Event::Clicked, std::move(onClicked));
}

// Text defaults to empty for labels that show nothing of their own.
ControlTemplate Label(std::string name, std::uint32_t id, std::uint32_t parent, forms::Place place,
                      std::string text = {}) {
    return Control(K::Label, std::move(name), id, parent, place, std::move(text));
}

// Home page controls: panel 外形框1 on 选择夹1 holds the notes, the feature summary, the instructions
// button and the contact line; unlike the other pages' panels it is given no OnPage.
std::vector<ControlTemplate> HomePage(const std::string& contact, const Builder& bind) {
    return {
        Control(K::Panel, "外形框1", 外形框1, 选择夹1, {2, 24, 836, 403}),
        Control(K::BrowserBox, "超文本浏览框2", 超文本浏览框2, 选择夹1, {1176, -4, 840, 496}),
        Label("标签34", 标签34, 外形框1, {22, 17, 328, 224}, HomePageNotes(contact)),
        Label("标签8", 标签8, 外形框1, {512, 35, 286, 152}, kFeatureSummary),
        Button("按钮14", 按钮14, 外形框1, {622, 289, 96, 32}, "使用说明",
               bind.Bind(&TemplateHandlers::onShowInstructions)),
        Label("标签33", 标签33, 外形框1, {40, 343, 736, 4}),
        Label("标签35", 标签35, 外形框1, {206, 353, 392, 32},
              "销售客服QQ：" + contact + "    技术支持QQ：" + contact),
        Label("标签29", 标签29, 外形框1, {886, 553, 600, 32}),
        Control(K::TransparentLabel, "标签18", 标签18, 外形框1, {998, 769, 328, 56}),
        Control(K::Panel, "外形框10", 外形框10, 外形框1, {1, 809, 699, 86}),
    };
}

// Send page: panel 外形框3 holds the fields BuildCouponForm reads, panel 外形框7 the tag, coupon and
// name that ReadSendInputs reads plus the start, stop and records buttons, and 编辑框1 is one of the
// two logs AppendLog writes.
std::vector<ControlTemplate> SendPage(const Builder& bind) {
    using H = TemplateHandlers;
    // 单选框1 and 单选框7 open their radio groups and start checked, so by default BuildCouponForm finds
    // a face value of 3 and the 不限 threshold; 编辑框5 accepts decimals only, and 按钮6's click is bound
    // to NoAction.
    return {
        Control(K::Panel, "外形框5", 外形框5, 选择夹1, {3, 25, 835, 403}).OnPage(kSendPage),
        Label("标签6", 标签6, 外形框5, {25, 1, 108, 24}, "登陆/创建优惠券："),
        Label("标签7", 标签7, 外形框5, {449, 2, 72, 24}, "发送优惠券："),
        Control(K::Panel, "外形框3", 外形框3, 外形框5, {8, 13, 421, 227}),
        Button("按钮11", 按钮11, 外形框3, {72, 16, 277, 32}, "点此登陆淘宝（请使用子账户）",
               bind.Page(kSubAccountPage)),
        Label("标签11", 标签11, 外形框3, {32, 61, 37, 21}, "名称："),
        Control(K::EditBox, "编辑框_优惠卷名称", 编辑框_优惠卷名称, 外形框3, {73, 61, 292, 24}),
        Label("标签36", 标签36, 外形框3, {30, 90, 39, 21}, "面额："),
        Control(K::RadioButton, "单选框1", 单选框1, 外形框3, {69, 93, 40, 16}, "3元")
            .GroupStart()
            .Checked(),
        Control(K::RadioButton, "单选框2", 单选框2, 外形框3, {112, 94, 40, 16}, "5元"),
        Control(K::RadioButton, "单选框3", 单选框3, 外形框3, {159, 95, 48, 16}, "10元"),
        Control(K::RadioButton, "单选框4", 单选框4, 外形框3, {210, 96, 48, 16}, "20元"),
        Control(K::RadioButton, "单选框5", 单选框5, 外形框3, {264, 97, 48, 16}, "50元"),
        Control(K::RadioButton, "单选框6", 单选框6, 外形框3, {314, 98, 56, 16}, "100元"),
        Label("标签37", 标签37, 外形框3, {48, 121, 101, 24}, "优惠券生效时间："),
        Control(K::DateField, "日期框2", 日期框2, 外形框3, {150, 123, 174, 20}),
        Label("标签38", 标签38, 外形框3, {48, 151, 101, 24}, "优惠券结束时间："),
        Control(K::DateField, "日期框3", 日期框3, 外形框3, {150, 152, 174, 20}),
        Control(K::Panel, "外形框_创建优惠券", 外形框_创建优惠券, 外形框3, {8, 176, 213, 41}),
        Control(K::RadioButton, "单选框7", 单选框7, 外形框_创建优惠券, {36, 11, 48, 16}, "不限")
            .GroupStart()
            .Checked(),
        Control(K::RadioButton, "单选框8", 单选框8, 外形框_创建优惠券, {91, 12, 31, 16}, "满"),
        Control(K::EditBox, "编辑框5", 编辑框5, 外形框_创建优惠券, {129, 11, 43, 19})
            .Filter(EditFilter::Decimal),
        Label("标签40", 标签40, 外形框_创建优惠券, {182, 8, 24, 24}, "元"),
        Button("按钮25", 按钮25, 外形框3, {224, 179, 77, 32}, "创建",
               bind.Bind(&H::onCreateCoupon)),
        Button("按钮30", 按钮30, 外形框3, {309, 179, 72, 32}, "所有优惠券",
               bind.Page(kAllCouponsPage)),
        Control(K::Panel, "外形框7", 外形框7, 外形框5, {432, 14, 397, 226}),
        Label("标签10", 标签10, 外形框7, {17, 18, 60, 24}, "选择标签："),
        Control(K::ComboBox, "组合框1", 组合框1, 外形框7, {80, 20, 192, 20})
            .On(Event::ListItemSelected, NoAction),
        Button("按钮3", 按钮3, 外形框7, {281, 18, 96, 24}, "刷新标签列表",
               bind.Bind(&H::onRefreshMemberTags)),
        Label("标签14", 标签14, 外形框7, {8, 59, 72, 24}, "选择优惠券："),
        Control(K::ComboBox, "组合框2", 组合框2, 外形框7, {80, 60, 192, 20}),
        Button("按钮6", 按钮6, 外形框7, {282, 58, 96, 24}, "刷新优惠券列表", NoAction),
        Label("标签15", 标签15, 外形框7, {19, 101, 58, 16}, "活动名称："),
        Control(K::EditBox, "编辑框_名称", 编辑框_名称, 外形框7, {80, 98, 192, 20}),
        Button("按钮4", 按钮4, 外形框7, {27, 151, 96, 32}, "开始发送",
               bind.Bind(&H::onStartSending)),
        Button("按钮12", 按钮12, 外形框7, {154, 151, 96, 32}, "停止发送",
               bind.Bind(&H::onStopSending)),
        Button("按钮13", 按钮13, 外形框7, {271, 151, 96, 32}, "发送记录",
               bind.Page(kSendRecordsPage)),
        Label("标签12", 标签12, 外形框7, {1072, 266, 224, 40}),
        Label("标签13", 标签13, 外形框7, {824, 416, 304, 48}),
        Label("标签9", 标签9, 外形框5, {12, 248, 96, 32}, "优惠券发送记录："),
        Control(K::EditBox, "编辑框1", 编辑框1, 外形框5, {6, 283, 823, 112}).MultiLine(),
        Label("标签21", 标签21, 外形框5, {100, 334, 440, 32}),
    };
}

// Settings page: panel 外形框2 holds the upgrade inputs, with the three amount boxes starting at 0, 0
// and 50, panel 外形框8 the tag-split inputs, and 编辑框3 is the second log AppendLog writes.
std::vector<ControlTemplate> SettingsPage(const Builder& bind) {
    using H = TemplateHandlers;
    // The panel's LeftButtonDown and the split panel's refresh button are bound to NoAction;
    // 编辑框_拆分数量 accepts integers only, and the two group boxes hold labels and nothing else.
    return {
        Control(K::Panel, "外形框6", 外形框6, 选择夹1, {2, 22, 836, 409})
            .OnPage(kSettingsPage)
            .On(Event::LeftButtonDown, NoAction),
        Label("标签17", 标签17, 外形框6, {32, 6, 62, 16}, "升级会员："),
        Control(K::Panel, "外形框2", 外形框2, 外形框6, {12, 14, 368, 188}),
        Label("标签32", 标签32, 外形框2, {49, 16, 64, 16}, "会员标签："),
        Control(K::ComboBox, "组合框3", 组合框3, 外形框2, {114, 15, 168, 20}),
        Label("标签22", 标签22, 外形框2, {48, 46, 63, 24}, "交易次数："),
        Control(K::EditBox, "编辑框_交易额小", 编辑框_交易额小, 外形框2, {113, 47, 168, 24}, "0"),
        Label("标签25", 标签25, 外形框2, {45, 78, 64, 24}, "宝贝件数："),
        Control(K::EditBox, "编辑框_交易额大", 编辑框_交易额大, 外形框2, {113, 79, 168, 24}, "0"),
        Label("标签19", 标签19, 外形框2, {56, 105, 53, 32}, "交易额："),
        Control(K::EditBox, "编辑框_调整金额", 编辑框_调整金额, 外形框2, {113, 111, 168, 24}, "50"),
        Button("按钮21", 按钮21, 外形框2, {19, 150, 88, 29}, "获取标签",
               bind.Bind(&H::onRefreshUpgradeTags)),
        Button("按钮10_调整金额", 按钮10_调整金额, 外形框2, {131, 150, 87, 29}, "开始",
               bind.Bind(&H::onUpgradeMembers)),
        Button("按钮22", 按钮22, 外形框2, {248, 150, 83, 29}, "升级中",
               bind.Page(kUpgradeStatusPage)),
        Label("标签23", 标签23, 外形框6, {451, 3, 64, 24}, "拆分标签："),
        Control(K::Panel, "外形框8", 外形框8, 外形框6, {430, 15, 392, 188}),
        Label("标签24", 标签24, 外形框8, {63, 17, 38, 24}, "标签："),
        Control(K::ComboBox, "组合框_拆分标签", 组合框_拆分标签, 外形框8, {105, 20, 172, 24}),
        Label("标签26", 标签26, 外形框8, {63, 44, 38, 32}, "前缀："),
        Control(K::EditBox, "编辑框3_前缀", 编辑框3_前缀, 外形框8, {104, 49, 173, 24}),
        Label("标签28", 标签28, 外形框8, {29, 73, 360, 24},
              "提示：拆分出来的前缀，自动加上序号，支持最大长度为13个字符"),
        Label("标签27", 标签27, 外形框8, {39, 106, 62, 16}, "拆分数量："),
        Control(K::EditBox, "编辑框_拆分数量", 编辑框_拆分数量, 外形框8, {104, 102, 173, 24})
            .Filter(EditFilter::Integer),
        Button("按钮6_拆分标签", 按钮6_拆分标签, 外形框8, {82, 144, 88, 29}, "刷新", NoAction),
        Button("按钮7_拆分标签", 按钮7_拆分标签, 外形框8, {200, 144, 120, 29}, "开始",
               bind.Bind(&H::onStartTagSplit)),
        Label("标签16", 标签16, 外形框6, {14, 207, 64, 24}, "运行记录："),
        Control(K::EditBox, "编辑框3", 编辑框3, 外形框6, {11, 234, 812, 160}).MultiLine(),
        Control(K::GroupBox, "分组框3_拆分标签", 分组框3_拆分标签, 外形框6, {560, 688, 223, 144},
                "拆分标签"),
        Label("标签8_拆分标签", 标签8_拆分标签, 分组框3_拆分标签, {7, 19, 32, 16}, "标签："),
        Label("标签5_拆分标签", 标签5_拆分标签, 分组框3_拆分标签, {7, 63, 32, 16}, "前缀："),
        Label("标签9_拆分标签", 标签9_拆分标签, 分组框3_拆分标签, {7, 103, 56, 24}, "拆分数量："),
        Control(K::GroupBox, "分组框4_调整金额", 分组框4_调整金额, 外形框6, {1040, 224, 172, 144},
                "调整金额"),
        Label("标签10_调整金额", 标签10_调整金额, 分组框4_调整金额, {8, 16, 64, 24},
              "交易额(小)："),
        Label("标签11_调整金额", 标签11_调整金额, 分组框4_调整金额, {8, 48, 64, 24},
              "交易额(大)："),
        Label("标签12_调整金额", 标签12_调整金额, 分组框4_调整金额, {16, 80, 56, 24}, "调整金额："),
        Control(K::TransparentLabel, "透明标签1", 透明标签1, 外形框6, {364, 777, 352, 168},
                kOperatingNotes),
    };
}

// Pages 3 to 5: each panel holds a hidden list view, a button whose handler runs ToggleAndRefill
// to show it at the left edge and refill it, and a button back to another page.
std::vector<ControlTemplate> ListPages(const Builder& bind) {
    using H = TemplateHandlers;
    // Column 0 of each list takes the row number NumberedRows writes and the row functions fill
    // columns from 1, so the upgrade list's width-0 columns C1 and C2 are 7 and 8, where
    // UpgradeTaskCells puts groups 7 and 8 and OnDeleteUpgradeTask reads the task ids back with
    // kTaskIdColumn1 and kTaskIdColumn2; a right click on that list opens the 菜单_设置 popup.
    return {
        // Page 3, upgrade status
        Control(K::Panel, "外形框9", 外形框9, 选择夹1, {2, 25, 836, 403})
            .OnPage(kUpgradeStatusPage),
        Control(K::BrowserBox, "超文本浏览框4", 超文本浏览框4, 外形框9, {0, 0, 944, 515}),
        Control(K::ListView, "超级列表框1", 超级列表框1, 外形框9, {1008, 56, 814, 320})
            .Hidden()
            .Columns({{"ID", 50},
                      {"会员标签", 120},
                      {"交易额区间(元)", 100},
                      {"调整金额", 70},
                      {"修正状态", 70},
                      {"完成情况", 100},
                      {"时间", 300},
                      {"C1", 0},
                      {"C2", 0}})
            .On(Event::RightClick, bind.Bind(&H::onUpgradeListMenu)),
        Button("按钮23", 按钮23, 外形框9, {1056, 336, 128, 32}, "查看升级状态",
               bind.Bind(&H::onShowUpgradeStatus)),
        Button("按钮24", 按钮24, 外形框9, {1280, 239, 128, 32}, "返回软件界面",
               bind.Page(kSettingsPage)),

        // Page 4, send records
        Control(K::Panel, "外形框11", 外形框11, 选择夹1, {3, 25, 836, 403})
            .OnPage(kSendRecordsPage),
        Control(K::ListView, "超级列表框2", 超级列表框2, 外形框11, {880, 56, 821, 336})
            .Hidden()
            .Columns({{"ID", 50},
                      {"营销活动名称", 222},
                      {"状态", 80},
                      {"目标会员数", 80},
                      {"发送短信人数", 0},
                      {"时间", 385}}),
        Button("按钮26", 按钮26, 外形框11, {1064, 283, 128, 32}, "查看发送记录",
               bind.Bind(&H::listSendRecords)),
        Button("按钮27", 按钮27, 外形框11, {944, 308, 128, 32}, "返回软件界面",
               bind.Page(kSendPage)),

        // Page 5, all coupons
        Control(K::Panel, "外形框12", 外形框12, 选择夹1, {2, 26, 836, 403}).OnPage(kAllCouponsPage),
        Control(K::BrowserBox, "超文本浏览框1", 超文本浏览框1, 外形框12, {1, 1, 944, 515}),
        Control(K::ListView, "超级列表框3", 超级列表框3, 外形框12, {8, 8, 822, 327})
            .Hidden()
            .Columns({{"ID", 50},
                      {"优惠卷状态", 222},
                      {"面额", 80},
                      {"到期时间", 100},
                      {"使用条件(订单满多少元)", 363},
                      {"好评送(张)", 0},
                      {"手动送(张)", 0}}),
        Button("按钮28", 按钮28, 外形框12, {168, 348, 128, 32}, "查看所有优惠券",
               bind.Bind(&H::listAllCoupons)),
        Button("按钮29", 按钮29, 外形框12, {448, 352, 128, 32}, "返回软件界面",
               bind.Page(kSendPage)),
    };
}

// Sub-account page: a browser box plus buttons that each open one LinkTarget through openLink or
// return to the send page.
std::vector<ControlTemplate> SubAccountPage(const Builder& bind) {
    // Builds a new WebSite callback on each call; seven buttons share that target.
    const auto site = [&bind] { return bind.Link(LinkTarget::WebSite); };
    return {
        Control(K::Panel, "外形框4", 外形框4, 选择夹1, {1, 21, 839, 406}).OnPage(kSubAccountPage),
        Control(K::BrowserBox, "超文本浏览框3", 超文本浏览框3, 外形框4, {2, 3, 835, 342}),
        Button("按钮2", 按钮2, 外形框4, {14, 360, 104, 32}, "登陆淘宝",
               bind.Link(LinkTarget::SignInPage)),
        Button("按钮1", 按钮1, 外形框4, {142, 360, 104, 32}, "订购API（首次）",
               bind.Link(LinkTarget::ShopPage)),
        Button("按钮32", 按钮32, 外形框4, {272, 360, 127, 32}, "续费订购（三个月版)", site()),
        Button("按钮31", 按钮31, 外形框4, {440, 360, 104, 32}, "续费订购（年版)", site()),
        Button("按钮7", 按钮7, 外形框4, {576, 360, 104, 32}, "登陆授权",
               bind.Link(LinkTarget::AuthorizationPage)),
        Button("按钮10", 按钮10, 外形框4, {711, 361, 104, 32}, "返回软件界面",
               bind.Page(kSendPage)),
        Button("按钮20", 按钮20, 外形框4, {101, 462, 104, 32}, "订购API", site()),
        Button("按钮19", 按钮19, 外形框4, {285, 464, 104, 32}, "登陆授权", site()),
        Label("标签5", 标签5, 外形框4, {380, 470, 456, 16}),
        Button("按钮18", 按钮18, 外形框4, {479, 465, 104, 32}, "创建优惠券", site()),
        Button("按钮8", 按钮8, 外形框4, {430, 552, 104, 32}, "创建优惠券",
               bind.Link(LinkTarget::CouponCreationPage)),
        Button("按钮9", 按钮9, 外形框4, {539, 584, 104, 32}, "发送记录", site()),
        Button("按钮17", 按钮17, 外形框4, {655, 464, 104, 32}, "发送记录", site()),
    };
}

// A second tab control, 高级选择夹1, titled with the outside service's name plus a suffix per page; its
// 选择框1 and 日期框1 are what ReadSendInputs reads as sendNow and sendTime, and 日期框1 is the field
// SetInitialValues formats.
std::vector<ControlTemplate> OutsideTabControl(const Builder& bind) {
    using H = TemplateHandlers;
    const std::string service = kOutsideServiceName;
    // 选择框1 starts checked, so BuildSendForm sends mode 0 unless it is cleared; 日期框1 starts hidden,
    // the two checkboxes report clicks to onSendNowClicked and onScheduledSendClicked, and 按钮5 has
    // no Clicked handler.
    return {
        Control(K::TabControl, "高级选择夹1", 高级选择夹1, 0, {-11, 856, 944, 672})
            .Pages({service + "登陆", service + "发送优惠卷"}),
        Label("标签1", 标签1, 高级选择夹1, {46, 34, 56, 24}, "会员标签："),
        Label("标签2", 标签2, 高级选择夹1, {22, 74, 80, 24}, "营销活动名称："),
        Label("标签3", 标签3, 高级选择夹1, {32, 112, 72, 24}, "优惠券面额："),
        Control(K::Button, "按钮5", 按钮5, 高级选择夹1, {371, 113, 56, 19}, "更新"),
        Label("标签4", 标签4, 高级选择夹1, {11, 152, 91, 24}, "赠送优惠券时间："),
        Control(K::CheckBox, "选择框1", 选择框1, 高级选择夹1, {114, 153, 80, 24}, "立即赠送")
            .Checked()
            .On(Event::Clicked, bind.Bind(&H::onSendNowClicked)),
        Control(K::CheckBox, "选择框2", 选择框2, 高级选择夹1, {200, 153, 99, 24}, "预约时间赠送")
            .On(Event::Clicked, bind.Bind(&H::onScheduledSendClicked)),
        Control(K::DateField, "日期框1", 日期框1, 高级选择夹1, {296, 152, 187, 28}).Hidden(),
    };
}

// Moves every element out of from into to, so from is left holding moved-from controls; the
// callers pass temporaries.
template <typename Range>
void Append(std::vector<ControlTemplate>& to, Range&& from) {
    for (ControlTemplate& control : from) {
        to.push_back(std::move(control));
    }
}

}  // namespace

// Builds the window: placement, style, caption, created event and menu, then the top-level
// controls and every page's controls in page order.
forms::WindowTemplate MakeMainWindowTemplate(const TemplateHandlers& handlers,
                                             const std::string& contact) {
    // One Builder for every page, so all callbacks share the same copy of handlers.
    const Builder bind(handlers);
    forms::WindowTemplate window;
    window.id = 主窗口;
    window.place = {50, 50, 841, 568};
    // The skin paints the whole frame; the window is not sizable, and its caption
    // buttons are the menu, minimise and close buttons.
    window.style = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX;
    // The contact is appended to the caption as well as to the home texts.
    window.caption = "Vendaxo（Pendrix）4.71-Halvane软件 QQ:" + contact;
    // Goes to handlers.onMainWindowCreated, which MainWindowHandlers sets to open the browser
    // start pages and then run OnMainWindowCreated.
    window.onCreated = bind.Bind(&TemplateHandlers::onMainWindowCreated);
    // A single menu 菜单_设置 with one item, 删除当前, that runs onDeleteUpgradeTask; OnUpgradeListMenu
    // pops this menu up at the mouse.
    window.menus = {{"菜单_设置",
                     菜单_设置,
                     "设置",
                     {{"菜单_删除当前", 菜单_删除当前, "删除当前",
                       bind.Bind(&TemplateHandlers::onDeleteUpgradeTask)}}}};

    // The navigation canvas's Paint goes to NoAction; 选择夹1 gets seven page titles, and the panels
    // pick their page through OnPage with the page constants.
    window.controls = {
        Control(K::Canvas, "导航画板", 导航画板, 0, {38, 30, 452, 85}).On(Event::Paint, NoAction),
        Control(K::Canvas, "画板1", 画板1, 0, {528, 40, 192, 50}),
        Control(K::TabControl, "选择夹1", 选择夹1, 0, {0, 111, 841, 433})
            .Pages({"首页", "发送优惠券", "设置", "升级会员", "优惠券发送记录", "所有优惠券",
                    "子账户登录"}),
    };
    // Page controls follow the top-level ones, so each page's panel comes after 选择夹1 and before
    // its own children.
    Append(window.controls, HomePage(contact, bind));
    Append(window.controls, SendPage(bind));
    Append(window.controls, SettingsPage(bind));
    Append(window.controls, ListPages(bind));
    Append(window.controls, SubAccountPage(bind));
    Append(window.controls, OutsideTabControl(bind));
    return window;
}

}  // namespace vendaxo::app
