#pragma once
// A window as data: the window itself, its menus and its controls. The layer
// builds real Win32 windows from it; the application owns the templates.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vendaxo::forms {

using EventHandler = std::function<void()>;

enum class Event {
    Clicked,           // buttons, check boxes, radio buttons
    Paint,             // canvases
    LeftButtonDown,    // panels
    ListItemSelected,  // combo boxes
    RightClick,        // list views (NM_RCLICK)
};

struct EventBinding {
    Event event;
    EventHandler handler;
};

enum class ControlKind {
    Canvas,
    TabControl,
    Panel,
    BrowserBox,
    ListView,
    Button,
    Label,
    TransparentLabel,
    EditBox,
    ComboBox,
    RadioButton,
    CheckBox,
    DateField,
    GroupBox,
};

// Characters below 32 (Backspace and the like) always pass a filter.
enum class EditFilter {
    None,
    Decimal,  // 0-9, '-' and '.'
    Integer,  // 0-9 and '-'
};

struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ListColumn {
    std::string title;
    int width = 0;  // 0 hides the column; it still holds text
};

struct ControlTemplate {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::uint32_t id = 0;
    std::uint32_t parentId = 0;  // 0: the window; else a tab control, panel or group box
    int page = 0;                // the page of the parent when the parent is a tab control
    Place place;
    std::string text;
    bool visible = true;
    bool checked = false;
    bool groupStart = false;  // radio buttons: the first of a group
    bool multiLine = false;   // edit boxes: wrapping log style
    EditFilter filter = EditFilter::None;
    std::vector<ListColumn> columns;  // list views
    std::vector<std::string> pages;   // tab controls: page titles
    std::vector<EventBinding> events;

    // Modifiers for readable tables: Control(...).OnPage(2).Hidden().On(...).
    ControlTemplate&& OnPage(int index) && { return Set(page, index); }
    ControlTemplate&& Hidden() && { return Set(visible, false); }
    ControlTemplate&& Checked() && { return Set(checked, true); }
    ControlTemplate&& GroupStart() && { return Set(groupStart, true); }
    ControlTemplate&& MultiLine() && { return Set(multiLine, true); }
    ControlTemplate&& Filter(EditFilter value) && { return Set(filter, value); }
    ControlTemplate&& Columns(std::vector<ListColumn> value) && {
        return Set(columns, std::move(value));
    }
    ControlTemplate&& Pages(std::vector<std::string> value) && {
        return Set(pages, std::move(value));
    }
    ControlTemplate&& On(Event event, EventHandler handler) && {
        events.push_back({event, std::move(handler)});
        return std::move(*this);
    }

private:
    template <typename Field, typename Value>
    ControlTemplate&& Set(Field& field, Value&& value) {
        field = std::forward<Value>(value);
        return std::move(*this);
    }
};

inline ControlTemplate Control(ControlKind kind, std::string name, std::uint32_t id,
                               std::uint32_t parentId, Place place, std::string text = {}) {
    ControlTemplate control;
    control.kind = kind;
    control.name = std::move(name);
    control.id = id;
    control.parentId = parentId;
    control.place = place;
    control.text = std::move(text);
    return control;
}

struct MenuItemTemplate {
    std::string name;
    std::uint32_t id = 0;
    std::string text;
    EventHandler onSelected;
};

// A menu of the window; the layer opens it only as a popup.
struct MenuTemplate {
    std::string name;
    std::uint32_t id = 0;
    std::string text;
    std::vector<MenuItemTemplate> items;
};

struct WindowTemplate {
    std::uint32_t id = 0;
    Place place;
    std::string caption;
    DWORD style = WS_OVERLAPPEDWINDOW;
    EventHandler onCreated;  // runs after every control exists, before the window shows
    std::vector<MenuTemplate> menus;
    // Parents come before their children.
    std::vector<ControlTemplate> controls;
};

// A control of a loaded window; control 0 is the window itself.
struct ControlId {
    std::uint32_t window = 0;
    std::uint32_t control = 0;
};

}  // namespace vendaxo::forms
