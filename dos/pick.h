/* The clock-seeded pick of a verse index, the same as the C++ program's. */
#ifndef PROVERB_PICK_H
#define PROVERB_PICK_H

#ifdef __cplusplus
extern "C" {
#endif

/* C has no namespaces: the prefix keeps these clear of the C library's rand and srand. */
void proverb_srand(unsigned seed);
int proverb_rand(void);
void proverb_randomize(unsigned long now);
int proverb_random(int n);

#ifdef __cplusplus
}
#endif

#endif
