// The built program as a user runs it: its bytes, credit line, exit status and write errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "pick.hpp"
#include "verses/prov.hpp"

namespace {

enum class Stdout { captured, dev_full, closed };

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

std::string slurp(std::FILE *file) {
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

// Runs the program with args after its name; a fake_second fixes the clock it reads.
Result run(const std::vector<std::string> &args, std::optional<std::time_t> fake_second = 0,
           Stdout mode = Stdout::captured) {
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    if (!out || !err)
        ADD_FAILURE() << "tmpfile";
    std::vector<char *> argv{const_cast<char *>(PROVERB_EXE)};
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    const std::string second = fake_second ? std::to_string(*fake_second) : "";

    const pid_t pid = fork();
    if (pid == 0) {
        if (mode == Stdout::captured)
            dup2(fileno(out), 1);
        else if (mode == Stdout::dev_full)
            dup2(open("/dev/full", O_WRONLY), 1);
        else
            close(1);
        dup2(fileno(err), 2);
        if (fake_second) {
            setenv("LD_PRELOAD", FAKE_TIME_LIB, 1);
            setenv("PROVERB_FAKE_TIME", second.c_str(), 1);
            // Under AddressSanitizer the preload would otherwise come before the runtime.
            setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
        }
        execv(PROVERB_EXE, argv.data());
        _exit(127);
    }
    Result result;
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    result.out = slurp(out);
    result.err = slurp(err);
    return result;
}

// What a run prints for an entry: an empty line, the entry, and the line end after it.
std::string framed(const char *entry) {
    std::string bytes = "\n";
    bytes += entry;
    bytes += '\n';
    return bytes;
}

std::string output_at(std::time_t second) {
    proverb::randomize(second);
    return framed(proverb::prov[proverb::random(proverb::NUMPROV)]);
}

TEST(Run, PrintsTheVerseOfTheSecondBetweenLineEnds) {
    for (const std::time_t second : {0, 1, 65535, 1798675200}) {
        SCOPED_TRACE(second);
        const Result r = run({}, second);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, output_at(second));
        EXPECT_EQ(r.err, "");
    }
    EXPECT_EQ(run({}, 0).out, framed(proverb::prov[0]));
}

TEST(Run, CreditLineOnlyForTheKeywordAsFirstArgument) {
    struct Case {
        std::vector<std::string> args;
        bool credit;
    };
    const Case cases[] = {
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
    const std::string verse = output_at(0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, (c.credit ? "von Tolvarin geschrieben\n" : "") + verse);
        EXPECT_EQ(r.err, "");
    }
}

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
        EXPECT_TRUE(r.out.ends_with(output_at(0))) << r.out.substr(0, 80);
        EXPECT_EQ(r.err, "");
    }
}

TEST(Run, WriteErrorsFailTheRun) {
    struct Case {
        Stdout mode;
        std::string err;
    };
    const Case cases[] = {
        {Stdout::dev_full, "proverb: write error: No space left on device\n"},
        {Stdout::closed, "proverb: write error: Bad file descriptor\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.err);
        for (const auto &args : {std::vector<std::string>{}, {"zelk"}}) {
            const Result r = run(args, 0, c.mode);
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, c.err);
        }
    }
}

TEST(Run, RunsInTheSameSecondPrintTheSameVerse) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const Result first = run({}, std::nullopt);
        const Result second = run({}, std::nullopt);
        if (std::time(nullptr) != before)
            continue;
        EXPECT_EQ(first.out, second.out);
        EXPECT_EQ(first.out, output_at(before));
        return;
    }
    FAIL() << "the clock moved on during every attempt";
}

} // namespace
