// The clock-seeded pick of a verse index.
#pragma once

#include <cstdint>
#include <ctime>

// Our own generator, so that a clock second gives the same index on every platform and compiler;
// the namespace keeps these names clear of the C library's functions of the same names.
namespace proverb {

void srand(std::uint16_t seed);
std::int16_t rand();
void randomize(std::time_t now = std::time(nullptr));
std::int16_t random(std::int16_t n);

} // namespace proverb
