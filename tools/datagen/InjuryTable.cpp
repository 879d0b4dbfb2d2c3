// The injury table.
#include "InjuryTable.h"

#include "Draw.h"
#include "NameLists.h"

namespace tvk::datagen {

// Builds classes 1 to 6 in turn, each class's names in list order. Every name is cut or padded to
// 30 characters.
std::vector<core::InjuryTypeRec> MakeInjuryTypes() {
    std::vector<core::InjuryTypeRec> types;
    for (int injuryClass = 1; injuryClass <= 6; ++injuryClass) {
        for (std::string_view name : InjuryNames(injuryClass)) {
            core::InjuryTypeRec rec;
            rec.Name = Fit(name, 30);
            rec.Class = static_cast<std::uint8_t>(injuryClass);
            types.push_back(rec);
        }
    }
    return types;
}

}  // namespace tvk::datagen
