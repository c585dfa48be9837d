#pragma once
// Owners for the handles the layer keeps.
#include <windows.h>

#include <memory>
#include <type_traits>

namespace vendaxo::forms {

struct MenuDestroyer {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using UniqueMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;

}  // namespace vendaxo::forms
