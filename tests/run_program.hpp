// Runs a program as a child process and collects what it wrote and how it ended.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class Stdout { captured, dev_full, closed };

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

Result run_program(const std::vector<std::string> &argv, const Environment &env = {},
                   Stdout mode = Stdout::captured);

// Argument vectors after the program name, and whether each must bring the credit line.
struct CreditCase {
    std::vector<std::string> args;
    bool credit;
};
extern const std::vector<CreditCase> credit_cases;

// Ways standard output fails, and the message proverb must print for each, without its line end.
struct WriteErrorCase {
    Stdout mode;
    std::string message;
};
extern const std::vector<WriteErrorCase> write_error_cases;

// The bytes proverb writes for a run in the given clock second, with LF line ends.
std::string output_at(std::time_t second);

// The text as a text stream on DOS and Windows writes it, every LF as CR LF.
std::string crlf(std::string_view text);

// The clock second if time() and the precise clock agree on it, and nothing if they do not: time()
// may read a coarse clock that lags the precise one by a tick or more, and the program under test
// may read either.
std::optional<std::time_t> second_on_both_clocks();

// Calls run until one call begins and ends in the same clock second, and returns that second.
template <class Run> std::optional<std::time_t> within_one_second(Run run) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::optional<std::time_t> before = second_on_both_clocks();
        run();
        if (before && second_on_both_clocks() == before)
            return before;
    }
    return std::nullopt;
}
