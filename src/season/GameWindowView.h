// What the game window's logic drives on the window: the twenty game labels, the progress label
// of a run of several days, and the pause between days in which the window takes key presses.
#pragma once

#include <string>

namespace tvk::season {

inline constexpr int kGameLabels = 20;  // two columns of ten

class GameWindowView {
public:
    virtual ~GameWindowView() = default;

    virtual void HideAll() = 0;
    // Label `index` (0..19) shows `text` and becomes visible.
    virtual void Show(int index, const std::string& text) = 0;
    // Marks label `index` as the game in progress (yellow) or done (white), and repaints.
    virtual void MarkInProgress(int index, bool inProgress) = 0;

    // The progress label of a run of several game days: shown with its text, or hidden.
    virtual void ShowDayProgress(const std::string& text) = 0;
    virtual void HideDayProgress() = 0;
    // Between game days: repaints and handles pending input, key presses included.
    virtual void BetweenDays() = 0;
};

}  // namespace tvk::season
