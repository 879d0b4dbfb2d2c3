// The main window's menus, items, captions and shortcuts.
#include "core/MenuLayout.h"

#include <array>

namespace tvk::core {

namespace {

// Each name is the key under which MenuState keeps the item's state. Names must therefore differ
// across all menus and items, because menus and items share one map and a repeated name would
// merge two entries. An empty shortcut means none.
constexpr std::array<MenuItemDef, 8> kFile{{
    {"LoadLeague", "&Load", "Ctrl+L"},
    {"SaveLeague", "&Save", "Ctrl+S"},
    {"SaveAs", "Save &As", ""},
    {"CreateLeague", "&New", "Ctrl+N"},
    {"database", "Player &Database", ""},
    {"ImportLeague", "&Import ZEB2 Teams", ""},
    {"UpdateStats", "&Update Player Stats", ""},
    {"exit", "E&xit", ""},
}};

// The array size must match the number of entries: an array declared larger would fill its extra
// slots with empty names and captions.
constexpr std::array<MenuItemDef, 9> kManager{{
    {"ViewTeam", "&View Team", "Ctrl+V"},
    {"ViewCoach", "View Team &Coach", ""},
    {"GotoProspects", "View Team &Prospects", "Ctrl+P"},
    {"TradeWorkshop", "Trade Work&shop", ""},
    {"Trade", "&Trade Players", "Ctrl+T"},
    {"FAgents", "&Free Agents", "Ctrl+F"},
    {"CheckWaivers", "Check &Waivers", "Ctrl+W"},
    {"contracts", "&Random Contracts", ""},
    {"ViewAllCoaches", "View &All Coaches", "Ctrl+H"},
}};

constexpr std::array<MenuItemDef, 4> kCoach{{
    {"SetRoster", "Set Game &Roster", "Ctrl+R"},
    {"SetLines", "Set Lin&es", "Ctrl+E"},
    {"AutoAll", "&Auto All", "Ctrl+A"},
    {"LoadAutoLines", "Auto Load Lines", ""},
}};

constexpr std::array<MenuItemDef, 8> kLeague{{
    {"align", "&Align League", ""},
    {"cmdSchedule", "&Make Schedule", ""},
    {"RevSched", "&Review Schedule", ""},
    {"PlayGames", "Play &Games", "Ctrl+G"},
    {"Playoffs", "Start &Playoffs", ""},
    {"NewSeason", "Start New &Season", ""},
    {"ReRatePlayers", "ReRate Pla&yers", "Ctrl+Y"},
    {"LgOptions", "&Options", ""},
}};

constexpr std::array<MenuItemDef, 1> kInternet{{
    {"OutputHTML", "&Output HTML", "Ctrl+O"},
}};

// ConEntryDraft and ExpansionDraft start disabled, and ExpansionDraft also starts hidden (see
// MenuState::Reset).
constexpr std::array<MenuItemDef, 4> kDraft{{
    {"EntryDraft", "Begin Entry &Draft", ""},
    {"ConEntryDraft", "&Continue Entry Draft", ""},
    {"ExpansionDraft", "Begin E&xpansion Draft", ""},
    {"DraftUnused", "Assign &Unused Players", ""},
}};

constexpr std::array<MenuItemDef, 5> kTools{{
    {"LgTransfer", "&League Transfer", ""},
    {"EditPlayers", "Edit Players", ""},
    {"EditSchedule", "Schedule Editor", ""},
    {"DraftTool", "Draft Tool", ""},
    {"EditDraftPicks", "Edit Draft Picks", ""},
}};

constexpr std::array<MenuItemDef, 1> kInfo{{
    {"About", "&About", ""},
}};

// The order of this array is the left-to-right order of the menu bar. Each span refers to one of
// the arrays above.
constexpr std::array<MenuDef, 8> kMenus{{
    {"File", "&File", kFile},
    {"Manager", "&Manager", kManager},
    {"Coach", "&Coach", kCoach},
    {"Lg", "&League", kLeague},
    {"Internet", "&Internet", kInternet},
    {"Draft", "&Draft", kDraft},
    {"Tools", "&Tools", kTools},
    {"Info", "I&nfo", kInfo},
}};

}  // namespace

// The arrays have static storage, so the returned span and the string_views inside it stay valid
// for the whole run.
std::span<const MenuDef> MainMenus() {
    return kMenus;
}

}  // namespace tvk::core
