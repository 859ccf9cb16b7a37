#include "scene/dib.h"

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
