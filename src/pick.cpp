// A 32-bit linear congruential generator and the scaling of one draw to an index.
#include "pick.hpp"

namespace proverb {

namespace {
std::uint32_t state = 1;
}

void srand(std::uint16_t seed) {
    state = seed;
}

std::int16_t rand() {
    state = state * UINT32_C(22695477) + 1;
    return static_cast<std::int16_t>((state >> 16) & 0x7FFF);
}

// Only the low 16 bits of the clock count, taken as unsigned, so times before 1970 and after 2038
// seed as well as any other.
void randomize(std::time_t now) {
    srand(static_cast<std::uint16_t>(now));
}

// Scaled by multiplication rather than a remainder; the product stays below 2^31.
std::int16_t random(std::int16_t n) {
    return static_cast<std::int16_t>(std::int32_t{rand()} * n / 32768);
}

} // namespace proverb
