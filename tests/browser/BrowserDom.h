// Reading pages as a reader's browser does: headless Chromium (Debian's chromium package) loads
// every page from file:// into a frame of one checking page, whose script reports each page's
// title, resolved links, anchor names, the attribute names its elements carry, replacement
// characters (U+FFFD), the elements that texts planted in the league could have made, and how
// often the page shows each of those texts, in its own document, which the browser prints with
// --dump-dom.
#pragma once

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace tvk::web::testing {

struct BrowserPage {
    std::filesystem::path file;
    bool read = false;  // the checking page could read the frame's document
    std::string title;
    int replacements = 0;  // U+FFFD characters in the document
    struct Link {
        std::string written;   // the HREF attribute as the page has it
        std::string resolved;  // the URL the browser made of it
    };
    std::vector<Link> links;
    std::vector<std::string> anchors;     // every NAME of an A element
    std::vector<std::string> attributes;  // the name of each attribute an element has, once
    // SCRIPT elements, and B elements reading "x" or "X": what the planted texts would make if
    // a page wrote them as markup (no page writes either of its own).
    int plantedElements = 0;
    std::vector<int> shown;  // per planted text: how often the page's text shows it
};

struct BrowserReport {
    std::vector<BrowserPage> pages;
    std::string error;  // why the browser gave no report; empty when it did
};

// The chromium program on the PATH, or nullopt.
inline std::optional<std::filesystem::path> FindChromium() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path == nullptr ? "" : path);
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        for (const char* name : {"chromium", "chromium-browser"}) {
            const std::filesystem::path candidate = std::filesystem::path(dir) / name;
            if (!dir.empty() && std::filesystem::exists(candidate)) return candidate;
        }
    return std::nullopt;
}

// A file path as a file:// URL: every byte but letters, digits and "-._~/" percent-encoded.
inline std::string FileUrl(const std::filesystem::path& file) {
    static const char* kHex = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : file.string()) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || std::string_view("-._~/").find(c) != std::string_view::npos) {
            url += c;
        } else {
            url += '%';
            url += kHex[u >> 4];
            url += kHex[u & 15];
        }
    }
    return url;
}

// Decodes %XX sequences (a malformed one is kept as it is).
inline std::string UrlDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() &&
            std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The text of a serialized element's content, its character references resolved.
inline std::string Unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        static const std::pair<const char*, const char*> kRefs[] = {
            {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", "\xC2\xA0"}};
        bool done = false;
        for (const auto& [ref, text2] : kRefs)
            if (text.compare(i, std::string(ref).size(), ref) == 0) {
                out += text2;
                i += std::string(ref).size() - 1;
                done = true;
                break;
            }
        if (!done) out += '&';
    }
    return out;
}

// The planted texts as a script's array of string literals; "<" written as \u003c so that no
// text can end the script.
inline std::string ScriptStrings(const std::vector<std::string>& texts) {
    static const char* kHex = "0123456789abcdef";
    std::string out = "[";
    for (const std::string& text : texts) {
        out += out.size() > 1 ? ",'" : "'";
        for (const char c : text) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '\'' || c == '\\' || c == '<' || u < 0x20 || u >= 0x7F) {
                out += "\\u00";
                out += kHex[u >> 4];
                out += kHex[u & 15];
            } else {
                out += c;
            }
        }
        out += "'";
    }
    return out + "]";
}

inline const char* kCheckingScript = R"(
window.addEventListener('load', function () {
  var out = [];
  var frames = document.getElementsByTagName('iframe');
  for (var i = 0; i < frames.length; ++i) {
    out.push('PAGE\t' + i);
    var doc = frames[i].contentDocument;
    if (!doc || !doc.documentElement) continue;
    out.push('READ\t1');
    out.push('TITLE\t' + doc.title);
    out.push('FFFD\t' + (doc.documentElement.outerHTML.split('\uFFFD').length - 1));
    var as = doc.getElementsByTagName('a');
    for (var k = 0; k < as.length; ++k) {
      if (as[k].hasAttribute('href'))
        out.push('LINK\t' + encodeURIComponent(as[k].getAttribute('href')) + '\t' + as[k].href);
      if (as[k].hasAttribute('name')) out.push('NAME\t' + as[k].getAttribute('name'));
    }
    var seen = {};
    var all = doc.getElementsByTagName('*');
    for (var k = 0; k < all.length; ++k)
      for (var m = 0; m < all[k].attributes.length; ++m) seen[all[k].attributes[m].name] = 1;
    for (var name in seen) out.push('ATTR\t' + name);
    var made = doc.getElementsByTagName('script').length;
    var bs = doc.getElementsByTagName('b');
    for (var k = 0; k < bs.length; ++k)
      if (bs[k].textContent === 'x' || bs[k].textContent === 'X') ++made;
    out.push('MADE\t' + made);
    var text = doc.body ? doc.body.textContent : '';
    for (var k = 0; k < PLANTED.length; ++k) out.push('SHOWN\t' + (text.split(PLANTED[k]).length - 1));
  }
  out.push('END');
  document.getElementById('report').textContent = out.join('\n');
});
)";

