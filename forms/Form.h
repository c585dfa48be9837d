#pragma once
// A loaded window: its Win32 windows, the tables that find them by template id
// and by handle, and the routing of notifications to the template's handlers.
// The tables are filled while the window is built and never change afterwards,
// so other threads may read them.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/UserObjects.h"
#include "forms/Template.h"

namespace vendaxo::forms {

class BrowserBox;
class Form;
class ListRowStore;

struct ControlRecord {
    ControlTemplate definition;
    Form* form = nullptr;
    bool isWindow = false;  // the form's own top-level window
    HWND hwnd = nullptr;
    ControlRecord* parent = nullptr;
    WNDPROC previousProc = nullptr;  // set when the layer subclasses a system control
    bool pageChild = false;          // a direct child of a tab control
    bool ownVisible = true;          // a page child's own state, whichever page shows
    std::unique_ptr<BrowserBox> browser;
    // A list view's rows, which it asks for as it shows them.
    std::unique_ptr<ListRowStore> rows;

    ControlRecord();
    ~ControlRecord();
};

class Form {
public:
    explicit Form(const WindowTemplate& window);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Creates the window and every control; returns an error text, empty on success.
    std::string Build();
    void RaiseCreated() const;

    std::uint32_t id() const { return window_.definition.id; }
    HWND hwnd() const { return window_.hwnd; }
    bool alive() const { return alive_; }

    // 0 finds the window itself.
    ControlRecord* Find(std::uint32_t controlId) const;
    ControlRecord* FindByHandle(HWND hwnd) const;
    HMENU Menu(std::uint32_t menuId) const;

    void ShowPage(ControlRecord& tab, int page);
    bool IsVisible(const ControlRecord& control) const;
    void SetVisible(ControlRecord& control, bool visible);

    // Handles WM_COMMAND and WM_NOTIFY that reach any window of the form.
    bool RouteNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void Raise(const ControlRecord& control, Event event) const;

    // Runs `work` on the thread that owns the window and waits for it; does
    // nothing once the window is gone.
    void RunOnWindowThread(const std::function<void()>& work) const;
    static bool HandleWindowThreadWork(UINT message, LPARAM lParam);

    void OnWindowDestroyed();

private:
    struct MenuCommand {
        UINT commandId;
        EventHandler handler;
    };

    std::string CreateControl(ControlRecord& control);
    bool RouteMenuCommand(WPARAM wParam);
    bool RouteControlCommand(HWND sender, WORD code);
    // Fills in what a notification asks for, the texts of a list view among them.
    bool RouteNotify(NMHDR& header, LRESULT& result);

    ControlRecord window_;
    DWORD windowStyle_ = 0;
    std::vector<MenuTemplate> menuTemplates_;
    EventHandler onCreated_;
    std::vector<std::unique_ptr<ControlRecord>> controls_;
    std::unordered_map<std::uint32_t, ControlRecord*> byId_;
    std::unordered_map<HWND, ControlRecord*> byHandle_;
    std::unordered_map<std::uint32_t, base::UniqueMenu> menus_;
    std::vector<MenuCommand> menuCommands_;
    std::atomic<bool> alive_{false};
};

}  // namespace vendaxo::forms
