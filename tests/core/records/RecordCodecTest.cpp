// The field-table codec and fixed-length record files.
#include <gtest/gtest.h>

#include "core/records/RecordCodec.h"
#include "core/records/RecordFile.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

// A three-byte record with a byte at 0 and a 16-bit integer at 1. It is used below both nested
// inside Sample and as the record type of a file.
struct Inner {
    static constexpr std::size_t kLength = 3;
    std::uint8_t A = 0;
    std::int16_t B = 0;
    // The field list is a constexpr template over the io object and the record, so the same list
    // can be walked by the codec and, through LayoutIsExact, at compile time.
    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Byte(0, r.A);
        io.Int16(1, r.B);
    }
};

// Uses each field kind once: text at 0 to 3, int16 at 4 to 5, int32 at 6 to 9, float at 10 to 13,
// Bool16 at 14 to 15, reserved bytes at 16 to 18, a grid at 19 to 24 and a nested record at 25 to
// 27. Together they tile all 28 bytes.
struct Sample {
    static constexpr std::size_t kLength = 28;
    // ZeroText leaves the name unassigned, so it encodes as zero bytes until something is stored
    // in it.
    std::string Name = ZeroText(4);
    std::int16_t Small = 0;
    std::int32_t Big = 0;
    float Real = 0;
    Bool16 Flag = 0;
    std::array<std::uint8_t, 3> Spare{};
    std::array<std::array<std::uint8_t, 3>, 2> Grid{};  // Grid[u][p] at 23 + u + 2p
    Inner Nested;
    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Text(0, 4, r.Name);
        io.Int16(4, r.Small);
        io.Int32(6, r.Big);
        io.Single(10, r.Real);
        io.Bool16(14, r.Flag);
        io.Reserved(16, r.Spare);
        for (std::size_t u = 0; u < 2; ++u)
            for (std::size_t p = 0; p < 3; ++p) io.Byte(19 + u + 2 * p, r.Grid[u][p]);
        io.Record(25, r.Nested);
    }
};
// Holds because Sample's fields cover bytes 0 to 27 with no overlap.
static_assert(LayoutIsExact<Sample>());

struct Overlapping {
    static constexpr std::size_t kLength = 3;
    std::int16_t A = 0, B = 0;
    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Int16(0, r.A);
        io.Int16(1, r.B);
    }
};
// Fails because A covers bytes 0 to 1 and B covers bytes 1 to 2, so both claim byte 1.
static_assert(!LayoutIsExact<Overlapping>());

TEST(RecordCodec, DecodesEveryKindLittleEndianAndRoundTrips) {
    // Read little-endian: FE FF gives -2. 01 02 03 04 gives 0x04030201. 00 00 80 3F is the float
    // 1.0. FF FF is the true flag. 42 followed by 34 12 fills Nested.
    std::vector<std::uint8_t> bytes = {'A', 'b', ' ',  0,    0xFE, 0xFF, 0x01, 0x02, 0x03, 0x04,
                                       0,   0,   0x80, 0x3F, 0xFF, 0xFF, 7,    8,    9,    1,
                                       2,   3,   4,    5,    6,    42,   0x34, 0x12};
    ASSERT_EQ(bytes.size(), Sample::kLength);
    Sample s = Decode<Sample>(bytes);
    // Text decodes exactly as stored: the trailing blank and the NUL are kept, not trimmed.
    EXPECT_EQ(s.Name, std::string("Ab \0", 4));
    EXPECT_EQ(s.Small, -2);
    EXPECT_EQ(s.Big, 0x04030201);
    EXPECT_EQ(s.Real, 1.0f);
    EXPECT_EQ(s.Flag, kTrue16);
    EXPECT_EQ(s.Spare, (std::array<std::uint8_t, 3>{7, 8, 9}));
    // First index fastest: Grid[0][0], Grid[1][0], Grid[0][1], ...
    EXPECT_EQ(s.Grid[0][0], 1);
    EXPECT_EQ(s.Grid[1][0], 2);
    EXPECT_EQ(s.Grid[0][1], 3);
    EXPECT_EQ(s.Grid[1][2], 6);
    EXPECT_EQ(s.Nested.A, 42);
    EXPECT_EQ(s.Nested.B, 0x1234);
    EXPECT_EQ(Encode(s), bytes);
}

TEST(RecordCodec, AssignedTextIsBlankPaddedAndCut) {
    Sample s;
    EXPECT_EQ(Encode(s)[0], 0);  // never assigned: zero bytes
    s.Name = "X";
    auto bytes = Encode(s);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "X   ");
    s.Name = "Longer";
    bytes = Encode(s);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "Long");
}

// Record numbers start at 1, so record k occupies bytes 3(k − 1) to 3k − 1.
TEST(RecordFile, ReadsZerosPastTheEndAndExtendsOnWrite) {
    testing::TempDir dir;
    RecordFile file(dir / "x.rec", Inner::kLength);
    EXPECT_EQ(file.RecordCount(), 0u);
    Inner rec;
    rec.A = 5;
    rec.B = -1;
    // Writing record 3 to a missing file creates it and fills records 1 and 2 with zeros. That
    // gives 9 bytes, with 05 FF FF at 6 to 8.
    ASSERT_TRUE(file.Write(3, rec));
    EXPECT_EQ(file.RecordCount(), 3u);
    EXPECT_EQ(testing::ReadFileBytes(dir / "x.rec"), std::string("\0\0\0\0\0\0\x05\xFF\xFF", 9));
    EXPECT_EQ(file.Read<Inner>(3).B, -1);
    // A record past the end reads as all zeros rather than failing.
    EXPECT_EQ(file.Read<Inner>(9).A, 0);
    // Ten bytes are three whole records plus one byte, so the file ends inside a partial record.
    testing::WriteFileBytes(dir / "x.rec", std::string(10, 'a'));
    EXPECT_TRUE(file.EndsInsidePartialRecord());
    std::vector<Inner> many;
    // Record 3 is three 'a' bytes. Record 4 has only byte 9, so its A is 'a' and its B reads as
    // zero.
    file.ReadMany(3, 2, many);
    EXPECT_EQ(many[0].A, 'a');
    EXPECT_EQ(many[1].B, 0);  // cut short: the missing bytes read as zero
}

// Writing no records writes no bytes: an existing file keeps its bytes, a missing one is made
// empty (a schedule of no games is an empty file).
TEST(RecordFile, AnEmptyWriteWritesNothing) {
    testing::TempDir dir;
    testing::WriteFileBytes(dir / "x.rec", "abc");
    for (const char* name : {"x.rec", "missing.rec"}) {
        RecordFile file(dir / name, Inner::kLength);
        // Both the existing file and the missing one take an empty WriteMany and an empty
        // WriteBytes, and both calls report success.
        EXPECT_TRUE(file.WriteMany<Inner>(1, {}));
        EXPECT_TRUE(file.WriteBytes(1, {}));
    }
    EXPECT_EQ(testing::ReadFileBytes(dir / "x.rec"), "abc");
    EXPECT_EQ(testing::ReadFileBytes(dir / "missing.rec"), "");
}

}  // namespace
}  // namespace tvk::core
