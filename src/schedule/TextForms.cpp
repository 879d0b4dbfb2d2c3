// Capital letters of Windows-1252 text.
#include "schedule/TextForms.h"

namespace tvk::schedule {

std::string UpperCase(std::string text) {
    for (char& ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))  // not the ÷ sign
            c = static_cast<unsigned char>(c - 32);
        else if (c == 0x9A || c == 0x9C || c == 0x9E)  // š œ ž
            c = static_cast<unsigned char>(c - 16);
        else if (c == 0xFF)  // ÿ
            c = 0x9F;
        ch = static_cast<char>(c);
    }
    return text;
}

}  // namespace tvk::schedule
