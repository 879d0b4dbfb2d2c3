// The injury table of the program folder: named injury types for every injury class 1 to 6.
#pragma once

#include <vector>

#include "core/records/InjuryTypeRec.h"

namespace tvk::datagen {

// Every class's names from our list, class 1 first; at most 101 of one class, 253 in all.
std::vector<core::InjuryTypeRec> MakeInjuryTypes();

}  // namespace tvk::datagen
