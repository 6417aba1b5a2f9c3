// The generator before any seeding: it starts as if seeded with 1.
#include <gtest/gtest.h>

#include "pick.hpp"

TEST(Unseeded, FirstDrawIsThatOfSeedOne) {
    EXPECT_EQ(proverb::rand(), 346);
    proverb::srand(1);
    EXPECT_EQ(proverb::rand(), 346);
}
