#include "scene/dib.h"

#include <functional>

#include "platform/memory.h"
#include "support/memory_left.h"
#include "support/program_test.h"

TEST(Dib, PadsRowsToFourBytes) {
    CDIB image;
    ASSERT_TRUE(image.Create24(1, 1));
    EXPECT_EQ(image.Stride(), 4);
    ASSERT_TRUE(image.Create8Grey(5, 2));
    EXPECT_EQ(image.Row(1) - image.Row(0), 8);
}

TEST(Dib, IsLeftEmptyByAnImpossibleSize) {
    for (const QSize size : {QSize(0, 1), QSize(1, -1), QSize(16385, 1), QSize(1, 1 << 30)}) {
        CDIB image;
        ASSERT_TRUE(image.Create24(2, 2));
        EXPECT_FALSE(image.CreateFrameBuffer(size.width(), size.height()));
        EXPECT_TRUE(image.IsEmpty());
        EXPECT_EQ(image.width(), 0);
    }
}

TEST(Dib, IsMadeOnlyWhenItLeavesTheReserveOfTheMemoryLeft) {
    // Rows of 101 texels: 303 bytes at 24 bits padded to 304, 101 at 8 bits padded to 104.
    constexpr int kWidth = 101;
    constexpr int kHeight = 50;
    constexpr std::int64_t kColourBytes = 304 * kHeight;
    const CDIB original = [] {
        CDIB image;
        EXPECT_TRUE(image.Create24(kWidth, kHeight));
        return image;
    }();
    const struct {
        const char* what;
        std::int64_t bytes;
        std::function<bool(CDIB&)> create;
    } cases[] = {
        {"a colour image", kColourBytes, [](CDIB& image) { return image.Create24(kWidth, kHeight); }},
        {"a grey image", 104 * kHeight, [](CDIB& image) { return image.Create8Grey(kWidth, kHeight); }},
        // Its depths, 2 bytes a texel, come after its texels and take less.
        {"a frame buffer", kColourBytes, [](CDIB& image) { return image.CreateFrameBuffer(kWidth, kHeight); }},
        {"a copy", kColourBytes, [&](CDIB& image) { return image.CreateCopyOf(original); }},
    };
    for (const auto& [what, bytes, create] : cases) {
        SCOPED_TRACE(what);
        CDIB image;
        ASSERT_TRUE(image.Create24(2, 2));
        {
            const MemoryLeft left(kMemoryReserve + bytes - 1);
            EXPECT_FALSE(create(image));
            EXPECT_TRUE(image.IsEmpty());
            EXPECT_EQ(image.width(), 0);
        }
        const MemoryLeft left(kMemoryReserve + bytes);
        EXPECT_TRUE(create(image));
        EXPECT_EQ(image.ByteCount(), bytes);
    }
}

// However it is made, a copy is checked: assigned inside TryAllocate it fails as an allocation does, and leaves the
// image that it was to replace as it was.
TEST(Dib, ACopyIsMadeOnlyWhenItLeavesTheReserve) {
    CDIB original;
    ASSERT_TRUE(original.CreateFrameBuffer(101, 50));
    constexpr std::int64_t kBytes = (304 + 2 * 101) * 50;
    CDIB image;
    ASSERT_TRUE(image.Create8Grey(2, 2));
    {
        const MemoryLeft left(kMemoryReserve + kBytes - 1);
        EXPECT_THROW(CDIB{original}, std::bad_alloc);
        EXPECT_FALSE(TryAllocate([&] { image = original; }));
        EXPECT_EQ(image.Bounds(), QRect(0, 0, 2, 2));
    }
    {
        const MemoryLeft left(kMemoryReserve + kBytes);
        EXPECT_TRUE(TryAllocate([&] { image = original; }));
        EXPECT_TRUE(image == original);
    }
    // An empty image takes nothing.
    const MemoryLeft none(0);
    const CDIB empty;
    EXPECT_TRUE(TryAllocate([&] { image = empty; }));
    EXPECT_TRUE(image.IsEmpty());
}
