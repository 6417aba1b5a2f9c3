/* The verse entries, stored packed, and the expansion of one of them. */
#ifndef PROVERB_UNPACK_H
#define PROVERB_UNPACK_H

#ifdef __cplusplus
extern "C" {
#endif

#include "packed.h"

/* Entry j as it stands in the verse table; it stays valid until the next call. */
const char *proverb_entry(int j);

#ifdef __cplusplus
}
#endif

#endif
