// The DOS program's clock conversion and pick, built natively, held to the C library and the C++
// pick.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>

#include "../dos/clock.h"
#include "../dos/pick.h"
#include "pick.hpp"
#include "verses/prov.hpp"

namespace {

TEST(DosPick, EverySeedGivesTheIndexOfTheCppPick) {
    for (std::uint32_t seed = 0; seed <= 0xFFFF; ++seed) {
        proverb::srand(static_cast<std::uint16_t>(seed));
        proverb_srand(seed);
        ASSERT_EQ(proverb_random(proverb::NUMPROV), proverb::random(proverb::NUMPROV)) << seed;
    }
}

TEST(DosPick, SeedsFromTheLow16BitsOfTheClock) {
    for (const unsigned long now : {0UL, 65535UL, 65536UL, 1709251198UL, 4294967295UL}) {
        proverb::randomize(static_cast<std::time_t>(now));
        proverb_randomize(now);
        EXPECT_EQ(proverb_rand(), proverb::rand()) << now;
    }
}

// Every day of DOS's range, at its first and last second and at one that moves through the day;
// from 2106 the count wraps modulo 2^32 as a 32-bit long does on DOS.
TEST(DosClock, EveryDayFrom1980To2107MatchesTimegm) {
    std::tm first{};
    first.tm_year = 1980 - 1900;
    first.tm_mday = 1;
    const std::time_t start = timegm(&first);
    int days = 0;
    for (std::time_t day = start;; day += 86400, ++days) {
        for (const std::time_t second : {day, day + 86399, day + days * 7919 % 86400}) {
            std::tm t{};
            gmtime_r(&second, &t);
            if (t.tm_year + 1900 > 2107)
                return;
            ASSERT_EQ(proverb_seconds(
                          t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec),
                      static_cast<unsigned long>(second) & 0xFFFFFFFFUL)
                << t.tm_year + 1900 << '-' << t.tm_mon + 1 << '-' << t.tm_mday;
        }
    }
}

TEST(DosClock, StandardTimeOffsetOfTz) {
    struct Case {
        const char *tz;
        long offset;
    };
    const Case cases[] = {
        {nullptr, 0},
        {"", 0},
        {"UTC0", 0},
        {"EST5", 5 * 3600},
        {"EST+5", 5 * 3600},
        {"EST5EDT", 5 * 3600},
        {"CET-1", -3600},
        {"CET-1CEST,M3.5.0,M10.5.0/3", -3600},
        {"IST-5:30", -(5 * 3600 + 30 * 60)},
        {"NST3:30", 3 * 3600 + 30 * 60},
        {"<+0545>-5:45", -(5 * 3600 + 45 * 60)},
        {"ABC-12:34:56", -(12 * 3600 + 34 * 60 + 56)},
        {"XYZ24", 24 * 3600},
        {"UTC", 0},
        {"EST", 0},
        {"ES5", 0},
        {"5", 0},
        {"EST25", 0},
        {"EST5:60", 0},
        {"<+0545", 0},
        {"Europe/Berlin", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(proverb_tz_offset(c.tz), c.offset) << (c.tz ? c.tz : "(unset)");
}

} // namespace
