// The whole site as a reader's browser reads it. An 8-team league whose file name holds a blank,
// a team named with a blank inside and one with a leading blank, a team, a player, a database
// player and an owner named "<b>x</b>&" and that owner's e-mail address a"><script>@x, farm
// league and waivers on, plays part of its season with trades, waiver placements, claims and
// recalls between the game days, an injured and a suspended player, and automatic output after
// every day; then the Output window's run writes every page, with the personnel pages beside
// them. The site is kept as it stands then, at the start of the playoffs (no team has a game
// yet), in the playoffs after their first round, and after the final. Headless Chromium opens
// every page of the four sites from file:// and its DOM must show: each relative link naming a
// file of the site and, with a fragment, an anchor of that name in it; each team's section an
// anchor of its whole name; no attribute a page does not write itself; no U+FFFD; each title the
// league's file name and the page's title text; no element made by the planted names or address,
// which show as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "browser/BrowserDom.h"
#include "core/NameText.h"
#include "core/PlayerDatabase.h"
#include "core/TeamTransfer.h"
#include "core/records/RecordFile.h"
#include "core/records/WaiverRec.h"
#include "personnel/DraftOrder.h"
#include "personnel/EntryDraftPage.h"
#include "personnel/ExpansionDraft.h"
#include "personnel/FreeAgents.h"
#include "personnel/PlayerDBEditor.h"
#include "personnel/TradeOffice.h"
#include "personnel/Unassigned.h"
#include "personnel/WaiverWire.h"
#include "platform/Random.h"
#include "season/GameDayRunner.h"
#include "season/PlayoffRounds.h"
#include "season/SeasonFixture.h"
#include "season/StartPlayoffs.h"
#include "team/EmailList.h"
#include "team/WaiverFinalise.h"
#include "team/WaiverPlacement.h"
#include "web/LinkCheck.h"
#include "web/PageDrivers.h"
#include "web/PageTable.h"

namespace tvk::web {
namespace {

namespace fs = std::filesystem;
using platform::MsgResult;

const std::string kVersion = "Version 1.0.0";
// Texts with markup, planted in the league: a name and an e-mail address.
const std::string kPlantedName = "<b>x</b>&";
const std::string kPlantedAddress = "a\"><script>@x";
// The attributes the pages write; any other was made by a text that left its attribute's value.
// A box score's heading opens with "<FONT SIZE -1>" as the game's summary stores it, which a
// browser reads as the two attributes "size" and "-1".
const std::set<std::string> kWrittenAttributes = {
    "name", "href", "valign", "width", "align", "cellpadding", "border", "colspan", "size", "-1"};

// The game window's work after a day: the waiver wire's finalising and the automatic pages.
class DayWork : public season::SeasonCycleHooks {
public:
    DayWork(core::LeagueState& state, platform::Ui& ui, platform::Random& random,
            const platform::Clock& clock)
        : SeasonCycleHooks(state, ui, random), state_(state), ui_(ui), clock_(clock) {}

    void UpdateWaivers() override { EXPECT_TRUE(team::UpdateWaivers(state_, clock_).ok()); }
    void AutoHTMLOutput(sim::GameSession& session, season::PagesFor caller) override {
        web::AutoHTMLOutput(session, caller, state_, ui_, clock_, kVersion);
    }

private:
    core::LeagueState& state_;
    platform::Ui& ui_;
    const platform::Clock& clock_;
};

std::vector<std::pair<int, int>> RoundRobinTwice() {
    std::vector<std::pair<int, int>> games;
    for (int leg = 0; leg < 2; ++leg)
        for (int round = 0; round < 7; ++round)
            for (int i = 0; i < 4; ++i) {
                const int x = i == 0 ? 7 : (round + i) % 7;
                const int y = (round + 7 - i) % 7;
                games.push_back(leg == 0 ? std::pair{x, y} : std::pair{y, x});
            }
    return games;
}

tvk::testing::FixtureSpec SiteSpec() {
    tvk::testing::FixtureSpec spec = tvk::testing::EightTeams(3);
    spec.BaseName = "My League";  // a blank in the league's file name
    return spec;
}

class Site {
public:
    Site() {
        state.LeagueName = "My League";
        league->ui.SetAcceptUnexpectedOkBoxes(true);  // refused moves, "Output complete"
        for (int t = 0; t < 8; ++t) state.Teams[t].Division = static_cast<std::uint8_t>(t % 4 / 2);
        state.Teams[5].Name = "St. Louis ";  // a blank inside a team name
        state.Teams[7].Name = " Seven    ";  // a leading blank
        // Fields never written, as zero bytes: a team name's padding, a farm team's and a
        // conference's name, an owner.
        state.Teams[2].Name = std::string("T2") + std::string(8, '\0');
        state.FarmTeams[1].Name = std::string(15, '\0');
        state.League.Conferences[0].Name = std::string("East") + std::string(8, '\0');
        state.Teams[3].Owner = std::string(25, '\0');
        PlantMarkup();
        state.League.OutputPages.fill(1);
        state.League.AutoOutput = core::kTrue16;
        state.League.FarmLeagueOn = core::kTrue16;
        state.League.WaiversOn = core::kTrue16;
        state.League.WaiverMinGP = 0;
        state.League.WaiverAgeExempt = 0;
        state.League.PlayoffFormat = 1;  // top 8: three rounds
        league->WriteSchedule(RoundRobinTwice());
    }

