// The DOS program under dosbox: CR LF line ends, the credit line, the verse Linux prints at that
// instant.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "run_program.hpp"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct DosRun {
    std::string out;
    std::string err; // only where the command puts standard error in ERR.TXT
    std::string errorlevel;
};

// Runs a command line in a DOSBox of its own, on a drive that holds PROVERB.COM and CLOSED.COM.
// The DOS clock starts from the host's local time in host_tz; dos_tz, when set, is TZ inside DOS.
DosRun run_dos(const std::string &name, const std::string &command, const std::string &local_time,
               const std::string &host_tz = "UTC", const std::string &dos_tz = "") {
    const fs::path drive = fs::path(DOS_WORK_DIR) / name;
    fs::remove_all(drive);
    fs::create_directories(drive);
    fs::copy_file(PROVERB_DOS_COM, drive / "PROVERB.COM");
    fs::copy_file(CLOSED_STDOUT_COM, drive / "CLOSED.COM");
    std::ofstream(drive / "DOSBOX.CONF")
        << "[cpu]\ncycles=max\n[autoexec]\n"
        << "mount c \"" << drive.string() << "\"\nc:\n"
        << (dos_tz.empty() ? "" : "set TZ=" + dos_tz + "\n") << command
        << " > OUT.TXT\n"
        // An "if errorlevel" that guards a redirection still creates its file, so jump instead.
        << "if errorlevel 2 goto many\nif errorlevel 1 goto one\necho 0 > RC.TXT\ngoto end\n"
        << ":one\necho 1 > RC.TXT\ngoto end\n:many\necho 2 or more > RC.TXT\n:end\nexit\n";
    run_program({FAKETIME, local_time, DOSBOX, "-conf", (drive / "DOSBOX.CONF").string()},
                {{"TZ", host_tz}, {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
    return {
        read_file(drive / "OUT.TXT"), read_file(drive / "ERR.TXT"), read_file(drive / "RC.TXT")};
}

std::time_t utc(const std::string &when) {
    std::tm t{};
    strptime(when.c_str(), "%Y-%m-%d %H:%M:%S", &t);
    return timegm(&t);
}

// The DOS clock counts on from the host's second by the 18.2 Hz timer, so it may read the
// second before or after.
bool prints_a_verse_of(const std::string &out, const std::string &credit, std::time_t second) {
    for (std::time_t near = second - 1; near <= second + 1; ++near)
        if (out == crlf(credit + output_at(near)))
            return true;
    return false;
}

TEST(Dos, PrintsTheVerseOfTheLinuxProgramAtTheSameInstant) {
    struct Case {
        const char *name;
        const char *local_time;
        const char *tz; // in the host and in DOS; empty: the host keeps UTC and DOS has no TZ
        long offset;    // what TZ adds to local time to give UTC
        const char *args;
    };
    const Case cases[] = {
        {"first-day", "1980-01-01 00:00:01", "", 0, ""},
        {"leap-day", "2024-02-29 23:59:58", "", 0, "zelk"},
        {"month-end", "2026-04-30 23:59:59", "CET-1", -3600, ""},
        {"year-end", "2026-12-31 23:59:58", "EST5", 5 * 3600, "zelk more"},
        {"cet-summer",
         "2026-07-15 12:00:00",
         "CET-1CEST,M3.5.0/2:00:00,M10.5.0/3:00:00",
         -7200,
         ""},
        {"cet-winter",
         "2026-01-15 12:00:00",
         "CET-1CEST,M3.5.0/2:00:00,M10.5.0/3:00:00",
         -3600,
         ""},
        {"us-summer", "2026-06-01 08:00:00", "EST5EDT", 4 * 3600, ""},
        {"us-winter", "2026-11-02 08:00:00", "EST5EDT", 5 * 3600, ""},
        {"south-summer", "2026-01-10 09:00:00", "AEST-10AEDT,M10.1.0,M4.1.0/3", -11 * 3600, ""},
        {"south-winter", "2026-07-10 09:00:00", "AEST-10AEDT,M10.1.0,M4.1.0/3", -10 * 3600, ""},
        {"past-2038", "2040-03-01 00:00:01", "", 0, "ZELK"},
        {"after-wrap", "2107-12-31 23:59:58", "", 0, "other zelk"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DosRun run = run_dos(
            c.name, std::string("PROVERB.COM ") + c.args, c.local_time, *c.tz ? c.tz : "UTC", c.tz);
        const std::string credit =
            std::string_view(c.args).starts_with("zelk") ? "von Tolvarin geschrieben\n" : "";
        EXPECT_TRUE(prints_a_verse_of(run.out, credit, utc(c.local_time) + c.offset)) << run.out;
        EXPECT_EQ(run.errorlevel, "0\r\n");
    }
}

// DOSBox cannot fill a disk, but it can run the program with its standard output closed.
TEST(Dos, ClosedStandardOutputIsAWriteError) {
    const DosRun run = run_dos("closed-stdout", "CLOSED.COM", "2026-12-22 12:00:00");
    EXPECT_EQ(run.errorlevel, "1\r\n");
    EXPECT_EQ(run.err, "proverb: write error: Bad file descriptor\r\n");
    EXPECT_EQ(run.out, "");
}

} // namespace
