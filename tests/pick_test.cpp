// The pick: worked values, clock handling, and how the seeds spread over the table.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <string_view>

#include "pick.hpp"
#include "verses/prov.hpp"

namespace {

// Each row fixes a seed's first draw and the index scaled from it. Seed 1 makes the state
// 22695478, whose upper 16 bits are 346; 346 * 552 / 32768 is 5.8, cut to 5.
struct Worked {
    std::uint16_t seed;
    std::int16_t draw;
    std::int16_t index;
    std::string_view reference;
};

constexpr Worked worked[] = {
    {0, 0, 0, "(1:7)"},
    {1, 346, 5, "(3:11-12)"},
    {2, 692, 11, "(5:21)"},
    {65535, 19674, 331, "(20:30)"},
};

TEST(Pick, WorkedValues) {
    for (const Worked &w : worked) {
        SCOPED_TRACE(w.seed);
        proverb::srand(w.seed);
        EXPECT_EQ(proverb::rand(), w.draw);
        // rand() has moved the state on, so the seed is set again to make random() scale the same
        // draw.
        proverb::srand(w.seed);
        const std::int16_t j = proverb::random(proverb::NUMPROV);
        EXPECT_EQ(j, w.index);
        EXPECT_TRUE(std::string_view(proverb::prov[j]).ends_with(w.reference));
    }
}

std::int16_t index_at(std::time_t now) {
    proverb::randomize(now);
    return proverb::random(proverb::NUMPROV);
}

std::int16_t index_of_seed(std::uint16_t seed) {
    proverb::srand(seed);
    return proverb::random(proverb::NUMPROV);
}

struct ClockCase {
    // 64 bits wide, so that a table of seconds past 2^31 still compiles where time_t has 32.
    std::int64_t now;
    std::uint16_t seed;
};

void expect_seeds(const ClockCase *first, const ClockCase *last) {
    for (; first != last; ++first) {
        SCOPED_TRACE(first->now);
        // Both sides use the same generator and scaling and differ only in how the seed gets in,
        // so a mismatch points at randomize().
        EXPECT_EQ(index_at(static_cast<std::time_t>(first->now)), index_of_seed(first->seed));
    }
}

// Negative seconds reduce modulo 65536 too: -1 gives 65535 and -65536 + 2 gives 2.
TEST(Pick, ClockSecondsSeedWithTheirLow16Bits) {
    const ClockCase cases[] = {
        {0, 0},
        {65536, 0},
        {65536 * 7 + 1, 1},
        {-1, 65535},
        {-65536 + 2, 2},
        {-65536 * 3, 0},
        {1798675200, 39680}, // 2027-01-01
    };
    expect_seeds(std::begin(cases), std::end(cases));
}

TEST(Pick, ClockPast2038) {
    if constexpr (sizeof(std::time_t) < 8)
        GTEST_SKIP() << "32-bit time_t";
    const ClockCase cases[] = {
        {std::int64_t{1} << 31, 0},
        {(std::int64_t{1} << 31) + 65535, 65535},
        {(std::int64_t{1} << 32) + 2, 2},
        {4102444800, 4102444800 % 65536}, // 2100-01-01
    };
    expect_seeds(std::begin(cases), std::end(cases));
}

TEST(Pick, EverySeedGivesAnIndexAndEveryIndexIsReached) {
    std::array<int, proverb::NUMPROV> hits{};
    for (std::uint32_t seed = 0; seed <= 0xFFFF; ++seed) {
        proverb::srand(static_cast<std::uint16_t>(seed));
        const std::int16_t j = proverb::random(proverb::NUMPROV);
        // Fatal checks, because j subscripts hits next.
        ASSERT_GE(j, 0);
        ASSERT_LT(j, proverb::NUMPROV);
        ++hits[static_cast<std::size_t>(j)];
    }
    for (std::size_t j = 0; j < hits.size(); ++j) {
        SCOPED_TRACE(j);
        // 65536 seeds over 552 indexes average 118.7 each; the bounds hold every index close to
        // that.
        EXPECT_GE(hits[j], 115);
        EXPECT_LE(hits[j], 122);
    }
}

// 32767 * 552 / 32768 is 551.98, cut to 551, so even the top draw stays inside the table. The loop
// searches for a seed whose first draw is 32767.
TEST(Pick, LargestDrawGivesLastIndex) {
    for (std::uint32_t seed = 0; seed <= 0xFFFF; ++seed) {
        proverb::srand(static_cast<std::uint16_t>(seed));
        if (proverb::rand() == 32767) {
            proverb::srand(static_cast<std::uint16_t>(seed));
            EXPECT_EQ(proverb::random(proverb::NUMPROV), proverb::NUMPROV - 1);
            return;
        }
    }
    FAIL() << "no seed draws 32767";
}

} // namespace
