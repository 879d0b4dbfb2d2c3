// The main window's menus as data: every menu and item with its control name, caption (with the
// access-key marker "&") and shortcut, in menu order. The window builds its menu bar from it.
#pragma once

#include <span>
#include <string_view>

namespace tvk::core {

struct MenuItemDef {
    std::string_view name;      // control name, also the key of the menu state
    std::string_view caption;   // design caption
    std::string_view shortcut;  // "Ctrl+L", or empty
};

struct MenuDef {
    std::string_view name;
    std::string_view caption;
    std::span<const MenuItemDef> items;
};

// The eight menus of the main window, left to right.
std::span<const MenuDef> MainMenus();

}  // namespace tvk::core
