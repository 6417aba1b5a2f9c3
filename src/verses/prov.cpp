// The verse table of the C++ program.
#include "prov.hpp"

#include <iterator>

namespace proverb {

const char *const prov[] = {
#include "prov.inc"
};

static_assert(std::size(prov) == NUMPROV, "the table and its count disagree");

} // namespace proverb