    // Team 6, the first-line centre of team 2, the first database player and team 0's owner
    // named "<b>x</b>&"; team 0's owner's address a"><script>@x.
    void PlantMarkup() {
        state.Teams[6].Name = core::AsStored(kPlantedName, 10);
        state.Teams[0].Owner = core::AsStored(kPlantedName, 25);
        const std::uint8_t centre = state.Teams[2].Lines[0][0];
        core::PlayerRec p = league->Player(2, centre);
        p.Name = core::AsStored(kPlantedName, 22);
        league->SetPlayer(2, centre, p);
        core::PlayerDBRec rec = core::ReadDrsRecord(state.SwapDrs, 1);
        rec.Player.Name = core::AsStored(kPlantedName, 22);
        EXPECT_TRUE(core::WriteDrsRecord(state.SwapDrs, 1, rec));
        team::TeamEmails emails(state.League.NumTeams);
        emails[0] = kPlantedAddress;
        EXPECT_TRUE(team::WriteEmailList(state.SwapEml, emails).ok());
    }

    int Draw(int n) { return random.Rand(n) - 1; }
    bool Chance(double p) { return random.Next() < p; }

    // A day of games, then the clock a day on and the day's moves.
    void PlayDay(bool moves) {
        const season::DayResult day = runner.RunGameDay();
        ASSERT_FALSE(day.Failed);
        EXPECT_TRUE(desk.session.HeldMessages.empty());
        EXPECT_TRUE(desk.session.FailedFiles.empty());
        desk.clock.Set(*platform::FromOleDate(platform::ToOleDate(desk.clock.Now()) + 1));
        if (!moves) return;
        Trade();
        Place();
        Wire();
    }

    void Trade() {
        personnel::TradeDesk trade(state, league->ui);
        trade.Load();
        const int a = Draw(8);
        trade.SelectTeam(0, std::uint8_t(a));
        trade.SelectTeam(1, std::uint8_t((a + 1 + Draw(7)) % 8));
        for (std::size_t k = 0; k < 2; ++k) {
            personnel::TradeSide& side = trade.Side(k);
            for (personnel::TradeItem& item : side.players) item.selected = Chance(0.15);
            for (personnel::TradeItem& item : side.prospects) item.selected = Chance(0.2);
            for (personnel::TradeItem& item : side.picks) item.selected = Chance(0.2);
        }
        (void)trade.Execute();
    }

    void Place() {
        const auto t = std::uint8_t(Draw(8));
        core::loadteam(state, t, 0);
        std::vector<std::uint8_t> pros;
        for (std::uint8_t i = 0; i < 50; ++i)
            if (core::HoldsPlayer(state.RosterBuffer[0][i]) &&
                core::IsPro(state.RosterBuffer[0][i].Status))
                pros.push_back(i);
        if (pros.empty()) return;
        state.CurrentTeam = t;
        league->ui.ExpectMessage("on waivers?", MsgResult::Yes);
        (void)team::CheckWaivers(state, league->ui, desk.clock, 0,
                                 pros[std::size_t(Draw(int(pros.size())))], 99);
        EXPECT_TRUE(league->ui.AllAnswered());
        EXPECT_TRUE(core::SaveTeam(state, t, 0));
    }

