// The team card window: its fields, the clicks that open editors and windows, and the save on
// closing.
#include "team/ui/DisplayTeam.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtUi.h"
#include "team/ui/ClickLabel.h"

namespace tvk::team::ui {

namespace {

// The editable fields and the editor each click opens.
using Editor = bool (team::TeamCard::*)();
// Maps each label's object name to the TeamCard editor its click runs. lblCoach is handled apart
// in Clicked, and names not listed, such as the statistics, do nothing. The editors' bool results
// are not used.
const std::map<std::string, Editor> kEditors = {
    {"lblTeam", &TeamCard::EditName},         {"lblAbbrev", &TeamCard::EditAbbrev},
    {"lblOwner", &TeamCard::EditOwner},       {"lblEmail", &TeamCard::EditEmail},
    {"lblICQ", &TeamCard::EditIMID},          {"lblArena", &TeamCard::EditArena},
    {"lblSeats", &TeamCard::EditSeats},       {"lblTicket", &TeamCard::EditTicket},
    {"lblPassword", &TeamCard::EditPassword}, {"lblFarmTeam", &TeamCard::EditFarmTeam},
    {"lblCurFin", &TeamCard::AdjustCash},
};

// The caption is drawn in yellow over the window's dark palette.
QLabel* Caption(const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text));
    QPalette yellow = label->palette();
    yellow.setColor(QPalette::WindowText, QColor(0xFF, 0xE0, 0x40));
    label->setPalette(yellow);
    return label;
}

