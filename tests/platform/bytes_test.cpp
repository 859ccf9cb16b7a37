/*
 * Checks the byte order of reads, little-endian unless told otherwise, and that failures last.
 */
#include "platform/bytes.h"

#include "support/program_test.h"

TEST(ByteReader, ReadsEitherByteOrder) {
    EXPECT_EQ(ByteReader("\x01\x02").Read<std::uint16_t>(), 0x0201);
    EXPECT_EQ(ByteReader("\x01\x02", std::endian::big).Read<std::uint16_t>(), 0x0102);
}

TEST(ByteReader, StaysFailedAfterLeavingItsInput) {
    ByteReader reader("abc");
    EXPECT_EQ(reader.Read<std::uint32_t>(), 0U);
    reader.Seek(0);
    EXPECT_EQ(reader.Read<std::uint8_t>(), 0);
    EXPECT_FALSE(reader.Ok());

    EXPECT_FALSE(ByteReader("abc").ReadBlock(-1).Ok());
    // 2^62 times 4 is 2^64, which wraps to zero in 64 bits, so testing the bare product would
    // accept it.
    EXPECT_FALSE(ByteReader("abc").Holds(qint64{1} << 62, 4));

    ByteReader unterminated("abc");
    unterminated.ReadTerminated();
    EXPECT_FALSE(unterminated.Ok());
}
