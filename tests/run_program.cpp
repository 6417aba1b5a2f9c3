// Child processes for the tests of the built program.
#include "run_program.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pick.hpp"
#include "verses/prov.hpp"

namespace {

// Closes the file, which also deletes it, since it comes from tmpfile(). The rewind is needed
// because the child wrote through the same open file and left its offset at the end.
std::string slurp(std::FILE *file) {
    std::string text;
    std::rewind(file);
    // c is an int so that a byte 0xFF stays distinct from EOF.
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

} // namespace

// argv[0] must be a path, as execv does not search PATH. Output goes to temporary files rather
// than pipes, so a child that writes a lot cannot block while the parent waits for it to end.
Result run_program(const std::vector<std::string> &argv, const Environment &env, Stdout mode) {
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    if (!out || !err)
        return {};
    std::vector<char *> args;
    for (const std::string &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        if (mode == Stdout::captured)
            dup2(fileno(out), 1);
        else if (mode == Stdout::dev_full)
            dup2(open("/dev/full", O_WRONLY), 1);
        else
            close(1);
        dup2(fileno(err), 2);
        // Added to the inherited environment, replacing variables of the same name.
        for (const auto &[name, value] : env)
            setenv(name.c_str(), value.c_str(), 1);
        execv(args[0], args.data());
        // Reached only when execv fails. _exit skips the flush of stdio buffers copied from the
        // parent, which would otherwise be written twice.
        _exit(127);
    }
    Result result;
    int wstatus = 0;
    // A child that a signal ended, or a failed fork, leaves status at -1, which no exit code can
    // equal.
    if (pid > 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
        result.status = WEXITSTATUS(wstatus);
    result.out = slurp(out);
    result.err = slurp(err);
    return result;
}

// The keyword must match the whole first argument, case included; later arguments change nothing.
const std::vector<CreditCase> credit_cases = {
    {{"zelk"}, true},
    {{"zelk", "more", "args"}, true},
    {{"zelk", "zelk"}, true},
    {{}, false},
    {{"Zelk"}, false},
    {{"ZELK"}, false},
    {{"zelkx"}, false},
    {{"zel"}, false},
    {{" zelk"}, false},
    {{""}, false},
    {{"other", "zelk"}, false},
    {{"", "zelk"}, false},
};

const std::vector<WriteErrorCase> write_error_cases = {
    {Stdout::dev_full, "proverb: write error: No space left on device"},
    {Stdout::closed, "proverb: write error: Bad file descriptor"},
};

std::optional<std::time_t> second_on_both_clocks() {
    const std::time_t coarse = std::time(nullptr);
    const std::time_t precise =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // A second that turns between the two readings also counts as disagreement.
    if (coarse != precise)
        return std::nullopt;
    return coarse;
}

// Reseeds this process's generator. Second 0 draws 0 and so gives entry 0 between two line ends.
std::string output_at(std::time_t second) {
    proverb::randomize(second);
    std::string bytes = "\n";
    bytes += proverb::prov[proverb::random(proverb::NUMPROV)];
    bytes += '\n';
    return bytes;
}

std::string crlf(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // A CR already in the text is not recognised: "\r\n" would become "\r\r\n".
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}
