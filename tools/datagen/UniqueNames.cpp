// Unique made-up names.
#include "UniqueNames.h"

#include "Draw.h"
#include "NameLists.h"

namespace tvk::datagen {

namespace {

std::string Trimmed(const std::string& name) {
    std::size_t end = name.find_last_not_of(std::string(" \0", 2));
    return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

}  // namespace

void UniqueNames::Reserve(const std::string& name) {
    taken_.insert(Trimmed(name));
}

bool UniqueNames::Taken(const std::string& name) const {
    return taken_.count(Trimmed(name)) > 0;
}

std::string UniqueNames::Next(platform::Random& rng) {
    // The lists hold far more combinations than any data file needs, so this ends quickly.
    for (;;) {
        std::string name = std::string(DrawFrom(rng, FirstNames())) + " " +
                           std::string(DrawFrom(rng, LastNames()));
        if (name.size() > maxLength_ || Taken(name)) continue;
        taken_.insert(name);
        return name;
    }
}

}  // namespace tvk::datagen
