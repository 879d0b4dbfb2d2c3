// The house rules of the source tree, read from the files themselves: no #include from a lower
// subsystem to a higher one, Qt only in windows, the programs and their tests, and no include
// cycle between files or between libraries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/TempDir.h"

#ifndef TVK_SOURCE_DIR
#error "TVK_SOURCE_DIR must name the source tree"
#endif

namespace tvk::house {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = TVK_SOURCE_DIR;

// The libraries each logic library may include besides itself, as the architecture orders them:
// platform <- core <- team <- sim <- season <- personnel, web; schedule on core, under season.
const std::map<std::string, std::set<std::string>> kBelow = {
    {"platform", {}},
    {"core", {"platform"}},
    {"team", {"core", "platform"}},
    {"sim", {"team", "core", "platform"}},
    {"schedule", {"core", "platform"}},
    {"season", {"sim", "schedule", "team", "core", "platform"}},
    {"personnel", {"season", "sim", "schedule", "team", "core", "platform"}},
    {"web", {"season", "sim", "schedule", "team", "core", "platform"}},
};

// Where a file sits: a library's logic (src/<lib>), its windows (src/<lib>/ui), the programs
// (app), the data tool (tools), or the tests and benchmarks (tests, bench; windows' tests in a
// ui folder).
struct Place {
    enum Kind { Logic, Windows, App, Tool, Test, Other } kind = Other;
    std::string library;  // Logic and Windows only
    bool testOfWindows = false;
};

Place PlaceOf(const fs::path& relative) {
    std::vector<std::string> parts;
    for (const fs::path& part : relative) parts.push_back(part.string());
    Place place;
    if (parts.size() >= 3 && parts[0] == "src") {
        place.library = parts[1];
        place.kind = parts.size() >= 4 && parts[2] == "ui" ? Place::Windows : Place::Logic;
    } else if (!parts.empty() && parts[0] == "app") {
        place.kind = Place::App;
    } else if (!parts.empty() && parts[0] == "tools") {
        place.kind = Place::Tool;
    } else if (!parts.empty() && (parts[0] == "tests" || parts[0] == "bench")) {
        place.kind = Place::Test;
        // The windows' tests sit in ui folders; the programs' own tests in tests/app.
        place.testOfWindows = std::find(parts.begin(), parts.end() - 1, "ui") != parts.end() - 1 ||
                              (parts.size() >= 3 && parts[0] == "tests" && parts[1] == "app");
    }
    return place;
}

struct Include {
    std::string text;  // as written between the quotes or angle brackets
    bool angled = false;
    int line = 0;
};

std::vector<Include> IncludesOf(const fs::path& file) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (std::regex_search(line, m, kInclude)) includes.push_back({m[2], m[1] == "<", n});
    }
    return includes;
}

bool IsQtHeader(const std::string& header) {
    static const std::regex kQt(R"(^Qt[A-Za-z]*(/|$)|^Q[A-Z][A-Za-z]*$)");
    return std::regex_search(header, kQt);
}