    void Wire() {
        personnel::WaiverWire wire(state, league->ui, desk.clock);
        wire.Load();
        for (int tries = 0; tries < 3; ++tries) {
            wire.ClickTeamRow(std::size_t(Draw(8)));
            if (wire.Players().empty()) continue;
            const auto entry = std::size_t(Draw(int(wire.Players().size())));
            if (wire.RecallAllowed(entry) && Chance(0.5))
                wire.Recall(entry);
            else
                wire.Claim(entry);
        }
    }

    // The first healthy pro of a team gets `status` and `suspension`.
    void Mark(int team, std::uint8_t status, std::uint8_t suspension) {
        for (int place = 0; place < 50; ++place) {
            core::PlayerRec p = league->Player(team, place);
            if (!core::HoldsPlayer(p) || !core::IsPro(p.Status) || core::IsInjured(p.Status) ||
                p.Suspension != 0)
                continue;
            p.Status = status;
            p.Condition = 10;  // far from recovered
            p.Suspension = suspension;
            league->SetPlayer(team, place, p);
            return;
        }
        ADD_FAILURE() << "no healthy pro in team " << team;
    }

    // The Output window's run of every page, and the personnel pages.
    void WriteEverything() {
        PageContext context(state, desk.clock, kVersion);
        PageChecks checks{};
        checks.fill(true);
        OutputSelected(context, league->ui, checks);
        EXPECT_TRUE(context.problems.empty());
        personnel::OutputFreeAgents(state, league->ui);
        personnel::OutputUnassigned(state, league->ui);
        personnel::OutputUnprotected(state, league->ui, 1);
        personnel::OutputEntryDraft(state, league->ui, personnel::ReadPickTables(state));
        personnel::PlayerDBEditor database(state, league->ui);
        database.LoadPlayerList();
        database.OutputList();
    }

    // A copy of TRANSFER as it stands, and the league file names its pages were written under.
    void Keep(const std::string& name) {
        const fs::path copy = kept / name;
        fs::create_directories(copy);
        fs::copy(state.AppDir / "TRANSFER", copy, fs::copy_options::recursive);
        leagueNames.insert(state.LeagueName);
    }

