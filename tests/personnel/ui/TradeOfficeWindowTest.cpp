// The Trade Office window driven offscreen: its two sides, multi-select lists, the cash box,
// Assess Trade, Execute Trade, and the edition that only assesses.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "personnel/PersonnelLeague.h"
#include "personnel/ui/TradeOffice.h"
#include "team/ui/TeamWindowFixture.h"

namespace tvk::personnel::ui {
namespace {

using testing::Child;
using testing::Click;
using testing::ClickEntry;

// Builds per-side widget names such as "lstPlayers0" or "lstPicks1" from a base name and a side
// index k.
struct Office : testing::PersonnelLeague {
    std::unique_ptr<TradeOffice> window;
    TradeOffice& Open() {
        window = std::make_unique<TradeOffice>(state, ui);
        window->show();
        return *window;
    }
    QListWidget* List(const char* name, int k) {
        return Child<QListWidget>(window.get(), QString::fromLatin1(name) + QString::number(k));
    }
    QLineEdit* CashBox(int k) {
        return Child<QLineEdit>(window.get(), QStringLiteral("txtCash") + QString::number(k));
    }
};

// The left side opens on team 0 and the right side on team 1, Toronto, whose name is padded to 10
// characters.
TEST(TradeOfficeWindow, BuildsAndExecutesATrade) {
    Office f;
    f.Open();
    EXPECT_EQ(f.window->windowTitle(), "Trade Office");
    auto* team0 = Child<QComboBox>(f.window.get(), "cboTeam0");
    auto* team1 = Child<QComboBox>(f.window.get(), "cboTeam1");
    EXPECT_EQ(team0->count(), 4);
    EXPECT_EQ(team0->currentIndex(), 0);
    EXPECT_EQ(team1->currentIndex(), 1);
    EXPECT_EQ(team1->currentText(), "Toronto   ");
    EXPECT_EQ(f.List("lstPlayers", 0)->count(), 20);
    // Team 1's side lists 54 draft picks, each as a team code, a number and a round.
    EXPECT_EQ(f.List("lstPicks", 1)->count(), 54);
    EXPECT_EQ(f.List("lstPicks", 1)->item(1)->text(), "TOR 6 Rnd 2");
    EXPECT_EQ(f.CashBox(0)->text(), "0");

    // Each click selects one more entry.
    ClickEntry(f.List("lstPlayers", 0), "BOS Player 3");
    ClickEntry(f.List("lstPlayers", 0), "BOS Player 4");
    ClickEntry(f.List("lstPicks", 0), "BOS 6 Rnd 1");
    EXPECT_EQ(f.List("lstPlayers", 0)->selectedItems().size(), 2);
    // A click on the cash box asks for the amount.
    f.ui.ExpectInput("How much cash from Toronto   ", "$2500");
    QTest::mouseClick(f.CashBox(1), Qt::LeftButton);
    EXPECT_EQ(f.CashBox(1)->text(), "$2,500");

    f.ui.ExpectMessage("Trade favours the Toronto   ");
    Click(f.window.get(), "cmdAssess");
    ASSERT_TRUE(f.ui.AllAnswered());

    // Executing moves the two players from 20 to 18 on the left and to 22 on the right. It clears
    // the selections and the cash box, and logs the items that went to Toronto.
    Click(f.window.get(), "cmdExecute");
    EXPECT_EQ(f.List("lstPlayers", 0)->count(), 18);
    EXPECT_EQ(f.List("lstPlayers", 1)->count(), 22);
    EXPECT_TRUE(f.List("lstPlayers", 0)->selectedItems().isEmpty());
    EXPECT_EQ(f.CashBox(1)->text(), "0");
    EXPECT_EQ(f.Lines(f.state.SwapTra).front(),
              "To Toronto: BOS Player 3, BOS Player 4, BOS 6 Rnd 1<BR>");
    // Team 0 receives the 2,500 from Toronto's box.
    EXPECT_EQ(f.state.Teams[0].Cash, 1002500);

    // Choosing another team loads that side afresh.
    ClickEntry(f.List("lstPlayers", 1), "TOR Player 1");
    // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user choice
    // would.
    team1->setCurrentIndex(2);
    emit team1->activated(2);
    // The right side now lists Chicago's players, with the earlier selection gone.
    EXPECT_EQ(f.List("lstPlayers", 1)->item(0)->text().left(10), "CHI Player");
    EXPECT_TRUE(f.List("lstPlayers", 1)->selectedItems().isEmpty());

    Click(f.window.get(), "cmdExit");
    EXPECT_FALSE(f.window->isVisible());
}

// The title "Quillon Plus" hides Execute but keeps Assess.
TEST(TradeOfficeWindow, TheManagersEditionOnlyAssesses) {
    Office f;
    f.state.AppTitle = "Quillon Plus";
    f.Open();
    EXPECT_TRUE(Child<QPushButton>(f.window.get(), "cmdExecute")->isHidden());
    EXPECT_FALSE(Child<QPushButton>(f.window.get(), "cmdAssess")->isHidden());
    // A second fixture with the default title shows that Execute is visible there.
    Office full;
    full.Open();
    EXPECT_FALSE(Child<QPushButton>(full.window.get(), "cmdExecute")->isHidden());
}

}  // namespace
}  // namespace tvk::personnel::ui