// The object name is set so the button can be found by name, as with the labels.
QPushButton* Button(const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

// card_ is built first and opened_ stays false until card_.Open() succeeds at the end of the
// constructor.
DisplayTeam::DisplayTeam(core::LeagueState& state, platform::Ui& ui, TeamCardLinks& links,
                         QWidget* parent)
    : QDialog(parent), card_(state, ui), links_(links) {
    setObjectName(QStringLiteral("DisplayTeam"));
    setWindowTitle(QStringLiteral("Team Info"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(0x14, 0x24, 0x40));
    dark.setColor(QPalette::WindowText, Qt::white);
    setPalette(dark);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QGridLayout;
    // With no caption, only the value label is placed, at column 1 of the title grid.
    QLabel* team = Value("lblTeam", title, 0, 0, nullptr);
    QFont large = team->font();
    // The team name is shown at twice the normal point size, in bold.
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    team->setFont(large);
    layout->addLayout(title);

    auto* columns = new QHBoxLayout;
    auto* identity = new QGridLayout;
    int row = 0;
    // The values run under the coach's Info button as well.
    const int wide = 2;
    Value("lblConf", identity, row++, 0, "CONF", nullptr, wide);
    Value("lblDiv", identity, row++, 0, "DIV", nullptr, wide);
    Value("lblAbbrev", identity, row++, 0, "ABBREV", nullptr, wide);
    Value("lblOwner", identity, row++, 0, "OWNER", "General Manager/Owner's name", wide);
    Value("lblEmail", identity, row++, 0, "EMAIL", "The owner's e-mail address", wide);
    Value("lblICQ", identity, row++, 0, "IMID",
          "Instant Messaging Identifier, if not email address.", wide);
    Value("lblCoach", identity, row, 0, "COACH", "Head Coach of the team.");
    auto* info = Button("Command4", "Info");
    info->setToolTip(QStringLiteral("View Coach attributes"));
    identity->addWidget(info, row++, 2);
    Value("lblArena", identity, row++, 0, "ARENA", "Arena Name", wide);
    Value("lblSeats", identity, row++, 0, "SEATS", "Maximum arena capacity.", wide);
    Value("lblTicket", identity, row++, 0, "TICKET $", "Average Ticket price per seat", wide);
    Value("lblPassword", identity, row++, 0, "PASSWORD", "Lineup password", wide);
    Value("lblFarmTeam", identity, row++, 0, "FARM TEAM", "Farm Team Name", wide);
    // The stretch row below the last field keeps the rows packed at the top.
    identity->setRowStretch(row, 1);
    columns->addLayout(identity);

    auto* record = new QGridLayout;
    // Pairs of object name and caption. These labels are only filled by Render; no editor is
    // mapped to them in kEditors.
    const char* recordFields[][2] = {{"lblGP", "GP"},
                                     {"lblW", "W"},
                                     {"lblL", "L"},
                                     {"lblT", "T"},
                                     {"lblGF", "GF"},
                                     {"lblGA", "GA"},
                                     {"lblPPPct", "PP%"},
                                     {"lblPKPct", "PK%"},
                                     {"lblPIMG", "PIM/G"},
                                     {"lblSFG", "SF/G"},
                                     {"lblSAG", "SA/G"},
                                     {"lblAvgAge", "Average Age"},
                                     {"lblAvgHeight", "Average Height"},
                                     {"lblAvgWeight", "Average Weight"},
                                     {"lblProPlayers", "Pro Players"},
                                     {"lblFarmPlayers", "Farm Players"},
                                     {"lblProspects", "Prospects"},
                                     {"lblHoldouts", "Holdouts"}};
    row = 0;
    for (const auto& field : recordFields) Value(field[0], record, row++, 0, field[1]);
    columns->addLayout(record);

    auto* money = new QGridLayout;
    row = 0;
    // Current Finances is listed apart from the other money fields because it is editable, through
    // AdjustCash.
    Value("lblCurFin", money, row++, 0, "Current Finances", "Current cash on hand balance");
    const char* moneyFields[][2] = {{"lblHomeGamesRemaining", "Home Games Remaining"},
                                    {"lblRevenueGame", "Revenue/Game"},
                                    {"lblEstRevenue", "Estimated Revenue"},
                                    {"lblGamesRemaining", "Games Remaining"},
                                    {"lblExpensesGame", "Expenses/Game"},
                                    {"lblProjExpenses", "Projected Expenses"},
                                    {"lblProjBalance", "Projected Balance"}};
    for (const auto& field : moneyFields) Value(field[0], money, row++, 0, field[1]);
    money->setRowStretch(row, 1);
    columns->addLayout(money);
    layout->addLayout(columns);

    auto* lines = Button("Command2", "Team Lines");
    auto* roster = Button("Command3", "Team Roster");
    auto* exit = Button("Command1", "Exit");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lines);
    buttons->addWidget(roster);
    buttons->addStretch();
    buttons->addWidget(exit);
    layout->addLayout(buttons);

    // For a QDialog, close() goes through reject() to done(), where the card is saved.
    connect(exit, &QPushButton::clicked, this, &QDialog::close);
    connect(lines, &QPushButton::clicked, this, [this] { links_.ShowLines(this); });
    // The roster window can change the players, so the card is read again and every field is
    // redrawn after it returns.
    connect(roster, &QPushButton::clicked, this, [this] {
        links_.ShowRoster(this);
        card_.DisplayTeamInfo();
        Render();
    });
    // The coach window opens only for an editable card, the same test Clicked applies to the
    // lblCoach field.
    connect(info, &QPushButton::clicked, this, [this] {
        if (!card_.Editable()) return;
        links_.ShowCoach(this);
        card_.DisplayTeamInfo();
        Render();
    });

    // The card is only rendered when it opened. ShowCard then decides from Opened() whether to run
    // the dialog.
    opened_ = card_.Open();
    if (opened_) Render();
}

// Each label is stored in labels_ under its name. Render looks names up with at(), which throws
// std::out_of_range for a name never passed to Value.
QLabel* DisplayTeam::Value(const char* name, QGridLayout* grid, int row, int column,
                           const char* caption, const char* tip, int span) {
    if (caption != nullptr) grid->addWidget(Caption(caption), row, column);
    auto* label = new ClickLabel;
    label->setObjectName(QString::fromLatin1(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setMinimumWidth(90);
    if (tip != nullptr) label->setToolTip(QString::fromLatin1(tip));
    // The name is copied into the lambda. Clicks before the card opens are ignored.
    connect(label, &ClickLabel::clicked, this, [this, key = std::string(name)] {
        if (opened_) Clicked(key);
    });
    grid->addWidget(label, row, column + 1, 1, span);
    labels_[name] = label;
    return label;
}

// Every label's text is rebuilt from the card's current fields and figures on each call.
void DisplayTeam::Render() {
    const CardFields& f = card_.Fields();
    const CardFigures& g = card_.Figures();
    // An average that has no value is shown as an empty label.
    const std::map<std::string, std::string> texts = {
        {"lblTeam", f.Name},
        {"lblConf", f.Conf},
        {"lblDiv", f.Div},
        {"lblAbbrev", f.Abbrev},
        {"lblOwner", f.Owner},
        {"lblEmail", f.Email},
        {"lblICQ", f.IMID},
        {"lblCoach", f.Coach},
        {"lblArena", f.Arena},
        {"lblSeats", f.Seats},
        {"lblTicket", f.Ticket},
        {"lblPassword", f.Password},
        {"lblFarmTeam", f.FarmTeam},
        {"lblCurFin", f.CurFin},
        {"lblGP", g.GP},
        {"lblW", g.W},
        {"lblL", g.L},
        {"lblT", g.T},
        {"lblGF", g.GF},
        {"lblGA", g.GA},
        {"lblPPPct", g.PP},
        {"lblPKPct", g.PK},
        {"lblPIMG", g.PIMPerGame},
        {"lblSFG", g.SFPerGame},
        {"lblSAG", g.SAPerGame},
        {"lblAvgAge", g.AvgAge.value_or("")},
        {"lblAvgHeight", g.AvgHeight.value_or("")},
        {"lblAvgWeight", g.AvgWeight.value_or("")},
        {"lblProPlayers", g.ProPlayers},
        {"lblFarmPlayers", g.FarmPlayers},
        {"lblProspects", g.Prospects},
        {"lblHoldouts", g.Holdouts},
        {"lblHomeGamesRemaining", g.HomeGamesRemaining},
        {"lblRevenueGame", g.RevenuePerGame},
        {"lblEstRevenue", g.EstimatedRevenue},
        {"lblGamesRemaining", g.GamesRemaining},
        {"lblExpensesGame", g.ExpensesPerGame},
        {"lblProjExpenses", g.ProjectedExpenses},
        {"lblProjBalance", card_.ProjectedBalanceText()},
    };
    for (const auto& [name, text] : texts) labels_.at(name)->setText(platform::ScreenText(text));
    QLabel* balance = labels_.at("lblProjBalance");
    QPalette colour = balance->palette();
    // The projected balance is red when the card reports it negative, and white otherwise.
    colour.setColor(QPalette::WindowText, card_.BalanceNegative() ? Qt::red : Qt::white);
    balance->setPalette(colour);
}

// The coach field opens its window directly and needs no redraw here. Every other mapped field
// runs its editor and then redraws all fields, whatever the editor returned.
void DisplayTeam::Clicked(const std::string& name) {
    if (name == "lblCoach") {
        if (card_.Editable()) links_.ShowCoach(this);
        return;
    }
    auto editor = kEditors.find(name);
    if (editor == kEditors.end()) return;
    (card_.*(editor->second))();
    Render();
}

// The card is closed once, and only if it opened. closed_ keeps a second done() from closing it
// again, and any result saves it.
void DisplayTeam::done(int result) {
    if (opened_ && !closed_) {
        closed_ = true;
        card_.Close();
    }
    QDialog::done(result);
}

// The window lives on the stack and runs modally. A card that did not open is never shown.
void DisplayTeam::ShowCard(core::LeagueState& state, platform::Ui& ui, TeamCardLinks& links,
                           QWidget* parent) {
    DisplayTeam card(state, ui, links, parent);
    if (card.Opened()) card.exec();
}

}  // namespace tvk::team::ui
