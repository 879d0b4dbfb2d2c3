// One injury type of the read-only injury-type file inj.dtf: a 31-byte record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records/RecordCodec.h"

namespace tvk::core {

struct InjuryTypeRec {
    static constexpr std::size_t kLength = 31;
    // What the file may hold: at most this many records, and this many of one class.
    static constexpr std::size_t kMaxRecords = 253;
    static constexpr std::size_t kMaxPerClass = 101;

    std::string Name = ZeroText(30);  // blank-padded
    std::uint8_t Class = 0;           // injury class 1 to 6

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Text(0, 30, r.Name);
        io.Byte(30, r.Class);
    }
};
static_assert(LayoutIsExact<InjuryTypeRec>());

}  // namespace tvk::core
