/* Expands one packed verse entry: each byte of 128 and above stands for a pair of bytes. */
#include "unpack.h"

static char entry[PROVERB_LONGEST_ENTRY + 1];
static char *end;

static void expand(unsigned char c) {
    while (c >= PROVERB_FIRST_PAIR_CODE) {
        expand(proverb_pairs[c - PROVERB_FIRST_PAIR_CODE][0]);
        c = proverb_pairs[c - PROVERB_FIRST_PAIR_CODE][1];
    }
    *end++ = (char)c;
}

const char *proverb_entry(int j) {
    const char *p;

    end = entry;
    for (p = proverb_packed[j]; *p != '\0'; p++)
        expand((unsigned char)*p);
    *end = '\0';
    return entry;
}
