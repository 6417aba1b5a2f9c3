/* Seconds since 1970 UTC from the local date and time that a DOS clock keeps. */
#ifndef PROVERB_CLOCK_H
#define PROVERB_CLOCK_H

#ifdef __cplusplus
extern "C" {
#endif

unsigned long proverb_seconds(int year, int month, int day, int hour, int minute, int second);
long proverb_tz_offset(const char *tz);

#ifdef __cplusplus
}
#endif

#endif
