// Preloaded into the program under test: time() answers with the second in PROVERB_FAKE_TIME.
#include <cstdlib>
#include <ctime>

extern "C" std::time_t time(std::time_t *out) {
    const char *fake = std::getenv("PROVERB_FAKE_TIME");
    const std::time_t now = fake ? static_cast<std::time_t>(std::strtoll(fake, nullptr, 10)) : 0;
    if (out)
        *out = now;
    return now;
}
