// The made-up word lists of the data tool.
#include "NameLists.h"

namespace tvk::datagen {

namespace {

// First halves of the "First Last" names that UniqueNames::Next puts together with kLastNames; it
// skips any pair longer than its field width (22 by default), so a pair such as "Casimir
// Gildersleeve", at 20 characters, can be drawn.
constexpr std::string_view kFirstNames[] = {
    "Alvar",   "Andel",  "Arlo",   "Bastin",  "Benedek", "Birk",    "Bram",   "Calder",  "Casimir",
    "Corran",  "Dagan",  "Davor",  "Deklan",  "Edric",   "Elian",   "Emrik",  "Evander", "Falk",
    "Fennick", "Florin", "Gaspar", "Gideon",  "Halvard", "Hollis",  "Idris",  "Ivor",    "Jarek",
    "Jory",    "Kaspar", "Kellan", "Kester",  "Lenard",  "Lorcan",  "Lucan",  "Madoc",   "Marek",
    "Merritt", "Nestor", "Niklas", "Odell",   "Orrin",   "Osric",   "Pell",   "Perrin",  "Quill",
    "Radek",   "Rafe",   "Renzo",  "Rowan",   "Sander",  "Severin", "Silas",  "Soren",   "Stellan",
    "Tamlin",  "Teodor", "Thane",  "Tobin",   "Torvald", "Ulric",   "Vance",  "Varick",  "Vesper",
    "Wendel",  "Wystan", "Yannik", "Yorick",  "Zane",    "Zeno",    "Anselm", "Brenn",   "Cathal",
    "Dorran",  "Eamon",  "Faolan", "Garrick", "Hale",    "Jonah",   "Leif",   "Milo",    "Aurel",
    "Brisco",  "Cormac", "Dashiel"};

// Second halves of the drawn names. A name enters UniqueNames' taken set only as a whole pair, so
// a last name may repeat across players with different first names.
constexpr std::string_view kLastNames[] = {
    "Ashgrove",     "Barrowby",     "Belhaven",   "Birchall",     "Bramwell",   "Brightmore",
    "Cobbleton",    "Coldhaven",    "Dunmere",    "Elderby",      "Fairholt",   "Fenwright",
    "Foxley",       "Glenmoor",     "Greythorne", "Hallowell",    "Harrowgate", "Hawksby",
    "Hollinger",    "Kestridge",    "Larkspur",   "Lindvale",     "Marrowby",   "Millbrook",
    "Northcott",    "Oakhurst",     "Penhallow",  "Quarrington",  "Redfern",    "Ridgeway",
    "Rookwood",     "Saltmarsh",    "Sedgewick",  "Stonebury",    "Thornbury",  "Underhill",
    "Wexley",       "Whitlow",      "Wrenfield",  "Yarrowby",     "Aaberholm",  "Berglind",
    "Eklundby",     "Fjellstad",    "Granqvor",   "Hedlander",    "Holmgaard",  "Isaksund",
    "Juvonnen",     "Karvinen",     "Lindevall",  "Malmvik",      "Norrbeck",   "Ostervall",
    "Rydahlen",     "Sandqvor",     "Sjovald",    "Stromvik",     "Tornblad",   "Vallinder",
    "Vikstrand",    "Ahlgrenby",    "Brezhanko",  "Czervinek",    "Dravomir",   "Hlubovec",
    "Jarnicek",     "Kostrubal",    "Lezarnov",   "Motykin",      "Nadrelek",   "Oszvany",
    "Prochazel",    "Rybanec",      "Skvorlin",   "Tesarov",      "Vlachovic",  "Zelinkov",
    "Zubrovec",     "Vorasek",      "Aaltonmaa",  "Hakkarlo",     "Jokivaara",  "Kallionpaa",
    "Laaksomo",     "Mattilanen",   "Nurmivaara", "Rautavesi",    "Saarikivo",  "Tuomivaara",
    "Virtalahti",   "Beaulivre",    "Courvallet", "Desrochelle",  "Fauvergne",  "Montreuvel",
    "Pelletrand",   "Rochembert",   "Thibodelle", "Vaillancroix", "Ambersley",  "Blackthorn",
    "Cairnwood",    "Dovecote",     "Ellersby",   "Farrowmoor",   "Gallowby",   "Heatherton",
    "Ingleby",      "Juniperby",    "Kilbarron",  "Loxworth",     "Mistlewood", "Nettlebed",
    "Orchardson",   "Pillowby",     "Quenby",     "Ravensmoor",   "Shrewsbane", "Tallowfield",
    "Umberley",     "Vantwell",     "Willowmere", "Yellowby",     "Zanderholt", "Brackendale",
    "Corriveaux",   "Delvaincourt", "Esterhoff",  "Falkenrath",   "Grimsvald",  "Hornqvist",
    "Ivarsbrun",    "Jelinkov",     "Kvaszny",    "Lomarchand",   "Morevallis", "Nyquestad",
    "Oberholm",     "Pravdenko",    "Quistorff",  "Reinvaldt",    "Sokolvenko", "Trembrough",
    "Ulvenbeck",    "Varnholt",     "Weatherby",  "Xandrov",      "Yeovale",    "Zarkovic",
    "Ashcombe",     "Bellringer",   "Crowhurst",  "Dunstable",    "Emberly",    "Foxworth",
    "Gildersleeve", "Hazelrigg",    "Ironside",   "Kettleby"};

// Each entry lines up in theme with the kFarmNames entry at the same index.
constexpr std::string_view kTeamNames[] = {
    "Kestrels",  "Ironbarks", "Tundracats", "Squalls",    "Lanterns",  "Gryphons",  "Harpooners",
    "Foxfires",  "Borealis",  "Stormcrows", "Pinecrests", "Whiteouts", "Coppermen", "Nightjars",
    "Quarrymen", "Embers",    "Falconers",  "Driftwood",  "Moorhawks", "Yetis",     "Valkyries",
    "Hammerers", "Cinders",   "Juggernaut", "Larchmen",   "Riptides",  "Ermines",   "Drakes",
    "Bramblers", "Zephyrs",   "Tinkers",    "Aurochs"};

// Holds as many names as kTeamNames (32), and entry i echoes team name i: Tundracats goes with
// Tundra Kits, and Harpooners with Harpoon Juniors.
constexpr std::string_view kFarmNames[] = {
    "Fledglings",    "Sapling Crew",    "Tundra Kits", "Gust",         "Wick Runners",
    "Griffin Cubs",  "Harpoon Juniors", "Spark Foxes", "North Lights", "Crow Fledges",
    "Cone Pickers",  "Snowblind",       "Copper Kids", "Dusk Chicks",  "Stonecutters",
    "Ashlings",      "Hoodwinks",       "Flotsam",     "Heath Hawks",  "Snow Cubs",
    "Shieldmaidens", "Anvils",          "Sparklers",   "Rollers",      "Larch Juniors",
    "Undertows",     "Stoats",          "Ducklings",   "Thorns",       "Breezes",
    "Tin Cans",      "Calves"};

// Entries may be two words ("Ice Palace"), so an arena name can run to three words.
constexpr std::string_view kArenaKinds[] = {"Arena", "Centre",     "Coliseum",   "Gardens",
                                            "Forum", "Fieldhouse", "Ice Palace", "Dome"};

// A league built from these lists uses at most as many conferences and divisions as each list
// holds: four and twelve.
constexpr std::string_view kConferenceNames[] = {"Aurora", "Meridian", "Highwater", "Lowland"};

constexpr std::string_view kDivisionNames[] = {"Frostline", "Timberland", "Coastal",   "Highland",
                                               "Prairie",   "Harbour",    "Ridgeback", "Fenland",
                                               "Glacier",   "Canyon",     "Delta",     "Summit"};

// The weights add up to 100. DrawBirthplace in PlayerGen.cpp copies them in this order into the
// vector it passes to DrawWeighted, then returns the Code at the index drawn. With these weights,
// "CAN" makes up 42 of every 100 in the weighting and "FRA" makes up 1.
constexpr WeightedCode kBirthplaces[] = {
    {"CAN", 42}, {"USA", 22}, {"SWE", 8}, {"FIN", 6}, {"CZE", 5}, {"RUS", 5}, {"SVK", 3},
    {"GER", 2},  {"SUI", 2},  {"LAT", 1}, {"NOR", 1}, {"DEN", 1}, {"AUT", 1}, {"FRA", 1}};

// Served by InjuryNames(1). Each kInjuriesN below is served by class N, and the injuries grow more
// serious from one list to the next.
constexpr std::string_view kInjuries1[] = {
    "bruised knee", "sore back",     "charley horse",       "cut above the eye", "stiff neck",
    "bruised foot", "sore shoulder", "upper-body soreness", "bruised ribs",      "flu",
    "sore groin",   "jammed finger", "bruised instep",      "lower-body bruise"};
// Class 2 names.
constexpr std::string_view kInjuries2[] = {
    "sprained wrist",  "pulled groin",   "strained hip flexor", "bruised kidney",
    "mild concussion", "sprained thumb", "hamstring strain",    "strained oblique",
    "bone bruise",     "sprained ankle", "strained calf",       "deep thigh bruise"};
// Class 3 names.
constexpr std::string_view kInjuries3[] = {
    "separated shoulder", "high ankle sprain", "cracked rib",   "knee sprain",
    "broken finger",      "strained back",     "broken nose",   "abdominal strain",
    "concussion",         "broken toe",        "sprained elbow"};
// Class 4 names.
constexpr std::string_view kInjuries4[] = {
    "broken wrist",         "broken hand",    "torn groin muscle",   "broken foot",
    "knee ligament sprain", "broken jaw",     "fractured cheekbone", "broken ankle",
    "dislocated shoulder",  "fractured thumb"};
// Class 5 names.
constexpr std::string_view kInjuries5[] = {
    "broken leg",        "torn shoulder cartilage", "fractured vertebra",    "ruptured tendon",
    "broken collarbone", "severe concussion",       "torn abdominal muscle", "dislocated hip",
    "broken kneecap"};
// Class 6 names, the longest here being "post-concussion symptoms" at 24 characters, inside the 30
// allowed.
constexpr std::string_view kInjuries6[] = {
    "torn knee ligament", "post-concussion symptoms", "blood clot",         "ruptured heel tendon",
    "degenerative hip",   "chronic back injury",      "heart irregularity", "shattered kneecap"};

}  // namespace

// Each accessor turns its whole static array into a span, so size() is the array's length. The
// span stays valid for the whole run because the array has static storage.
std::span<const std::string_view> FirstNames() {
    return kFirstNames;
}
std::span<const std::string_view> LastNames() {
    return kLastNames;
}
std::span<const std::string_view> TeamNames() {
    return kTeamNames;
}
std::span<const std::string_view> FarmNames() {
    return kFarmNames;
}
std::span<const std::string_view> ArenaKinds() {
    return kArenaKinds;
}
std::span<const std::string_view> ConferenceNames() {
    return kConferenceNames;
}
std::span<const std::string_view> DivisionNames() {
    return kDivisionNames;
}
// The codes and weights come back together as pairs, so a caller drawing by weight has to keep
// each weight at the same index as its code.
std::span<const WeightedCode> Birthplaces() {
    return kBirthplaces;
}

// Maps class N to kInjuriesN, for N from 1 to 6.
std::span<const std::string_view> InjuryNames(int injuryClass) {
    switch (injuryClass) {
        case 1:
            return kInjuries1;
        case 2:
            return kInjuries2;
        case 3:
            return kInjuries3;
        case 4:
            return kInjuries4;
        case 5:
            return kInjuries5;
        case 6:
            return kInjuries6;
        // Any other class, such as 0 or 7, gets an empty span whose size() is 0.
        default:
            return {};
    }
}

}  // namespace tvk::datagen
