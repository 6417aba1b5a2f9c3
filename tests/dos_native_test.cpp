// The DOS program's calendar, time zone, pick and packed table, built natively and held to the C
// library, the C++ pick and the C++ table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calendar.h"
#include "pick.h"
#include "pick.hpp"
#include "tz.h"
#include "unpack.h"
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

TEST(DosTable, UnpacksEveryEntryAsTheCppTableHasIt) {
    ASSERT_EQ(PROVERB_NUMPROV, proverb::NUMPROV);
    for (int j = 0; j < PROVERB_NUMPROV; ++j)
        ASSERT_STREQ(proverb_entry(j), proverb::prov[j]) << "entry " << j;
}

// Every day of DOS's range, at its first and last second and at one that moves through the day;
// from 2106 the count wraps modulo 2^32 as a 32-bit long does on DOS.
TEST(DosCalendar, EveryDayFrom1980To2107MatchesTimegm) {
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

// The TZ value that the reader hands out a byte at a time, in a buffer of exactly its size, and
// the furthest byte asked for, which must never lie past its terminating NUL.
std::vector<char> tz_text;
std::size_t furthest = 0;

char tz_byte(unsigned offset) {
    furthest = std::max<std::size_t>(furthest, offset);
    return offset < tz_text.size() ? tz_text[offset] : '\0';
}

long west(std::string_view tz, const std::tm &local) {
    tz_text.assign(tz.begin(), tz.end());
    tz_text.push_back('\0');
    furthest = 0;
    const long offset = proverb_tz_west(tz_byte,
                                        local.tm_year + 1900,
                                        local.tm_mon + 1,
                                        local.tm_mday,
                                        local.tm_hour,
                                        local.tm_min,
                                        local.tm_sec);
    EXPECT_LT(furthest, tz_text.size()) << "read past the end of " << tz;
    return offset;
}

std::tm clock_reading(const std::string &when) {
    std::tm t{};
    strptime(when.c_str(), "%Y-%m-%d %H:%M:%S", &t);
    return t;
}

// glibc's own time zone, for as long as it lives.
class HostZone {
  public:
    explicit HostZone(const char *tz) {
        if (const char *old = std::getenv("TZ"))
            old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~HostZone() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    HostZone(const HostZone &) = delete;
    HostZone &operator=(const HostZone &) = delete;

  private:
    std::optional<std::string> old_;
};

bool shows(std::time_t instant, const std::tm &local) {
    std::tm t{};
    localtime_r(&instant, &t);
    return t.tm_year == local.tm_year && t.tm_mon == local.tm_mon && t.tm_mday == local.tm_mday &&
           t.tm_hour == local.tm_hour && t.tm_min == local.tm_min && t.tm_sec == local.tm_sec;
}

// The instant at which glibc's clock shows the local time, read as standard and as summer time.
// Where it shows it twice, the earlier one; where never, the later reading, which is the one with
// the offset in force before the change, as the DOS program documents.
std::time_t glibc_utc(const std::tm &local) {
    std::time_t readings[2];
    bool shown[2];
    for (const int summer : {0, 1}) {
        std::tm t = local;
        t.tm_isdst = summer;
        readings[summer] = mktime(&t);
        shown[summer] = shows(readings[summer], local);
    }
    if (shown[0] && shown[1])
        return std::min(readings[0], readings[1]);
    if (shown[0] || shown[1])
        return shown[0] ? readings[0] : readings[1];
    return std::max(readings[0], readings[1]);
}

std::time_t utc(int year) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mday = 1;
    return timegm(&t);
}

// Every hour of the clock for a few years, a leap year and the century year 2100 among them, and
// every minute of the five hours around each change that glibc makes.
TEST(DosTz, AgreesWithGlibcEveryHourAndAroundEveryChange) {
    const char *const zones[] = {
        "UTC0",
        "EST5",
        "IST-5:30",
        "EST5EDT",
        "CET-1CEST,M3.5.0,M10.5.0/3",
        "GMT0BST,M3.5.0/1,M10.5.0",
        "EST5EDT4,M3.2.0/02:00:00,M11.1.0/02:00:00",
        "NST3:30NDT,M3.2.0/0:01,M11.1.0/0:01",
        "CET-1CEST,M3.5.0/2:30:15,M10.5.0/3:45:30",
        "AEST-10AEDT,M10.1.0,M4.1.0/3",
        "NZST-12NZDT,M9.5.0,M4.1.0/3",
        "<-04>4<-03>,M9.1.6/24,M4.1.6/24",
        "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0",
        "<-02>2<-01>,M3.5.0/-1,M10.5.0/0",
        "IST-1GMT0,M10.5.0,M3.5.0/1",
        "EST5EDT,J60/2,J300/2",
        "EST5EDT,59/2,299/2",
        "<+0330>-3:30<+0430>,J79/24,J263/24",
    };
    const std::pair<int, int> years[] = {{2024, 2028}, {2100, 2101}};
    for (const char *tz : zones) {
        SCOPED_TRACE(tz);
        HostZone host(tz);
        int failures = 0;
        const auto check = [&](std::time_t clock) {
            std::tm local{};
            gmtime_r(&clock, &local);
            const std::time_t ours = clock + west(tz, local);
            const std::time_t theirs = glibc_utc(local);
            if (ours != theirs && ++failures <= 3) {
                char shown[32];
                std::strftime(shown, sizeof shown, "%Y-%m-%d %H:%M:%S", &local);
                ADD_FAILURE() << shown << ": UTC " << ours << ", glibc " << theirs;
            }
        };
        for (const auto &[from, to] : years) {
            for (std::time_t clock = utc(from); clock < utc(to); clock += 3600)
                check(clock);
            for (std::time_t instant = utc(from); instant < utc(to); instant += 3600) {
                std::tm now{}, later{};
                const std::time_t next = instant + 3600;
                localtime_r(&instant, &now);
                localtime_r(&next, &later);
                if (now.tm_gmtoff != later.tm_gmtoff)
                    for (std::time_t clock = instant + now.tm_gmtoff - 2 * 3600;
                         clock <= instant + now.tm_gmtoff + 3 * 3600;
                         clock += 60)
                        check(clock);
            }
        }
    }
}

TEST(DosTz, RepeatedHourIsSummerTimeAndSkippedHourStandardTime) {
    struct Case {
        const char *tz;
        const char *local_time;
        long west;
    };
    const Case cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2026-10-25 02:30:00", -2 * 3600},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2026-03-29 02:30:00", -1 * 3600},
        {"EST5EDT", "2026-11-01 01:59:59", 4 * 3600},
        {"EST5EDT", "2026-03-08 02:00:00", 5 * 3600},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", "2026-04-05 02:00:00", -11 * 3600},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", "2026-10-04 02:59:59", -10 * 3600},
    };
    for (const Case &c : cases)
        EXPECT_EQ(west(c.tz, clock_reading(c.local_time)), c.west) << c.tz << ' ' << c.local_time;
}

