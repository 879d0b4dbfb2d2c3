// What the team window tests share: a league state whose working copies live in a temporary
// program folder, a scripted Ui, the team buffers, team 2 in roster slot 0, and helpers that
// click list entries and answer the modal windows a window opens.
#pragma once

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "core/TeamTransfer.h"
#include "platform/Clock.h"
#include "platform/ui/QtUi.h"
#include "platform/ui/ScriptedUi.h"
#include "team/RosterBuilder.h"
#include "team/TeamFiles.h"
#include "team/TeamState.h"

namespace tvk::testing {

struct TeamWindowFixture {
    TeamFiles files;
    core::LeagueState& state = files.state;
    platform::ScriptedUi ui;
    platform::FixedClock clock{{2026, 11, 2, 19, 0, 0}};
    team::TeamState team;
    RosterBuilder roster{state, 0};

    TeamWindowFixture() {
        state.CurrentTeam = 2;
        state.Teams[2].Name = "Hawks     ";
        state.Teams[2].Lines = {};
        for (auto& unit : state.Teams[2].Lines) unit.fill(255);
    }

    // 4 C, 4 LW, 4 RW, 6 D and 2 G, all dressed, at places 0-19 in that order ("C1" .. "G2").
    void DressTwenty() {
        const std::pair<const char*, std::uint8_t> groups[] = {{"C", core::kCentre},
                                                               {"LW", core::kLeftWing},
                                                               {"RW", core::kRightWing},
                                                               {"D", core::kDefenceman},
                                                               {"G", core::kGoalie}};
        for (const auto& [prefix, pos] : groups) {
            const int n = pos == core::kDefenceman ? 6 : pos == core::kGoalie ? 2 : 4;
            for (int i = 1; i <= n; ++i)
                roster.Add(Player(std::string(prefix) + std::to_string(i), pos, 60, 200));
        }
    }

    // Writes slot 0 as team 2 into the working copies.
    void Save() { EXPECT_TRUE(core::SaveTeam(state, 2, 0)); }
    // Team 2 as the working copies hold it, read into slot 1.
    const core::RosterSlot& Stored() {
        core::loadteam(state, 2, 1);
        return state.RosterBuffer[1];
    }
};

// The row of the entry whose text, without a leading "*", starts with `name`; -1 when none.
inline int Row(QListWidget* list, const std::string& name) {
    for (int r = 0; r < list->count(); ++r) {
        QString text = list->item(r)->text();
        if (text.startsWith('*')) text.remove(0, 1);
        if (text.startsWith(QString::fromStdString(name))) return r;
    }
    return -1;
}

inline QStringList Texts(QListWidget* list) {
    QStringList texts;
    for (int r = 0; r < list->count(); ++r) texts << list->item(r)->text().trimmed();
    return texts;
}

// Clicks (or double-clicks) the entry of `name` as the user would.
inline void ClickEntry(QListWidget* list, const std::string& name, bool twice = false) {
    const int row = Row(list, name);
    ASSERT_GE(row, 0) << name;
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

inline void SelectEntries(QListWidget* list, const std::vector<std::string>& names) {
    list->clearSelection();
    for (const std::string& name : names) {
        const int row = Row(list, name);
        ASSERT_GE(row, 0) << name;
        list->item(row)->setSelected(true);
    }
}

// Runs `act` on the next modal window that opens above `below`, from inside its exec(), as long
// as the returned watch lives.
class ModalWatch {
public:
    explicit ModalWatch(std::shared_ptr<bool> armed) : armed_(std::move(armed)) {}
    ~ModalWatch() { *armed_ = false; }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

private:
    std::shared_ptr<bool> armed_;
};

[[nodiscard]] inline std::unique_ptr<ModalWatch> WhenModalOpens(QWidget* below,
                                                                std::function<void(QWidget*)> act) {
    auto armed = std::make_shared<bool>(true);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [below, armed, act = std::move(act), weak = std::weak_ptr(poll)] {
        if (!*armed) return;
        QWidget* top = QApplication::activeModalWidget();
        if (top != nullptr && top != below) {
            *armed = false;
            act(top);
            return;
        }
        if (auto self = weak.lock()) QTimer::singleShot(0, [self] { (*self)(); });
    };
    QTimer::singleShot(0, [poll] { (*poll)(); });
    return std::make_unique<ModalWatch>(armed);
}

template <class W>
W* Child(QWidget* window, const QString& name) {
    W* w = window->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

inline void Click(QWidget* window, const QString& button) {
    QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
}

}  // namespace tvk::testing
