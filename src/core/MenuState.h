// The state of every menu and menu item of the main window (enabled, visible, caption), by control
// name. Logic switches items here; the main window renders it and re-renders on every change.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tvk::core {

struct MenuItemState {
    bool Enabled = true;
    bool Visible = true;
    std::string Caption;
};

class MenuState {
public:
    // Every menu and item in its design state.
    MenuState();

    // Back to the design states (the observer stays).
    void Reset();

    // Each accessor throws std::invalid_argument for a name that is not a menu or item, so that a
    // misspelt control name fails loudly in a test instead of switching nothing.
    bool Enabled(std::string_view name) const;
    bool Visible(std::string_view name) const;
    const std::string& Caption(std::string_view name) const;
    const MenuItemState& Item(std::string_view name) const;

    void Enable(std::string_view name, bool enabled = true);
    void Disable(std::string_view name) { Enable(name, false); }
    void Show(std::string_view name, bool visible = true);
    void Hide(std::string_view name) { Show(name, false); }
    void SetCaption(std::string_view name, std::string caption);

    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

    // Called after every change (the main window re-renders).
    void SetObserver(std::function<void()> observer) { observer_ = std::move(observer); }

private:
    MenuItemState& Mutable(std::string_view name);
    void Changed() const;

    std::map<std::string, MenuItemState, std::less<>> items_;
    std::function<void()> observer_;
};

}  // namespace tvk::core
