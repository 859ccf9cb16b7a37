/*
 * Pins the first five numbers that NextRandom gives in a fresh run.
 */
#include "platform/random.h"

#include "support/program_test.h"

using Random = ProgramTest;

TEST_F(Random, StartsEveryRunWithTheSameSequence) {
    for (const int expected : {41, 18467, 6334, 26500, 19169}) EXPECT_EQ(NextRandom(), expected);
}
