// proverb: print one verse of the Book of Proverbs, picked by the clock second.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "pick.hpp"
#include "verses/prov.hpp"

namespace {

constexpr char credit_keyword[] = "zelk";
constexpr char credit_line[] = "von Tolvarin geschrieben";

// The reason of the first failed write; later failures on the same stream only repeat it.
int write_errno = 0;

void check(int result) {
    if (result == EOF && write_errno == 0)
        write_errno = errno != 0 ? errno : EIO; // a failure that gives no reason is still one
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
    if (write_errno != 0) {
        errno = write_errno;
        std::perror("proverb: write error");
        return 1;
    }
    return 0;
}
