// Menu states by control name, starting from the design states.
#include "core/MenuState.h"

#include <stdexcept>

#include "core/MenuLayout.h"

namespace tvk::core {

// No observer is set yet, so the Changed call at the end of Reset notifies nobody here.
MenuState::MenuState() {
    Reset();
}

void MenuState::Reset() {
    // The map is rebuilt from MainMenus alone. A menu and an item are entered in the same way, so
    // the accessors treat both alike.
    items_.clear();
    for (const MenuDef& menu : MainMenus()) {
        items_[std::string(menu.name)] = {true, true, std::string(menu.caption)};
        for (const MenuItemDef& item : menu.items)
            items_[std::string(item.name)] = {true, true, std::string(item.caption)};
    }
    // Design states that differ from "visible and enabled".
    items_["SaveLeague"].Enabled = false;
    items_["NewSeason"].Enabled = false;
    items_["ConEntryDraft"].Enabled = false;
    items_["ExpansionDraft"].Enabled = false;
    items_["ExpansionDraft"].Visible = false;
    items_["TradeWorkshop"].Visible = false;
    items_["ReRatePlayers"].Visible = false;
    // Reset notifies even when no state changed, unlike the setters below.
    Changed();
}

const MenuItemState& MenuState::Item(std::string_view name) const {
    // The std::less<> comparator lets a string_view be looked up without building a std::string.
    auto it = items_.find(name);
    if (it == items_.end())
        throw std::invalid_argument("no menu item named \"" + std::string(name) + "\"");
    return it->second;
}

MenuItemState& MenuState::Mutable(std::string_view name) {
    // Mutable shares Item's lookup and its exception. The object is non-const here, so the
    // reference returned points at a modifiable map entry.
    return const_cast<MenuItemState&>(Item(name));
}

bool MenuState::Enabled(std::string_view name) const {
    return Item(name).Enabled;
}
bool MenuState::Visible(std::string_view name) const {
    return Item(name).Visible;
}
const std::string& MenuState::Caption(std::string_view name) const {
    return Item(name).Caption;
}

void MenuState::Enable(std::string_view name, bool enabled) {
    MenuItemState& item = Mutable(name);
    // Returning early when nothing changes means the observer fires only on a real change, so
    // repeated calls cause no re-render.
    if (item.Enabled == enabled) return;
    item.Enabled = enabled;
    Changed();
}

void MenuState::Show(std::string_view name, bool visible) {
    MenuItemState& item = Mutable(name);
    if (item.Visible == visible) return;
    item.Visible = visible;
    Changed();
}

void MenuState::SetCaption(std::string_view name, std::string caption) {
    MenuItemState& item = Mutable(name);
    if (item.Caption == caption) return;
    item.Caption = std::move(caption);
    Changed();
}

bool MenuState::Has(std::string_view name) const {
    return items_.find(name) != items_.end();
}

// Names come out in map order, sorted byte by byte, not in menu order.
std::vector<std::string> MenuState::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, item] : items_) names.push_back(name);
    return names;
}

void MenuState::Changed() const {
    if (observer_) observer_();
}

}  // namespace tvk::core
