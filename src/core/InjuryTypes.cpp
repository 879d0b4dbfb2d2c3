// Reading inj.dtf through the run's read-once cache.
#include "core/InjuryTypes.h"

#include <span>
#include <string>

#include "core/FileHelpers.h"

namespace tvk::core {

std::optional<std::vector<InjuryTypeRec>> ReadInjuryTypes(const LeagueState& state) {
    const auto path = state.AppDir / "inj.dtf";
    std::optional<std::string> bytes = state.OpenFiles.ReadOnce(path);
    if (!bytes) {
        if (!FileExists(path)) return std::nullopt;
        bytes.emplace();  // a file that cannot be read holds no type
    }
    constexpr std::size_t kLength = InjuryTypeRec::kLength;
    const std::span<const std::uint8_t> all(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                            bytes->size() / kLength * kLength);
    std::vector<InjuryTypeRec> types(all.size() / kLength);
    for (std::size_t i = 0; i < types.size(); ++i)
        DecodeInto(all.subspan(i * kLength, kLength), types[i]);
    return types;
}

}  // namespace tvk::core
