// proverb: print one verse of the Book of Proverbs, picked by the clock second.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "pick.hpp"
#include "verses/prov.hpp"

namespace {

constexpr char credit_keyword[] = "zelk";
constexpr char credit_line[] = "von Tolvarin geschrieben";

bool write_failed = false;
int write_errno = 0;

// Keeps the reason of the first failure; later ones on the same stream only repeat it.
void check(int result) {
    if (result == EOF && !write_failed) {
        write_failed = true;
        write_errno = errno;
    }
}

void put(const char *text) {
    check(std::fputs(text, stdout));
}

void line_end() {
    check(std::putchar('\n'));
    check(std::fflush(stdout));
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc >= 2 && std::strcmp(argv[1], credit_keyword) == 0) {
        put(credit_line);
        line_end();
    }
    proverb::randomize();
    const std::int16_t j = proverb::random(proverb::NUMPROV);
    line_end();
    put(proverb::prov[j]);
    line_end();

    check(std::fclose(stdout));
    if (write_failed) {
        if (write_errno != 0)
            std::fprintf(stderr, "proverb: write error: %s\n", std::strerror(write_errno));
        else
            std::fputs("proverb: write error\n", stderr);
        return 1;
    }
    return 0;
}
