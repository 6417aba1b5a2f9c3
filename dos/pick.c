/* A 32-bit linear congruential generator and the scaling of one draw to an index. */
#include "pick.h"

/* At least 32 bits wide; the mask keeps the arithmetic modulo 2^32 where long is wider. */
static unsigned long state = 1;

void proverb_srand(unsigned seed) {
    state = seed & 0xFFFFu;
}

int proverb_rand(void) {
    state = (state * 22695477UL + 1) & 0xFFFFFFFFUL;
    return (int)((state >> 16) & 0x7FFF);
}

/* Only the low 16 bits of the clock count, so the wrap of a 32-bit count past 2106 does not matter.
 */
void proverb_randomize(unsigned long now) {
    proverb_srand((unsigned)(now & 0xFFFFu));
}

/* Scaled by multiplication rather than a remainder; the product stays below 2^31. */
int proverb_random(int n) {
    return (int)((long)proverb_rand() * n / 32768);
}
