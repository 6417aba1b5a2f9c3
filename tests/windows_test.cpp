// The Windows build under wine: CR LF line ends, the credit line, the same verse as on Linux.
#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "run_program.hpp"

namespace {

Result run(const std::vector<std::string> &args, Stdout mode = Stdout::captured) {
    std::vector<std::string> argv{WINE, PROVERB_WINDOWS_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    return run_program(argv, {{"WINEDEBUG", "-all"}, {"WINEPREFIX", WINE_PREFIX}}, mode);
}

// Runs until a run falls within one clock second, and returns it with what Linux prints then.
struct Timed {
    Result result;
    std::string linux_output;
};

Timed run_timed(const std::vector<std::string> &args) {
    Timed timed;
    const std::optional<std::time_t> when = within_one_second([&] { timed.result = run(args); });
    if (!when)
        ADD_FAILURE() << "the clock moved on during every attempt";
    else
        timed.linux_output = output_at(*when);
    return timed;
}

class Windows : public testing::Test {
  protected:
    // The first run in a new prefix sets it up and says so on standard error.
    static void SetUpTestSuite() {
        run({});
    }
};

TEST_F(Windows, PrintsTheLinuxVerseOfTheSecondWithCrLf) {
    const Timed t = run_timed({});
    EXPECT_EQ(t.result.status, 0);
    EXPECT_EQ(t.result.out, crlf(t.linux_output));
    EXPECT_EQ(t.result.err, "");
}

TEST_F(Windows, CreditLineOnlyForTheKeywordAsFirstArgument) {
    for (const CreditCase &c : credit_cases) {
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
        const Timed t = run_timed(c.args);
        EXPECT_EQ(t.result.status, 0);
        EXPECT_EQ(t.result.out,
                  crlf((c.credit ? "von Tolvarin geschrieben\n" : "") + t.linux_output));
    }
}

TEST_F(Windows, WriteErrorsReadAsOnLinux) {
    for (const WriteErrorCase &c : write_error_cases) {
        SCOPED_TRACE(c.message);
        const Result r = run({}, c.mode);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.message + "\r\n");
    }
}

} // namespace
