/*
 * Builds a form's window and controls from a template and routes their Win32 notifications to the
 * template's handlers. The constructor turns the template into records. Build creates the top
 * window and then each control in template order, so a parent must come before its children. It
 * then lowers browser boxes, makes the menus and shows page 0 of every tab. Two maps, by template
 * id and by window handle, let commands and messages find records, with the form window at id 0.
 * RunOnWindowThread passes work to the window's thread through a registered message that
 * HandleWindowThreadWork carries out.
 */
#include "forms/Form.h"

#include <commctrl.h>

#include "forms/BrowserBox.h"
#include "forms/ControlWindows.h"
#include "forms/ListRowStore.h"
#include "forms/ProgramState.h"
#include "forms/StoredListRows.h"
#include "forms/WindowProcedures.h"

namespace vendaxo::forms {
namespace {

// Menu items get small command ids of their own: WM_COMMAND carries 16 bits.
constexpr UINT kFirstMenuCommand = 0x100;

// These are the only records a control may name as its parent; CreateControl rejects any other.
bool CanHoldControls(const ControlRecord& parent) {
    return parent.isWindow || parent.definition.kind == ControlKind::TabControl ||
           parent.definition.kind == ControlKind::Panel ||
           parent.definition.kind == ControlKind::GroupBox;
}

// Work that another thread hands to the window's thread.
UINT WindowThreadWorkMessage() {
    // The same string gives the same message number everywhere, and the static looks it up once.
    static const UINT message = RegisterWindowMessageA("VendaxoForms.WindowThreadWork");
    return message;
}

}  // namespace

ControlRecord::ControlRecord() = default;
ControlRecord::~ControlRecord() = default;

// Each record is held by unique_ptr, so its address stays fixed. The maps and window creation data
// keep raw pointers to it.
Form::Form(const WindowTemplate& window)
    : windowStyle_(window.style), menuTemplates_(window.menus), onCreated_(window.onCreated) {
    window_.form = this;
    window_.isWindow = true;
    window_.definition.id = window.id;
    window_.definition.place = window.place;
    window_.definition.text = window.caption;
    // Id 0 is the form window, so a control whose parentId is 0 goes directly on the form.
    byId_[0] = &window_;
    controls_.reserve(window.controls.size());
    for (const ControlTemplate& control : window.controls) {
        auto record = std::make_unique<ControlRecord>();
        record->definition = control;
        record->form = this;
        record->ownVisible = control.visible;
        controls_.push_back(std::move(record));
    }
}

// The window may already be destroyed, and then its handle must not be destroyed again.
Form::~Form() {
    if (window_.hwnd && IsWindow(window_.hwnd)) {
        DestroyWindow(window_.hwnd);
    }
}

std::string Form::Build() {
    const Place& place = window_.definition.place;
    // The window is created without WS_VISIBLE. The return value is not kept: success is read from
    // window_.hwnd, whose record goes in as creation data.
    CreateWindowExA(0, kFormWindowClass, window_.definition.text.c_str(),
                    (windowStyle_ & ~WS_VISIBLE) | WS_CLIPCHILDREN, place.x, place.y, place.width,
                    place.height, nullptr, nullptr, GetModuleHandleA(nullptr), &window_);
    if (!window_.hwnd) {
        return "窗口创建失败";
    }
    alive_ = true;
    byHandle_[window_.hwnd] = &window_;

    // The first failing control stops Build, and the error names the control. The controls made
    // before it stay.
    for (auto& control : controls_) {
        std::string error = CreateControl(*control);
        if (!error.empty()) {
            return error + ": " + control->definition.name;
        }
    }
    // Siblings clip each other, and the one created first shows; a browser box is its
    // page's background, so the controls beside it, created after it, show over it.
    for (auto& control : controls_) {
        if (control->definition.kind == ControlKind::BrowserBox) {
            LowerBelowSiblings(control->hwnd);
        }
    }

    // Command ids run on across all menus: menus of 2 and 3 items get 0x100–0x101 and 0x102–0x104.
    UINT commandId = kFirstMenuCommand;
    for (const MenuTemplate& menuTemplate : menuTemplates_) {
        base::UniqueMenu menu(CreatePopupMenu());
        for (const MenuItemTemplate& item : menuTemplate.items) {
            AppendMenuA(menu.get(), MF_STRING, commandId, item.text.c_str());
            menuCommands_.push_back({commandId++, item.onSelected});
        }
        menus_[menuTemplate.id] = std::move(menu);
    }

    for (auto& control : controls_) {
        if (control->definition.kind == ControlKind::TabControl) {
            ShowPage(*control, 0);
        }
    }
    return {};
}

std::string Form::CreateControl(ControlRecord& control) {
    const ControlTemplate& definition = control.definition;
    // Id 0 belongs to the form window, and an id already in byId_ is rejected, so each id names
    // one record.
    if (definition.id == 0 || byId_.count(definition.id) != 0) {
        return "控件标识重复";
    }
    // The parent is found only once it has been created, so a child listed before its parent fails
    // here.
    ControlRecord* parent = Find(definition.parentId);
    if (!parent || !CanHoldControls(*parent)) {
        return "控件父窗口无效";
    }
    control.parent = parent;
    // A tab's children have their visibility governed by the selected page as well as by their own
    // flag.
    control.pageChild = !parent->isWindow && parent->definition.kind == ControlKind::TabControl;

    const HWND hwnd = CreateControlWindow(control, parent->hwnd);
    if (!hwnd) {
        return "控件创建失败";
    }
    // The maps are filled only once the window exists, so lookups never return a record without a
    // window.
    byId_[definition.id] = &control;
    byHandle_[hwnd] = &control;
    return {};
}

void Form::RaiseCreated() const {
    InvokeHandler(onCreated_);
}

ControlRecord* Form::Find(std::uint32_t controlId) const {
    const auto found = byId_.find(controlId);
    return found == byId_.end() ? nullptr : found->second;
}

ControlRecord* Form::FindByHandle(HWND hwnd) const {
    const auto found = byHandle_.find(hwnd);
    return found == byHandle_.end() ? nullptr : found->second;
}

HMENU Form::Menu(std::uint32_t menuId) const {
    const auto found = menus_.find(menuId);
    return found == menus_.end() ? nullptr : found->second.get();
}

// Only the tab's direct children are affected. SW_SHOWNA shows them without activating them.
void Form::ShowPage(ControlRecord& tab, int page) {
    SendMessageA(tab.hwnd, TCM_SETCURSEL, page, 0);
    for (auto& control : controls_) {
        if (control->parent == &tab) {
            ShowWindow(control->hwnd, control->ownVisible && control->definition.page == page
                                          ? SW_SHOWNA
                                          : SW_HIDE);
        }
    }
}

// A page child reports its own flag even while another page hides it.
bool Form::IsVisible(const ControlRecord& control) const {
    if (control.pageChild) {
        return control.ownVisible;
    }
    return (GetWindowLongPtrA(control.hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

// For a control on page 1 while page 0 is selected, SetVisible(true) stores the flag but keeps the
// window hidden until ShowPage(1).
void Form::SetVisible(ControlRecord& control, bool visible) {
    if (control.pageChild) {
        control.ownVisible = visible;
        const auto page = static_cast<int>(SendMessageA(control.parent->hwnd, TCM_GETCURSEL, 0, 0));
        visible = visible && control.definition.page == page;
    }
    ShowWindow(control.hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

// lParam 0 means a menu or accelerator command; otherwise lParam is the control's handle. result
// stays 0 unless a notification sets it.
bool Form::RouteNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    if (message == WM_COMMAND) {
        return lParam == 0 ? RouteMenuCommand(wParam)
                           : RouteControlCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
    }
    if (message == WM_NOTIFY) {
        return RouteNotify(*reinterpret_cast<NMHDR*>(lParam), result);
    }
    return false;
}

bool Form::RouteMenuCommand(WPARAM wParam) {
    // A high word of 1 is an accelerator; only menu commands (0) are matched.
    if (HIWORD(wParam) != 0) {
        return false;
    }
    for (const MenuCommand& command : menuCommands_) {
        // WM_COMMAND carries the id in 16 bits, which ids counted from 0x100 fit for up to 0xFF00
        // menu items.
        if (command.commandId == LOWORD(wParam)) {
            InvokeHandler(command.handler);
            return true;
        }
    }
    return false;
}

bool Form::RouteControlCommand(HWND sender, WORD code) {
    const ControlRecord* control = FindByHandle(sender);
    if (!control || control->isWindow) {
        return false;
    }
    switch (control->definition.kind) {
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            if (code == BN_CLICKED) {
                Raise(*control, Event::Clicked);
                return true;
            }
            return false;
        case ControlKind::ComboBox:
            if (code == CBN_SELCHANGE) {
                Raise(*control, Event::ListItemSelected);
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool Form::RouteNotify(NMHDR& header, LRESULT& result) {
    ControlRecord* control = FindByHandle(header.hwndFrom);
    if (!control || control->isWindow) {
        return false;
    }
    // An owner-data list's requests for cell text are answered from the row store before anything
    // else is tried.
    if (control->rows && AnswerStoredRowsRequest(*control, header, result)) {
        return true;
    }
    if (control->definition.kind == ControlKind::ListView && header.code == LVN_DELETEALLITEMS) {
        // No event follows a row's removal: emptying a list needs no notice per row.
        result = TRUE;
        return true;
    }
    if (control->definition.kind == ControlKind::ListView && header.code == NM_RCLICK) {
        Raise(*control, Event::RightClick);
        return true;
    }
    if (control->definition.kind == ControlKind::TabControl && header.code == TCN_SELCHANGE) {
        // The user chose a page.
        ShowPage(*control, static_cast<int>(SendMessageA(control->hwnd, TCM_GETCURSEL, 0, 0)));
        return true;
    }
    return false;
}

// Every binding for the event runs, in template order, so one event can have several handlers.
void Form::Raise(const ControlRecord& control, Event event) const {
    for (const EventBinding& binding : control.definition.events) {
        if (binding.event == event) {
            InvokeHandler(binding.handler);
        }
    }
}

// Once the window is destroyed, work is dropped. On the window's own thread it runs at once.
// Otherwise SendMessageA blocks until the window thread has run it, which keeps the pointer to
// work valid.
void Form::RunOnWindowThread(const std::function<void()>& work) const {
    if (!alive_) {
        return;
    }
    if (GetWindowThreadProcessId(window_.hwnd, nullptr) == GetCurrentThreadId()) {
        work();
        return;
    }
    SendMessageA(window_.hwnd, WindowThreadWorkMessage(), 0, reinterpret_cast<LPARAM>(&work));
}

// Clearing alive_ stops RunOnWindowThread from sending to a window that no longer exists.
void Form::OnWindowDestroyed() {
    alive_ = false;
    NoteWindowDestroyed();
}

// lParam is the address sent by RunOnWindowThread, whose sender is still waiting, so the function
// it points to is still alive.
bool Form::HandleWindowThreadWork(UINT message, LPARAM lParam) {
    if (message != WindowThreadWorkMessage()) {
        return false;
    }
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    return true;
}

}  // namespace vendaxo::forms