// Loads `pages` in one run of the browser at `chromium`, using `work` for its own files; counts
// on each page how often its text shows each of `planted` (texts of ASCII characters).
inline BrowserReport ReadInBrowser(const std::filesystem::path& chromium,
                                   const std::vector<std::filesystem::path>& pages,
                                   const std::filesystem::path& work,
                                   const std::vector<std::string>& planted = {}) {
    BrowserReport report;
    // The checking page declares no encoding, so the frames are read with the browser's own
    // default, as a reader opening a page would read it.
    const std::filesystem::path checking = work / "check.html";
    {
        std::ofstream html(checking, std::ios::binary);
        html << "<!DOCTYPE html><html><head><title>check</title></head><body>\n"
             << "<pre id=\"report\"></pre>\n";
        for (const std::filesystem::path& page : pages)
            html << "<iframe src=\"" << FileUrl(page) << "\"></iframe>\n";
        html << "<script>var PLANTED = " << ScriptStrings(planted) << ";" << kCheckingScript
             << "</script></body></html>\n";
    }
    const std::filesystem::path dom = work / "dom.html";
    const std::filesystem::path log = work / "chromium.log";
    const std::string command =
        "timeout 300 '" + chromium.string() +
        "' --headless --no-sandbox --disable-gpu --disable-quic --no-first-run"
        " --disable-background-networking --disable-component-update --disable-sync"
        " --allow-file-access-from-files --user-data-dir='" +
        (work / "profile").string() + "' --dump-dom '" + FileUrl(checking) + "' > '" +
        dom.string() + "' 2> '" + log.string() + "'";
    const int status = std::system(command.c_str());
    const std::string text = tvk::testing::ReadFileBytes(dom);
    const std::string open = "<pre id=\"report\">";
    const std::size_t from = text.find(open);
    const std::size_t to = text.find("</pre>", from);
    if (status != 0 || from == std::string::npos || to == std::string::npos) {
        report.error = "the browser gave no report (status " + std::to_string(status) +
                       "): " + tvk::testing::ReadFileBytes(log).substr(0, 2000);
        return report;
    }
    std::stringstream lines(Unescaped(text.substr(from + open.size(), to - from - open.size())));
    std::string line;
    bool ended = false;
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        const std::string key = line.substr(0, tab);
        const std::string value = tab == std::string::npos ? "" : line.substr(tab + 1);
        if (key == "PAGE") {
            BrowserPage page;
            page.file = pages.at(static_cast<std::size_t>(std::stoul(value)));
            report.pages.push_back(page);
        } else if (key == "END") {
            ended = true;
        } else if (!report.pages.empty()) {
            BrowserPage& page = report.pages.back();
            if (key == "READ") page.read = true;
            if (key == "TITLE") page.title = value;
            if (key == "FFFD") page.replacements = std::stoi(value);
            if (key == "LINK") {
                const std::size_t second = value.find('\t');
                page.links.push_back({UrlDecoded(value.substr(0, second)),
                                      second == std::string::npos ? "" : value.substr(second + 1)});
            }
            if (key == "NAME") page.anchors.push_back(value);
            if (key == "ATTR") page.attributes.push_back(value);
            if (key == "MADE") page.plantedElements = std::stoi(value);
            if (key == "SHOWN") page.shown.push_back(std::stoi(value));
        }
    }
    if (!ended) report.error = "the browser's report is cut short";
    return report;
}

}  // namespace tvk::web::testing
