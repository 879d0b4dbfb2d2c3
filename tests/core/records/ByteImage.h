// Test helpers for record layouts: a patterned byte image and raw little-endian reads from it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace tvk::testing {

// n bytes from a fixed linear congruential sequence, so neighbouring offsets hold unrelated values.
inline std::vector<std::uint8_t> PatternImage(std::size_t n, std::uint32_t seed = 12345) {
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(seed >> 16);
    }
    return bytes;
}

// The unsigned little-endian value of `width` bytes at `off`.
inline std::uint64_t RawAt(const std::vector<std::uint8_t>& bytes, std::size_t off, int width) {
    std::uint64_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = (v << 8) | bytes[off + static_cast<std::size_t>(i)];
    return v;
}

// A field's value as the same unsigned bit pattern RawAt yields.
template <class T>
std::uint64_t Raw(T v) {
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<std::uint32_t>(v);
    else
        return static_cast<std::make_unsigned_t<T>>(v);
}

inline std::string TextAt(const std::vector<std::uint8_t>& bytes, std::size_t off, std::size_t n) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(off),
                       bytes.begin() + static_cast<std::ptrdiff_t>(off + n));
}

// One row of a layout table: a numeric field's offset, width in bytes and how to read it.
template <class Rec>
struct NumberField {
    const char* name;
    std::size_t offset;
    int width;
    std::function<std::uint64_t(const Rec&)> get;
};

// One text field's offset, length and member.
template <class Rec>
struct TextField {
    const char* name;
    std::size_t offset;
    std::size_t length;
    std::function<const std::string&(const Rec&)> get;
};

}  // namespace tvk::testing
