// The built program as a user runs it: its bytes, credit line, exit status and write errors.
#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "run_program.hpp"

namespace {

// Runs proverb with args after its name; a fake_second fixes the clock it reads.
Result run(const std::vector<std::string> &args, std::optional<std::time_t> fake_second = 0,
           Stdout mode = Stdout::captured) {
    std::vector<std::string> argv{PROVERB_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    Environment env;
    // Without a fake second env stays empty, so nothing is preloaded and the program reads the
    // real clock.
    if (fake_second) {
        env = {
            {"LD_PRELOAD", FAKE_TIME_LIB},
            {"PROVERB_FAKE_TIME", std::to_string(*fake_second)},
            // Under AddressSanitizer the preload would otherwise come before the runtime.
            {"ASAN_OPTIONS", "verify_asan_link_order=0"},
        };
    }
    return run_program(argv, env, mode);
}

TEST(Run, PrintsTheVerseOfTheSecondBetweenLineEnds) {
    for (const std::time_t second : {0, 1, 65535, 1798675200}) {
        SCOPED_TRACE(second);
        const Result r = run({}, second);
        EXPECT_EQ(r.status, 0);
        // output_at() shares its pick and table with the program, so this compares the program's
        // clock reading and output; the literal reference after the loop ties second 0 to a known
        // verse.
        EXPECT_EQ(r.out, output_at(second));
        EXPECT_EQ(r.err, "");
    }
    EXPECT_TRUE(run({}, 0).out.ends_with(" (1:7)\n"));
}

// The clock stays at second 0 by default, so the verse is the same in each case and only the
// credit line varies. It comes before the line end that opens the verse.
TEST(Run, CreditLineOnlyForTheKeywordAsFirstArgument) {
    for (const CreditCase &c : credit_cases) {
        // front() on an empty vector is undefined, hence the separate label.
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, (c.credit ? "von Tolvarin geschrieben\n" : "") + output_at(0));
        EXPECT_EQ(r.err, "");
    }
}

// Covers empty arguments, one of 100,000 bytes, bytes outside ASCII and 5,000 arguments at once.
TEST(Run, AnyArgumentVectorPrintsAVerse) {
    std::vector<std::string> many(5000, "x");
    many[0] = "zelk";
    const std::vector<std::string> cases[] = {
        {"", "", ""},
        {std::string(100000, 'z')},
        {"\xff\xfe\x80", "z\xc3\xa9lk"},
        many,
    };
    for (const auto &args : cases) {
        const Result r = run(args);
        EXPECT_EQ(r.status, 0);
        // Only the end is compared, because the case that starts with the keyword prints the
        // credit line first. A failure shows at most 80 bytes.
        EXPECT_TRUE(r.out.ends_with(output_at(0))) << r.out.substr(0, 80);
        EXPECT_EQ(r.err, "");
    }
}

TEST(Run, WriteErrorsFailTheRun) {
    for (const WriteErrorCase &c : write_error_cases) {
        SCOPED_TRACE(c.message);
        // With the keyword the credit line is the first write to fail, without it the line end
        // before the verse.
        for (const auto &args : {std::vector<std::string>{}, {"zelk"}}) {
            const Result r = run(args, 0, c.mode);
            EXPECT_EQ(r.status, 1);
            // Several writes fail in one run, yet the exact match allows a single message, that of
            // the first failure.
            EXPECT_EQ(r.err, c.message + "\n");
        }
    }
}

TEST(Run, RunsInTheSameSecondPrintTheSameVerse) {
    Result first, second;
    // Each attempt overwrites both results, so on success they hold the pair that ran within the
    // returned second.
    const std::optional<std::time_t> when = within_one_second([&] {
        first = run({}, std::nullopt);
        second = run({}, std::nullopt);
    });
    // Fatal, because an empty value must not be dereferenced below.
    ASSERT_TRUE(when) << "the clock moved on during every attempt";
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.out, output_at(*when));
}

} // namespace