TEST(DosTz, NotPosixIsUtc) {
    const char *const malformed[] = {
        "",
        "EST",
        "ES5",
        "5",
        "EST25",
        "EST5:60",
        "EST5:30:60",
        "EST5:",
        "<+0545",
        "<+05>",
        "<+0545>",
        "Europe/Berlin",
        ":Europe/Berlin",
        "EST5 EDT",
        "EST5ED",
        "EST5EDT,M3.2.0",
        "EST5EDT,M3.2.0,",
        "EST5EDT,",
        "EST5EDT,M13.1.0,M11.1.0",
        "EST5EDT,M3.6.0,M11.1.0",
        "EST5EDT,M3.0.0,M11.1.0",
        "EST5EDT,M3.2.7,M11.1.0",
        "EST5EDT,J0,J300",
        "EST5EDT,J366,J300",
        "EST5EDT,366,300",
        "EST5EDT,M3.2.0/,M11.1.0",
        "EST5EDT,M3.2.0/168,M11.1.0",
        "EST5EDT,M3.2.0,M11.1.0x",
        "EST5EDT25,M3.2.0,M11.1.0",
    };
    for (const char *tz : malformed)
        for (const char *when : {"2026-01-15 12:00:00", "2026-07-15 12:00:00"})
            EXPECT_EQ(west(tz, clock_reading(when)), 0) << '"' << tz << "\" at " << when;
    EXPECT_EQ(proverb_tz_west(nullptr, 2026, 7, 15, 12, 0, 0), 0);
}

// The old reading kept 31 bytes of TZ.
TEST(DosTz, LongTzIsReadWhole) {
    const std::string name(40000, 'A');
    const std::tm july = clock_reading("2026-07-15 12:00:00");
    EXPECT_EQ(west(name + "5", july), 5 * 3600);
    EXPECT_EQ(west("<" + name + ">-5:30", july), -(5 * 3600 + 30 * 60));
    EXPECT_EQ(west("EST5" + name + ",M3.2.0,M11.1.0", july), 4 * 3600);
    EXPECT_EQ(west("EST5" + name + ",M3.2.0,M11.1.0x", july), 0);
    EXPECT_EQ(west(name, july), 0);
}

// Random strings, most of them near misses, never make it read past their end or give an
// offset that no TZ can.
TEST(DosTz, RandomStringsStayWithinTheirEnd) {
    const std::string_view bytes = "ESTCDMJ<>+-:,./0123456789 \x7f\xff";
    const std::string_view seeds[] = {"EST5EDT,M3.2.0/2,M11.1.0/2", "<+0545>-5:45<+06>,J60,300/-1"};
    std::mt19937 random(12345);
    for (int n = 0; n < 200000; ++n) {
        std::string tz;
        if (n % 2 == 0) {
            tz = seeds[n / 2 % 2].substr(0, random() % (seeds[n / 2 % 2].size() + 1));
            if (!tz.empty())
                tz[random() % tz.size()] = bytes[random() % bytes.size()];
        } else {
            for (std::size_t length = random() % 40; tz.size() < length;)
                tz += bytes[random() % bytes.size()];
        }
        const long offset = west(tz, clock_reading("2026-03-08 02:30:00"));
        ASSERT_LE(std::labs(offset), 25 * 3600) << tz;
        ASSERT_LT(furthest, tz_text.size()) << tz;
    }
}

} // namespace