    std::unique_ptr<season::testing::PlayableLeague> league =
        std::make_unique<season::testing::PlayableLeague>(8, SiteSpec());
    core::LeagueState& state = *league->state;
    season::testing::GameDesk desk{*league, 23};
    platform::Random random{2027};
    platform::Random roundRandom{5};
    DayWork work{state, league->ui, roundRandom, desk.clock};
    season::testing::RecordingView view;
    season::GameDayRunner runner{desk.services, work, view};
    tvk::testing::TempDir kept;
    std::set<std::string> leagueNames;
};

// The title a page of the site must carry: the league file name it was written under and the
// page's title text; pages without a title element (results, box scores) have none.
std::optional<std::string> ExpectedTitle(const std::string& file,
                                         const std::set<std::string>& leagueNames,
                                         const std::string& entryDraftLeague) {
    // The longest league name first: "My LeaguePLF" before "My League".
    for (auto name = leagueNames.rbegin(); name != leagueNames.rend(); ++name) {
        if (file.rfind(*name, 0) != 0) continue;
        const std::string rest = file.substr(name->size());
        for (const PageRow& row : PageRows())
            if (rest == row.fileName) {
                const std::string title(row.title);
                return *name + title.substr(0, title.find("</TITLE>"));
            }
        if (rest.starts_with("-Round") && rest.ends_with("-Schedule.html"))
            return *name + " League Schedule";
        const std::map<std::string, std::string> personnel = {
            {"FreeAgents.html", " Free Agents"},
            {"Unassigned.html", " Unassigned Players"},
            {"ExpansionDraft.html", " Unprotected Players"},
            {"Players.html", " Players"}};
        if (const auto it = personnel.find(rest); it != personnel.end()) return *name + it->second;
        // The entry-draft page is titled by the league's own name.
        if (rest == "EntryDraft.html") return entryDraftLeague + " Entry Draft";
        if (rest == "TodayGames.html" || rest.starts_with("Top5")) return "";  // and fragments
        const std::string number =
            rest.starts_with("-R") ? rest.substr(rest.find('-', 2) + 1) : rest;
        if (number.size() > 5 && number.ends_with(".html") &&
            std::all_of(number.begin(), number.end() - 5, ::isdigit))
            return "";  // a box score
    }
    return std::nullopt;
}

TEST(BrowserCheck, EveryPageOfTheSiteReadsWhole) {
    const std::optional<fs::path> chromium = testing::FindChromium();
    ASSERT_TRUE(chromium) << "chromium is not installed (scripts/setup.sh installs it)";

    Site site;
    core::LeagueState& state = site.state;
    for (int day = 1; day <= 7; ++day) site.PlayDay(true);
    site.Mark(1, core::MakeStatus(core::kScratched, 4), 0);  // injured
    site.Mark(6, core::MakeStatus(core::kScratched, 6), 0);  // out indefinitely
    site.Mark(5, core::kScratched, 3);                       // suspended for 3 games
    // The moves did happen: trades and waiver placements are in the season's history.
    const std::string history = tvk::testing::ReadFileBytes(state.SwapHtr);
    EXPECT_NE(history.find("To "), std::string::npos) << "no trade";
    EXPECT_NE(history.find(" on waivers"), std::string::npos) << "no waivers";
    site.WriteEverything();
    site.Keep("season");

    while (!site.desk.session.SeasonEnded) site.PlayDay(false);
    site.league->ui.ExpectMessage("Begin Playoffs", MsgResult::Yes);
    site.league->ui.ExpectMessage("Save Current League?", MsgResult::No);
    ASSERT_TRUE(season::StartPlayoffs(state, site.league->ui));
    site.WriteEverything();
    site.Keep("playoffs-start");  // no team has played a game of the playoffs yet
    site.desk.session.SeasonEnded = false;
    while (state.Playoffs.Round < 2) site.PlayDay(false);
    site.WriteEverything();
    site.Keep("playoffs");

    site.league->ui.ExpectMessage("win the playoffs");
    site.league->ui.ExpectMessage("Would you like to perform a player re-rate?", MsgResult::No);
    site.league->ui.ExpectMessage("The option to rerate your players");
    site.league->ui.ExpectSaveFile("");
    while (!site.desk.session.SeasonEnded) site.PlayDay(false);
    EXPECT_TRUE(site.league->ui.AllAnswered());
    site.WriteEverything();
    site.Keep("final");

    // The pages, and what the fixture must have produced for the check to mean something.
    std::vector<fs::path> pages;
    std::map<fs::path, std::string> titles;
    const std::string entryDraftLeague = core::Condense(state.League.Name);
    for (const auto& entry : fs::recursive_directory_iterator(site.kept.Path())) {
        if (entry.path().extension() != ".html") continue;
        const std::string file = entry.path().filename().string();
        const std::string bytes = tvk::testing::ReadFileBytes(entry.path());
        EXPECT_EQ(bytes.find('\0'), std::string::npos) << entry.path() << " holds a NUL byte";
        std::optional<std::string> title = ExpectedTitle(file, site.leagueNames, entryDraftLeague);
        // The playoff seeding leaves the season's coaches page as an empty file.
        if (bytes.empty() && file == "My LeagueCoaches.html" &&
            entry.path().parent_path().filename() != "season")
            title = "";
        if (!title) {
            ADD_FAILURE() << "a page of no known kind: " << file;
            continue;
        }
        pages.push_back(entry.path());
        titles[entry.path()] = *title;
    }
    std::sort(pages.begin(), pages.end());
    const std::string rosters =
        tvk::testing::ReadFileBytes(site.kept / "season" / "My LeagueRosters.html");
    EXPECT_NE(rosters.find(" 3S "), std::string::npos) << "no suspension";
    const std::string injuries =
        tvk::testing::ReadFileBytes(site.kept / "season" / "My LeagueInjury.html");
    EXPECT_NE(injuries.find("indefinitely"), std::string::npos);
    for (const std::string file :
         {"My LeagueTodayGames.html", "My League1.html", "My LeagueFreeAgents.html",
          "My LeagueEntryDraft.html", "My LeagueWaivers.html", "My LeaguePlayers.html"})
        EXPECT_TRUE(fs::exists(site.kept / "season" / file)) << file;
    EXPECT_TRUE(fs::exists(site.kept / "playoffs" / "My LeaguePLF-R1-1.html"));
    EXPECT_TRUE(fs::exists(site.kept / "playoffs" / "My LeaguePLFStandingsTree.html"));

    tvk::testing::TempDir work;
    const testing::BrowserReport report =
        testing::ReadInBrowser(*chromium, pages, work.Path(), {kPlantedName, kPlantedAddress});
    ASSERT_EQ(report.error, "");
    ASSERT_EQ(report.pages.size(), pages.size());

    std::map<fs::path, std::set<std::string>> anchors;
    for (const testing::BrowserPage& page : report.pages)
        anchors[page.file].insert(page.anchors.begin(), page.anchors.end());
    int links = 0;
    int fragments = 0;
    std::set<std::string> shownName, shownAddress, addressLinks;
    for (const testing::BrowserPage& page : report.pages) {
        const std::string where = fs::relative(page.file, site.kept.Path()).string();
        ASSERT_TRUE(page.read) << where << " could not be read";
        EXPECT_EQ(page.title, titles[page.file]) << where;
        EXPECT_EQ(page.replacements, 0) << where << " holds U+FFFD";
        EXPECT_EQ(page.plantedElements, 0) << where << " holds an element a planted text made";
        for (const std::string& attribute : page.attributes)
            EXPECT_TRUE(kWrittenAttributes.count(attribute))
                << where << " holds the attribute " << attribute;
        ASSERT_EQ(page.shown.size(), 2u) << where;
        if (page.shown[0] > 0) shownName.insert(where);
        if (page.shown[1] > 0) shownAddress.insert(where);
        for (const testing::BrowserPage::Link& link : page.links)
            if (link.written == "mailto:" + kPlantedAddress) addressLinks.insert(where);
        const std::string folder = testing::FileUrl(page.file.parent_path()) + "/";
        for (const testing::BrowserPage::Link& link : page.links) {
            if (testing::HasScheme(link.written)) continue;  // mailto:
            ++links;
            const std::string url = link.resolved;
            const std::size_t hash = url.find('#');
            if (url.rfind(folder, 0) != 0 ||
                url.substr(0, hash).find('/', folder.size()) != std::string::npos) {
                ADD_FAILURE() << where << ": " << link.written << " leads out of the site: " << url;
                continue;
            }
            const fs::path target =
                page.file.parent_path() /
                testing::UrlDecoded(url.substr(folder.size(), hash - folder.size()));
            if (!fs::is_regular_file(target)) {
                ADD_FAILURE() << where << ": " << link.written << " names no file";
                continue;
            }
            if (hash == std::string::npos) continue;
            ++fragments;
            const std::string anchor = testing::UrlDecoded(url.substr(hash + 1));
            if (!anchors[target].count(anchor))
                ADD_FAILURE() << where << ": " << link.written << " names no anchor " << anchor
                              << " in " << target.filename();
        }
    }
    // The planted texts show as text wherever their team, player or owner is listed.
    for (const std::string site : {"season", "playoffs-start", "playoffs", "final"}) {
        const std::string league = site == "season" ? "My League" : "My LeaguePLF";
        for (const std::string page :
             {"Rosters.html", "GMs.html", "Lines.html", "PlayerVitals.html", "Standings.html",
              "TeamStats.html", "Finance.html", "Futures.html", "Injury.html", "Waivers.html",
              "Coaches.html", "Players.html", "TeamScoring.html"}) {
            // Before the first playoff game the coaches page is left empty and the team
            // statistics list no team; the manual run writes the playoff tree, not the standings.
            if (site == "playoffs-start" &&
                (page == "Coaches.html" || page == "TeamStats.html" || page == "Standings.html"))
                continue;
            const std::string where = site + "/" + league + page;
            EXPECT_TRUE(shownName.count(where)) << where << " does not show " << kPlantedName;
        }
        EXPECT_TRUE(shownAddress.count(site + "/" + league + "GMs.html")) << site;
        EXPECT_TRUE(addressLinks.count(site + "/" + league + "GMs.html")) << site;
        EXPECT_TRUE(addressLinks.count(site + "/" + league + "Rosters.html")) << site;
    }
    // Each team's sections carry its whole name, the leading blank left out.
    for (const std::string page : {"Rosters.html", "Lines.html", "Futures.html",
                                   "PlayerVitals.html", "TeamScoring.html", "Finance.html"}) {
        const fs::path file = site.kept / "season" / ("My League" + page);
        for (const std::string name : {"St. Louis", "Seven", "T2", kPlantedName.c_str()})
            EXPECT_TRUE(anchors[file].count(name)) << page << " has no anchor " << name;
    }
    EXPECT_TRUE(shownName.count("season/My League2.html")) << "a box score of team 6";
    EXPECT_TRUE(shownName.count("season/My LeagueTodayGames.html"));
    EXPECT_TRUE(shownName.count("season/My LeagueSchedule.html"));
    EXPECT_GT(pages.size(), 100u);
    EXPECT_GT(links, 500);
    EXPECT_GT(fragments, 100);
}

}  // namespace
}  // namespace tvk::web
