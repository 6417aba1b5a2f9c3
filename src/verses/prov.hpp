// The verse entries built into the program.
#pragma once

#include <cstdint>

namespace proverb {

// Each entry is printable ASCII with LF line breaks and ends with its chapter-and-verse reference.
extern const char *const prov[];
inline constexpr std::int16_t NUMPROV = 552;

} // namespace proverb
