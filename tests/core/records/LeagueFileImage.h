// Hand-made byte images of league-file records for the layout tests.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/RecordCodec.h"

namespace tvk::testing {

// A record's bytes, first filled with a pattern that gives every byte a non-zero value of its
// own (so a byte the codec dropped or moved shows), then set field by field at hand-written
// offsets.
class LeagueFileImage {
public:
    explicit LeagueFileImage(std::size_t length) : bytes_(length) {
        for (std::size_t i = 0; i < length; ++i)
            bytes_[i] = static_cast<std::uint8_t>(1 + (i * 37 + i / 251) % 255);
    }

    LeagueFileImage& U8(std::size_t off, std::uint8_t v) {
        bytes_.at(off) = v;
        return *this;
    }
    LeagueFileImage& I16(std::size_t off, std::int16_t v) { return Le(off, 2, std::uint16_t(v)); }
    LeagueFileImage& I32(std::size_t off, std::int32_t v) { return Le(off, 4, std::uint32_t(v)); }
    LeagueFileImage& F64(std::size_t off, double v) {
        return Le(off, 8, std::bit_cast<std::uint64_t>(v));
    }
    LeagueFileImage& Text(std::size_t off, std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            U8(off + i, static_cast<std::uint8_t>(text[i]));
        return *this;
    }

    std::uint8_t At(std::size_t off) const { return bytes_.at(off); }
    std::string TextAt(std::size_t off, std::size_t n) const {
        return std::string(bytes_.begin() + off, bytes_.begin() + off + n);
    }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    LeagueFileImage& Le(std::size_t off, std::size_t n, std::uint64_t u) {
        for (std::size_t i = 0; i < n; ++i) U8(off + i, static_cast<std::uint8_t>(u >> (8 * i)));
        return *this;
    }
    std::vector<std::uint8_t> bytes_;
};

// Decodes the image as Rec and checks that encoding it again gives back every byte.
template <class Rec>
Rec DecodeKeepingEveryByte(const LeagueFileImage& image) {
    EXPECT_EQ(image.Bytes().size(), Rec::kLength);
    Rec rec = core::Decode<Rec>(image.Bytes());
    EXPECT_EQ(core::Encode(rec), image.Bytes()) << "a round trip changed the record's bytes";
    return rec;
}

}  // namespace tvk::testing