// The source files of the tree under the given top folders, relative to the root.
std::vector<fs::path> SourceFiles(const fs::path& root, const std::vector<std::string>& tops) {
    std::vector<fs::path> files;
    for (const std::string& top : tops) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(fs::relative(entry.path(), root));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A quoted include as a file of the tree: beside the including file, else in one of the include
// folders of the build; nothing for a header from outside.
std::optional<fs::path> Resolve(const fs::path& root, const fs::path& from, const Include& inc) {
    if (inc.angled) return std::nullopt;
    for (const fs::path& base : {from.parent_path(), fs::path("src"), fs::path("tests"),
                                 fs::path("tools/datagen"), fs::path("app")}) {
        const fs::path candidate = (base / inc.text).lexically_normal();
        if (fs::is_regular_file(root / candidate)) return candidate;
    }
    return std::nullopt;
}

using Graph = std::map<std::string, std::set<std::string>>;

// Each cycle of the graph as the names along it, found by depth-first search.
std::vector<std::string> Cycles(const Graph& graph) {
    std::vector<std::string> cycles;
    std::map<std::string, int> state;  // 1 on the current path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        if (auto it = graph.find(node); it != graph.end()) {
            for (const std::string& next : it->second) {
                if (state[next] == 1) {
                    std::string text;
                    for (auto p = std::find(path.begin(), path.end(), next); p != path.end(); ++p)
                        text += *p + " -> ";
                    cycles.push_back(text + next);
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
        }
        path.pop_back();
        state[node] = 2;
    };
    for (const auto& [node, edges] : graph)
        if (state[node] == 0) visit(node);
    return cycles;
}

// Every breach of the rules in the tree at `root`, one line each.
std::vector<std::string> Breaches(const fs::path& root) {
    std::vector<std::string> breaches;
    Graph files, libraries;
    for (const fs::path& file : SourceFiles(root, {"src", "app", "tools", "tests", "bench"})) {
        const Place from = PlaceOf(file);
        for (const Include& inc : IncludesOf(root / file)) {
            const std::string where = file.string() + ":" + std::to_string(inc.line) + ": ";
            if (inc.angled && IsQtHeader(inc.text) && from.kind != Place::Windows &&
                from.kind != Place::App && !from.testOfWindows)
                breaches.push_back(where + "Qt header <" + inc.text + "> outside the windows");
            const std::optional<fs::path> target = Resolve(root, file, inc);
            if (!target) continue;
            files[file.string()].insert(target->string());
            const Place to = PlaceOf(*target);
            if (to.kind != Place::Logic && to.kind != Place::Windows) continue;
            if (from.kind == Place::Logic || from.kind == Place::Windows) {
                if (to.library != from.library) libraries[from.library].insert(to.library);
                const auto below = kBelow.find(from.library);
                const bool known = below != kBelow.end();
                const bool lower = known && below->second.count(to.library) != 0;
                if (to.library != from.library && !lower)
                    breaches.push_back(where + from.library + " includes the higher or unrelated " +
                                       to.library + " (\"" + inc.text + "\")");
                if (from.kind == Place::Logic && to.kind == Place::Windows)
                    breaches.push_back(where + "a logic library includes a window (\"" + inc.text +
                                       "\")");
            } else if (from.kind == Place::Tool && to.kind == Place::Windows) {
                breaches.push_back(where + "the data tool includes a window (\"" + inc.text +
                                   "\")");
            }
        }
    }
    for (const std::string& cycle : Cycles(files)) breaches.push_back("file cycle: " + cycle);
    for (const std::string& cycle : Cycles(libraries))
        breaches.push_back("library cycle: " + cycle);
    return breaches;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(IncludeRules, TheSourceTreeKeepsThem) {
    ASSERT_TRUE(fs::is_directory(kRoot / "src")) << kRoot;
    const std::vector<std::string> breaches = Breaches(kRoot);
    EXPECT_TRUE(breaches.empty()) << Joined(breaches);
}

// The checker on a small tree of its own: what is allowed passes, and each rule is caught.
TEST(IncludeRules, EachRuleIsCaught) {
    testing::TempDir dir;
    const fs::path& root = dir.Path();
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        testing::WriteFileBytes(root / file, text);
    };
    write("src/platform/P.h", "#pragma once\n");
    write("src/core/A.h", "#include \"platform/P.h\"\n#include <vector>\n");
    write("src/team/T.h", "#include \"core/A.h\"\n");
    write("src/sim/E.h", "#include \"team/T.h\"\n");
    write("src/core/ui/W.cpp", "#include <QWidget>\n#include \"core/A.h\"\n");
    write("src/season/ui/G.cpp", "#include \"core/ui/W.cpp\"\n#include \"sim/E.h\"\n");
    write("app/main.cpp", "#include <QApplication>\n#include \"season/ui/G.cpp\"\n");
    write("tests/core/ui/WTest.cpp", "#include <QTest>\n#include \"core/ui/W.cpp\"\n");
    write("tests/app/MainTest.cpp", "#include <QLabel>\n#include \"app/main.cpp\"\n");
    write("tests/sim/ETest.cpp", "#include \"sim/E.h\"\n#include \"core/A.h\"\n");
    ASSERT_TRUE(Breaches(root).empty()) << Joined(Breaches(root));

    const struct {
        const char* file;
        const char* text;
        const char* breach;
    } cases[] = {
        {"src/core/Up.cpp", "#include \"sim/E.h\"", "core includes the higher or unrelated sim"},
        {"src/schedule/S.cpp", "#include \"team/T.h\"", "schedule includes the higher"},
        {"src/core/Q.cpp", "#include <QString>", "Qt header <QString> outside the windows"},
        {"tests/core/T.cpp", "#include <QtCore/QObject>", "Qt header <QtCore/QObject>"},
        {"tools/datagen/Q.cpp", "#include <QFile>", "Qt header <QFile>"},
        {"src/core/Win.cpp", "#include \"core/ui/W.cpp\"", "a logic library includes a window"},
        {"src/core/ui/Up.cpp", "#include \"season/ui/G.cpp\"", "core includes the higher"},
        {"src/platform/Up.h", "#include \"core/A.h\"", "library cycle: core -> platform -> core"},
        {"src/team/Loop.h", "#include \"T.h\"",
         "file cycle: src/team/T.h -> src/team/Loop.h -> src/team/T.h"},
    };
    for (const auto& c : cases) {
        const std::string before = testing::ReadFileBytes(root / "src/team/T.h");
        write(c.file, std::string(c.text) + "\n");
        if (std::string(c.file) == "src/platform/Up.h")
            write("src/core/A.h", "#include \"platform/Up.h\"\n");
        if (std::string(c.file) == "src/team/Loop.h")
            write("src/team/T.h", "#include \"Loop.h\"\n");
        const std::string found = Joined(Breaches(root));
        EXPECT_NE(found.find(c.breach), std::string::npos) << c.file << "\n" << found;
        fs::remove(root / c.file);
        write("src/core/A.h", "#include \"platform/P.h\"\n#include <vector>\n");
        write("src/team/T.h", before);
        EXPECT_TRUE(Breaches(root).empty()) << c.file << "\n" << Joined(Breaches(root));
    }
}

}  // namespace
}  // namespace tvk::house
