// The player card: its values as clickable labels, redrawn from the card's logic after each edit.
#include "team/ui/PlayerInfo.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtUi.h"
#include "team/ui/ClickLabel.h"
#include "team/ui/StatusEditor.h"

namespace tvk::team::ui {
namespace {

// Caption i heads skill_[i] in the ratings grid. Overall comes last, after the ratings that the
// constructor makes clickable, which are those below kOverallDisplay.
constexpr std::array<const char*, kOverallDisplay + 1> kSkillCaptions = {
    "Intensity", "Speed",        "Strength", "Endurance", "Durability", "Discipline", "Skating",
    "Passing",   "Puck Control", "Defence",  "Scoring",   "Experience", "Leadership", "Overall"};

// Maps the Qt button to the card's MouseButton. Any button other than left or right, including
// extra side buttons, counts as Middle.
MouseButton ButtonOf(Qt::MouseButton button) {
    if (button == Qt::LeftButton) return MouseButton::Left;
    if (button == Qt::RightButton) return MouseButton::Right;
    return MouseButton::Middle;
}

// Reads the text as Latin-1. The stat headings are created with an empty text here, and Render
// fills them in for each player.
QLabel* Heading(const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

// Every value on the card is one of these sunken panels. Ratings and stats pass an empty name and
// then set an indexed object name themselves. The minimum width of 44 keeps short values from
// collapsing, and a few fields widen it further afterwards.
ClickLabel* PlayerInfo::Value(QWidget* owner, const char* name) {
    auto* label = new ClickLabel(QString(), owner);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(44);
    return label;
}

// card_ is constructed in the initializer list, so it exists before any widget does.
PlayerInfo::PlayerInfo(core::LeagueState& state, platform::Ui& ui, QWidget* parent)
    : QDialog(parent), state_(state), card_(state, ui) {
    setObjectName(QStringLiteral("PlayerInfo"));
    setWindowTitle(QStringLiteral("Player Info"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Open runs before the first Render at the end of the constructor reads the card. Exit and
    // reject pair it with Close, and closing_ makes sure that happens once.
    card_.Open();

    title_ = new QLabel;
    title_->setObjectName(QStringLiteral("lblTitle"));
    QFont big = title_->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    title_->setFont(big);

    // The player's data: headings over their values.
    auto* data = new QGridLayout;
    const std::array<const char*, 8> dataHeads = {"POS", "NUM", "HD",  "HGT",
                                                  "WGT", "AGE", "STS", "CON"};
    pos_ = Value(this, "lblPos");
    num_ = Value(this, "lblNum");
    hand_ = Value(this, "lblHand");
    height_ = Value(this, "lblHeight");
    weight_ = Value(this, "lblWeight");
    age_ = Value(this, "lblAge");
    status_ = Value(this, "lblStatus");
    condition_ = Value(this, "lblCondition");
    const std::array<ClickLabel*, 8> dataValues = {pos_,    num_, hand_,   height_,
                                                   weight_, age_, status_, condition_};
    // Heading c and value c share column c, so dataHeads and dataValues must stay in the same
    // order.
    for (int c = 0; c < 8; ++c) {
        data->addWidget(Heading(dataHeads[c]), 0, c);
        data->addWidget(dataValues[c], 1, c);
    }
    status_->setMinimumWidth(130);

    auto* terms = new QGridLayout;
    contract_ = Value(this, "lblContract");
    salary_ = Value(this, "lblSalary");
    birthplace_ = Value(this, "lblBirthplace");
    experience_ = Value(this, "lblExperience");
    terms->addWidget(new QLabel(QStringLiteral("Contract")), 0, 0);
    terms->addWidget(contract_, 0, 1);
    terms->addWidget(new QLabel(QStringLiteral("Salary $")), 0, 2);
    terms->addWidget(salary_, 0, 3);
    terms->addWidget(new QLabel(QStringLiteral("Birthplace")), 1, 0);
    terms->addWidget(birthplace_, 1, 1);
    // Experience has no caption of its own. It sits in column 3 of row 1, under the salary value,
    // and column 2 of that row stays empty.
    terms->addWidget(experience_, 1, 3);
    salary_->setMinimumWidth(110);

    // The ratings in two columns, Overall last.
    auto* ratings = new QGridLayout;
    // Fills the grid column-wise, seven rows per column pair. For example, i = 9 (Defence) gives
    // row 9 % 7 = 2 and column 9 / 7 * 2 = 2, so its caption goes in column 2 and its value in
    // column 3.
    for (std::size_t i = 0; i < skill_.size(); ++i) {
        skill_[i] = Value(this, "");
        skill_[i]->setObjectName(QStringLiteral("lblSkill(%1)").arg(i));
        const int row = static_cast<int>(i % 7);
        const int col = static_cast<int>(i / 7) * 2;
        ratings->addWidget(new QLabel(QString::fromLatin1(kSkillCaptions[i])), row, col);
        ratings->addWidget(skill_[i], row, col + 1);
    }

    auto* stats = new QGridLayout;
    // The headings start blank because the stat columns depend on the player. Render sets their
    // text, and whether they are shown, from card_.Stats().
    for (std::size_t i = 0; i < kCardStats; ++i) {
        statHead_[i] = Heading("");
        statHead_[i]->setObjectName(QStringLiteral("lblStatHead(%1)").arg(i));
        stat_[i] = Value(this, "");
        stat_[i]->setObjectName(QStringLiteral("lblStat(%1)").arg(i));
        stat_[i]->setMinimumWidth(38);
        stats->addWidget(statHead_[i], 0, static_cast<int>(i));
        stats->addWidget(stat_[i], 1, static_cast<int>(i));
    }

    cmdRelease_ = new QPushButton(QStringLiteral("Release"));
    cmdRelease_->setObjectName(QStringLiteral("cmdRelease"));
    command1_ = new QPushButton(QStringLiteral("Exit"));
    command1_->setObjectName(QStringLiteral("Command1"));
    // With autoDefault off, pressing Enter does not fire a focused Release or Exit button.
    for (QPushButton* b : {cmdRelease_, command1_}) b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRelease_);
    buttons->addWidget(command1_);

    auto* all = new QVBoxLayout(this);
    all->addWidget(title_);
    all->addLayout(data);
    all->addLayout(terms);
    all->addLayout(ratings);
    all->addLayout(stats);
    all->addLayout(buttons);

    // These four edits depend on which mouse button was pressed. Each one is followed by Render,
    // so every label affected by the change, such as Overall, is redrawn.
    connect(age_, &ClickLabel::pressed, this, [this](Qt::MouseButton b) {
        card_.ClickAge(ButtonOf(b));
        Render();
    });
    connect(height_, &ClickLabel::pressed, this, [this](Qt::MouseButton b) {
        card_.ClickHeight(ButtonOf(b));
        Render();
    });
    connect(pos_, &ClickLabel::pressed, this, [this](Qt::MouseButton b) {
        card_.ClickPosition(ButtonOf(b));
        Render();
    });
    connect(num_, &ClickLabel::pressed, this, [this](Qt::MouseButton b) {
        card_.ClickNumber(ButtonOf(b));
        Render();
    });
    // These six labels react to a plain click. The table binds each label to the PlayerCard member
    // that edits it.
    const std::array<std::pair<ClickLabel*, void (PlayerCard::*)()>, 6> clicks = {{
        {hand_, &PlayerCard::ClickHand},
        {experience_, &PlayerCard::ClickExperience},
        {birthplace_, &PlayerCard::ClickBirthplace},
        {contract_, &PlayerCard::ClickContract},
        {salary_, &PlayerCard::ClickSalary},
        {weight_, &PlayerCard::ClickWeight},
    }};
    // The member pointer is copied through an init-capture because a structured binding cannot be
    // captured directly before C++20.
    for (const auto& [label, edit] : clicks)
        connect(label, &ClickLabel::clicked, this, [this, edit = edit] {
            (card_.*edit)();
            Render();
        });
    // The Overall label at index kOverallDisplay gets no handler, so it is display-only.
    for (std::size_t i = 0; i < kOverallDisplay; ++i)
        connect(skill_[i], &ClickLabel::clicked, this, [this, i] {
            card_.ClickRating(i);
            Render();
        });
    // Of the stat cells, only the shutout cell is editable.
    connect(stat_[kShutoutStat], &ClickLabel::clicked, this, [this] {
        card_.ClickShutouts();
        Render();
    });
    connect(status_, &ClickLabel::clicked, this, &PlayerInfo::OpenStatusEditor);
    connect(cmdRelease_, &QPushButton::clicked, this, &PlayerInfo::Release);
    connect(command1_, &QPushButton::clicked, this, &PlayerInfo::Exit);
    Render();
}

// Rewrites every label from the card rather than only the edited one, so derived values stay in
// step. Card text goes through ScreenText; the stat headings and values go through fromStdString.
void PlayerInfo::Render() {
    title_->setText(platform::ScreenText(card_.Title()));
    const std::array<std::pair<ClickLabel*, std::string>, 12> values = {{
        {pos_, card_.Pos()},
        {num_, card_.Num()},
        {hand_, card_.Hand()},
        {height_, card_.Height()},
        {weight_, card_.Weight()},
        {age_, card_.Age()},
        {status_, card_.StatusText()},
        {condition_, card_.ConditionText()},
        {contract_, card_.Contract()},
        {salary_, card_.Salary()},
        {birthplace_, card_.Birthplace()},
        {experience_, card_.Experience()},
    }};
    for (const auto& [label, text] : values) label->setText(platform::ScreenText(text));
    for (std::size_t i = 0; i < skill_.size(); ++i)
        skill_[i]->setText(platform::ScreenText(card_.Rating(i)));
    // Fetched once per render: for each column it gives a heading, a value and a shown flag.
    const CardStats stats = card_.Stats();
    for (std::size_t i = 0; i < kCardStats; ++i) {
        statHead_[i]->setText(QString::fromStdString(stats.headings[i]));
        stat_[i]->setText(QString::fromStdString(stats.values[i]));
        stat_[i]->setVisible(stats.shown[i]);
        // An emptied heading keeps its column; only Hits goes entirely.
        statHead_[i]->setVisible(stats.shown[i] || i == kGtStat);
    }
}

// If the card refuses, the click does nothing. The status editor works on state_.EditedPlayer.
// After it closes, whatever its result, StatusEdited lets the card take up the change before the
// redraw.
void PlayerInfo::OpenStatusEditor() {
    if (!card_.MayOpenStatusEditor()) return;
    StatusEditor editor(state_.EditedPlayer, this);
    editor.exec();
    card_.StatusEdited();
    Render();
}

// The window closes only when the card reports that the release went through. A refused release
// leaves the card open.
void PlayerInfo::Release() {
    if (card_.Release()) Exit();
}

// closing_ makes a second Exit, for example after Release has already closed, do nothing. This way
// Close runs once and accept() ends exec() with Accepted.
void PlayerInfo::Exit() {
    if (closing_) return;
    closing_ = true;
    card_.Close();
    accept();
}

// Runs Close only if Exit has not already done so, and always ends exec() through QDialog::reject.
void PlayerInfo::reject() {
    if (!closing_) {
        closing_ = true;
        card_.Close();
    }
    QDialog::reject();
}

}  // namespace tvk::team::ui
