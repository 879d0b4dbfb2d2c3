// The one place that knows how a record's fields sit in its bytes.
//
// Each record type declares its layout once, as a field table written as a template function
//
//     template <class Io, class Self> static constexpr void Fields(Io& io, Self& r) {
//         io.Text(0, 25, r.Name);
//         io.Byte(25, r.NumTeams);
//         io.Reserved(230, r.Reserved230);
//         ...
//     }
//
// with `static constexpr std::size_t kLength` beside it. RecordReader decodes bytes by walking the
// table, RecordWriter encodes by walking the same table, so a field cannot be written one way and
// read another; LayoutCheck walks it at compile time and proves that the fields cover every byte
// of the record exactly once:
//
//     static_assert(tvk::core::LayoutIsExact<TeamRec>());
//
// Byte layout: packed, little-endian, bool16 true = -1 (kept raw as int16), single = IEEE 754
// binary32, double = IEEE 754 binary64, text n = n bytes kept as stored (assigned values are
// written blank-padded and cut to n), reserved n = n bytes carried unchanged.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tvk::core {

// A 16-bit Boolean as stored: -1 true, 0 false. Kept raw in memory because some readers test
// "not zero" and others test exactly -1.
using Bool16 = std::int16_t;
inline constexpr Bool16 kTrue16 = -1;
inline constexpr Bool16 kFalse16 = 0;
constexpr Bool16 ToBool16(bool value) {
    return value ? kTrue16 : kFalse16;
}

// A text field's value when the record was built from nothing: n zero bytes.
constexpr std::string ZeroText(std::size_t n) {
    return std::string(n, '\0');
}

class RecordReader {
public:
    explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    void Byte(std::size_t off, std::uint8_t& v) const { v = bytes_[off]; }
    void Int16(std::size_t off, std::int16_t& v) const {
        v = static_cast<std::int16_t>(bytes_[off] | (bytes_[off + 1] << 8));
    }
    void Bool16(std::size_t off, std::int16_t& v) const { Int16(off, v); }
    void Int32(std::size_t off, std::int32_t& v) const { v = static_cast<std::int32_t>(U32(off)); }
    void Single(std::size_t off, float& v) const { v = std::bit_cast<float>(U32(off)); }
    void Double(std::size_t off, double& v) const {
        v = std::bit_cast<double>(U32(off) | (static_cast<std::uint64_t>(U32(off + 4)) << 32));
    }
    void Text(std::size_t off, std::size_t n, std::string& v) const {
        v.assign(reinterpret_cast<const char*>(bytes_.data() + off), n);
    }
    template <std::size_t N>
    void Reserved(std::size_t off, std::array<std::uint8_t, N>& v) const {
        for (std::size_t i = 0; i < N; ++i) v[i] = bytes_[off + i];
    }
    // A nested record at `off` (its own Fields table, offsets relative to it).
    template <class Rec>
    void Record(std::size_t off, Rec& v) const {
        RecordReader inner(bytes_.subspan(off, Rec::kLength));
        Rec::Fields(inner, v);
    }

private:
    std::uint32_t U32(std::size_t off) const {
        return static_cast<std::uint32_t>(bytes_[off]) |
               (static_cast<std::uint32_t>(bytes_[off + 1]) << 8) |
               (static_cast<std::uint32_t>(bytes_[off + 2]) << 16) |
               (static_cast<std::uint32_t>(bytes_[off + 3]) << 24);
    }
    std::span<const std::uint8_t> bytes_;
};

class RecordWriter {
public:
    explicit RecordWriter(std::span<std::uint8_t> bytes) : bytes_(bytes) {}

