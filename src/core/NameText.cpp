// Turning fixed-length text fields into the text they hold, and a name's last word.
#include "core/NameText.h"

#include <algorithm>
#include <cctype>

namespace tvk::core {
namespace {

// Upper case in the single-byte code page the league files use (Windows-1252).
char UpperCase1252(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 0x20);
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);
    switch (u) {
        case 0x9A:
            return static_cast<char>(0x8A);  // s caron
        case 0x9C:
            return static_cast<char>(0x8C);  // oe
        case 0x9E:
            return static_cast<char>(0x8E);  // z caron
        case 0xFF:
            return static_cast<char>(0x9F);  // y diaeresis
        default:
            return c;
    }
}

}  // namespace

std::string Condense(const std::string& Word) {
    std::string s = Word.substr(0, Word.find('\0'));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string TrimmedName(const std::string& Word) {
    std::string s = Condense(Word);
    s.erase(0, std::min(s.size(), s.find_first_not_of(' ')));
    return s;
}

std::string ExtractLast(const std::string& Word) {
    const std::string s = Condense(Word);
    if (s.find(' ') == std::string::npos) return {};
    std::string last = s.substr(s.find_last_of(". ") + 1);
    std::transform(last.begin(), last.end(), last.begin(), UpperCase1252);
    return last;
}

bool ListsBefore(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

}  // namespace tvk::core
