// Text helpers of the engine's lines.
#include "sim/EngineText.h"

namespace tvk::sim {

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7))
            c = static_cast<char>(u - 0x20);
        else if (u == 0x9A || u == 0x9C || u == 0x9E)  // s caron, oe, z caron
            c = static_cast<char>(u - 0x10);
        else if (u == 0xFF)  // y diaeresis
            c = static_cast<char>(0x9F);
    }
    return out;
}

}  // namespace tvk::sim
