/* Days and seconds since 1970-01-01 from a date and time of the Gregorian calendar. */
#ifndef PROVERB_CALENDAR_H
#define PROVERB_CALENDAR_H

#ifdef __cplusplus
extern "C" {
#endif

long proverb_day(int year, int month, int day);
unsigned long proverb_seconds(int year, int month, int day, int hour, int minute, int second);

#ifdef __cplusplus
}
#endif

#endif