    void Byte(std::size_t off, const std::uint8_t& v) const { bytes_[off] = v; }
    void Int16(std::size_t off, const std::int16_t& v) const {
        auto u = static_cast<std::uint16_t>(v);
        bytes_[off] = static_cast<std::uint8_t>(u & 0xFF);
        bytes_[off + 1] = static_cast<std::uint8_t>(u >> 8);
    }
    void Bool16(std::size_t off, const std::int16_t& v) const { Int16(off, v); }
    void Int32(std::size_t off, const std::int32_t& v) const {
        PutU32(off, static_cast<std::uint32_t>(v));
    }
    void Single(std::size_t off, const float& v) const {
        PutU32(off, std::bit_cast<std::uint32_t>(v));
    }
    void Double(std::size_t off, const double& v) const {
        const auto u = std::bit_cast<std::uint64_t>(v);
        PutU32(off, static_cast<std::uint32_t>(u));
        PutU32(off + 4, static_cast<std::uint32_t>(u >> 32));
    }
    // A value shorter than the field is filled up with blanks; a longer one is cut.
    void Text(std::size_t off, std::size_t n, const std::string& v) const {
        const std::size_t kept = std::min(n, v.size());
        std::copy_n(v.data(), kept, bytes_.begin() + static_cast<std::ptrdiff_t>(off));
        std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(off + kept), n - kept,
                    std::uint8_t{' '});
    }
    template <std::size_t N>
    void Reserved(std::size_t off, const std::array<std::uint8_t, N>& v) const {
        for (std::size_t i = 0; i < N; ++i) bytes_[off + i] = v[i];
    }
    template <class Rec>
    void Record(std::size_t off, const Rec& v) const {
        RecordWriter inner(bytes_.subspan(off, Rec::kLength));
        Rec::Fields(inner, v);
    }

private:
    void PutU32(std::size_t off, std::uint32_t u) const {
        for (int i = 0; i < 4; ++i) bytes_[off + i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
    std::span<std::uint8_t> bytes_;
};

// Compile-time walk of a field table: every byte of the record covered exactly once.
class LayoutCheck {
public:
    static constexpr std::size_t kMaxLength = 4096;

    constexpr explicit LayoutCheck(std::size_t length) : length_(length) {}

    constexpr void Byte(std::size_t off, const std::uint8_t&) { Mark(off, 1); }
    constexpr void Int16(std::size_t off, const std::int16_t&) { Mark(off, 2); }
    constexpr void Bool16(std::size_t off, const std::int16_t&) { Mark(off, 2); }
    constexpr void Int32(std::size_t off, const std::int32_t&) { Mark(off, 4); }
    constexpr void Single(std::size_t off, const float&) { Mark(off, 4); }
    constexpr void Double(std::size_t off, const double&) { Mark(off, 8); }
    constexpr void Text(std::size_t off, std::size_t n, const std::string&) { Mark(off, n); }
    template <std::size_t N>
    constexpr void Reserved(std::size_t off, const std::array<std::uint8_t, N>&) {
        Mark(off, N);
    }
    template <class Rec>
    constexpr void Record(std::size_t off, const Rec& v) {
        LayoutCheck inner(Rec::kLength);
        Rec::Fields(inner, v);
        if (!inner.Exact()) ok_ = false;
        Mark(off, Rec::kLength);
    }

    constexpr bool Exact() const {
        if (!ok_ || length_ > kMaxLength) return false;
        for (std::size_t i = 0; i < length_; ++i)
            if (!covered_[i]) return false;
        return true;
    }

private:
    constexpr void Mark(std::size_t off, std::size_t n) {
        for (std::size_t i = off; i < off + n; ++i) {
            if (i >= length_ || i >= kMaxLength || covered_[i]) {
                ok_ = false;
                return;
            }
            covered_[i] = true;
        }
    }
    std::size_t length_;
    bool ok_ = true;
    std::array<bool, kMaxLength> covered_{};
};

template <class Rec>
constexpr bool LayoutIsExact() {
    const Rec rec{};
    LayoutCheck check(Rec::kLength);
    Rec::Fields(check, rec);
    return check.Exact();
}

// Decodes one record from exactly Rec::kLength bytes into `rec`, overwriting every field. For a
// record whose members are all fields this is rec = Decode<Rec>(bytes), without new storage for
// the texts: a record decoded again and again (a roster place, at every game) keeps its own.
template <class Rec>
void DecodeInto(std::span<const std::uint8_t> bytes, Rec& rec) {
    RecordReader reader(bytes.first(Rec::kLength));
    Rec::Fields(reader, rec);
}

// Decodes one record from exactly Rec::kLength bytes.
template <class Rec>
Rec Decode(std::span<const std::uint8_t> bytes) {
    Rec rec{};
    DecodeInto(bytes, rec);
    return rec;
}

// Encodes one record into Rec::kLength bytes.
template <class Rec>
std::vector<std::uint8_t> Encode(const Rec& rec) {
    std::vector<std::uint8_t> bytes(Rec::kLength, 0);
    RecordWriter writer(bytes);
    Rec::Fields(writer, rec);
    return bytes;
}

}  // namespace tvk::core
