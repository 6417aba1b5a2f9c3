/* Days and seconds since 1970-01-01 from a date and time of the Gregorian calendar. */
#include "calendar.h"

static const int days_before_month[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

static int is_leap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

static long leap_days_before(int year) {
    return (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400;
}

/* The day's number counted from 1970-01-01, a Thursday, as day 0; month 13 is January next year. */
long proverb_day(int year, int month, int day) {
    long days;

    if (month > 12) {
        year++;
        month -= 12;
    }
    days = 365L * (year - 1970) + (leap_days_before(year) - leap_days_before(1970)) +
           days_before_month[month - 1] + (day - 1);
    if (month > 2 && is_leap(year))
        days++;
    return days;
}

/*
 * For 1970 to 2107, DOS's dates among them. Where long has 32 bits the count wraps after 2106,
 * which leaves its low 16 bits, all the pick uses, intact.
 */
unsigned long proverb_seconds(int year, int month, int day, int hour, int minute, int second) {
    return ((unsigned long)proverb_day(year, month, day) * 86400UL + hour * 3600UL + minute * 60UL +
            second) &
           0xFFFFFFFFUL;
}
