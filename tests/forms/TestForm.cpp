/*
 * Builds the shared test window template and loads it once per process. MakeTestWindow describes a
 * form with a canvas, a two-page tab control whose pages each hold a panel, and controls nested
 * under those panels. Count handlers add one to a named entry in EventCounts each time their event
 * fires. The window's created handler fills the snapshot that CreatedEvent returns.
 * LoadTestWindowOnce starts the layer, registers the template and loads the window on its first
 * call only, and hands every later caller the same handle.
 */
#include "tests/forms/TestForm.h"

#include "forms/Program.h"

namespace vendaxo::forms::test {
namespace {

// Written only by the window's created handler, so it keeps its default values until the window
// has been loaded.
CreatedEventSnapshot createdEvent;

// Captures the name by value, so the handler still works after the caller's string is gone. The
// first increment inserts the name at zero and leaves it at one.
EventHandler Count(const std::string& name) {
    return [name] { ++EventCounts()[name]; };
}

}  // namespace

// A function-local static, so the map is built on first use and handlers can reach it whatever the
// order of static initialisation.
std::map<std::string, int>& EventCounts() {
    static std::map<std::string, int> counts;
    return counts;
}

const CreatedEventSnapshot& CreatedEvent() {
    return createdEvent;
}

WindowTemplate MakeTestWindow() {
    using K = ControlKind;
    WindowTemplate window;
    window.id = kWindow;
    window.place = {20, 20, 640, 520};
    window.caption = "表单测试";
    // Runs while the window is being created, so the snapshot records whether the window was
    // visible and whether the browser box already had a handle at that moment.
    window.onCreated = [] {
        createdEvent.ran = true;
        createdEvent.windowVisible = IsWindowVisible(WindowHandle(kWindow)) != FALSE;
        createdEvent.controlsExisted = ControlHandle(Id(kBrowserBox)) != nullptr;
    };
    window.menus = {
        {"菜单_设置", kMenu, "设置", {{"菜单_删除当前", kMenuItem, "删除当前", Count("menu")}}}};
    // Each entry's fourth argument names its parent. It is 0 for the canvas and the tab, and
    // otherwise an entry listed earlier: the first page panel holds most controls, and the group
    // box holds the radio buttons and the check box. OnPage(1) places a control on the tab's
    // second page.
    window.controls = {
        Control(K::Canvas, "画板", kCanvas, 0, {10, 4, 120, 40}).On(Event::Paint, Count("paint")),
        Control(K::TabControl, "选择夹", kTab, 0, {0, 50, 620, 430}).Pages({"第一页", "第二页"}),
        Control(K::Panel, "外形框甲", kFirstPagePanel, kTab, {2, 24, 610, 400})
            .On(Event::LeftButtonDown, Count("panel")),
        Control(K::Button, "按钮", kButton, kFirstPagePanel, {10, 10, 90, 28}, "按钮")
            .On(Event::Clicked, Count("button")),
        Control(K::Label, "标签", kLabel, kFirstPagePanel, {110, 10, 90, 20}, "标签"),
        Control(K::TransparentLabel, "透明标签", kTransparentLabel, kFirstPagePanel,
                {210, 10, 90, 20}, "透明"),
        Control(K::EditBox, "编辑框小数", kDecimalEdit, kFirstPagePanel, {10, 50, 120, 22})
            .Filter(EditFilter::Decimal),
        Control(K::EditBox, "编辑框整数", kIntegerEdit, kFirstPagePanel, {140, 50, 120, 22})
            .Filter(EditFilter::Integer),
        Control(K::EditBox, "编辑框日志", kLog, kFirstPagePanel, {10, 80, 580, 100}).MultiLine(),
        Control(K::ComboBox, "组合框", kCombo, kFirstPagePanel, {10, 190, 160, 20})
            .On(Event::ListItemSelected, Count("combo")),
        Control(K::GroupBox, "分组框", kGroupBox, kFirstPagePanel, {10, 230, 300, 120}, "分组"),
        Control(K::RadioButton, "单选框甲", kRadioA, kGroupBox, {10, 20, 60, 18}, "甲")
            .GroupStart()
            .Checked(),
        Control(K::RadioButton, "单选框乙", kRadioB, kGroupBox, {80, 20, 60, 18}, "乙"),
        Control(K::RadioButton, "单选框丙", kRadioC, kGroupBox, {150, 20, 60, 18}, "丙"),
        Control(K::CheckBox, "选择框", kCheckBox, kGroupBox, {10, 60, 100, 20}, "立即")
            .Checked()
            .On(Event::Clicked, Count("check")),
        Control(K::Label, "隐藏标签", kHiddenLabel, kFirstPagePanel, {330, 230, 90, 20}, "隐藏")
            .Hidden(),
        Control(K::Panel, "外形框乙", kSecondPagePanel, kTab, {2, 24, 610, 400}).OnPage(1),
        Control(K::ListView, "超级列表框", kListView, kSecondPagePanel, {4, 4, 400, 200})
            .Columns({{"ID", 50}, {"名称", 120}, {"C1", 0}})
            .On(Event::RightClick, Count("rclick")),
        Control(K::DateField, "日期框", kDateField, kSecondPagePanel, {420, 4, 170, 22}),
        Control(K::BrowserBox, "超文本浏览框", kBrowserBox, kSecondPagePanel, {4, 210, 400, 180}),
        Control(K::Button, "浏览框上按钮", kButtonOverBrowser, kSecondPagePanel, {10, 350, 90, 28},
                "浏览框上"),
        Control(K::Button, "第二页按钮", kSecondPageButton, kTab, {420, 300, 90, 28}, "第二页")
            .OnPage(1)
            .On(Event::Clicked, Count("page button")),
    };
    return window;
}

HWND LoadTestWindowOnce() {
    // A function-local static is initialised once, so this lambda runs only on the first call.
    // StartUp comes before the template is registered, and the template is registered before
    // LoadWindow. A null handle from a failed load is kept and returned on every call.
    static const HWND window = [] {
        StartUp();
        AddWindowTemplate(MakeTestWindow());
        return LoadWindow(kWindow);
    }();
    return window;
}

}  // namespace vendaxo::forms::test
