// Draws "First Last" names from the made-up lists, never the same name twice.
#pragma once

#include <set>
#include <string>

#include "platform/Random.h"

namespace tvk::datagen {

class UniqueNames {
public:
    // `maxLength`: the width of the field the names go into; longer names are not drawn.
    explicit UniqueNames(std::size_t maxLength = 22) : maxLength_(maxLength) {}

    // Marks a name as taken (blanks at its end are ignored).
    void Reserve(const std::string& name);
    bool Taken(const std::string& name) const;
    // A new name, not taken before; it is taken from now on.
    std::string Next(platform::Random& rng);

private:
    std::size_t maxLength_;
    std::set<std::string> taken_;
};

}  // namespace tvk::datagen
