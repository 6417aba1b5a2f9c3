/* Seconds since 1970 UTC from the local date and time that a DOS clock keeps. */
#include "clock.h"

static const int days_before_month[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

static int is_leap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

static long leap_days_before(int year) {
    return (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400;
}

/*
 * For 1970 to 2107, DOS's dates among them. Where long has 32 bits the count wraps after 2106,
 * which leaves its low 16 bits, all the pick uses, intact.
 */
unsigned long proverb_seconds(int year, int month, int day, int hour, int minute, int second) {
    unsigned long days = 365UL * (year - 1970) + (leap_days_before(year) - leap_days_before(1970)) +
                         days_before_month[month - 1] + (day - 1);

    if (month > 2 && is_leap(year))
        days++;
    return (days * 86400UL + hour * 3600UL + minute * 60UL + second) & 0xFFFFFFFFUL;
}

static int is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

static int is_digit(char c) {
    return c >= '0' && c <= '9';
}

/* Reads one to two digits, or gives -1. */
static int two_digits(const char **p) {
    int value = 0, digits = 0;

    while (digits < 2 && is_digit(**p)) {
        value = value * 10 + (**p - '0');
        ++*p;
        ++digits;
    }
    return digits > 0 ? value : -1;
}

/*
 * The standard-time offset of a POSIX TZ ("EST5", "CET-1", "<+0530>-5:30"), in seconds to add to
 * local time to give UTC; 0, taking the clock as UTC, when TZ is unset or not in that form. A
 * daylight-saving part after the offset is not read.
 */
long proverb_tz_offset(const char *tz) {
    long sign = 1, hours, minutes = 0, seconds = 0;
    int letters = 0;

    if (tz == 0)
        return 0;
    if (*tz == '<') {
        while (*++tz != '\0' && *tz != '>')
            letters++;
        if (*tz++ != '>')
            return 0;
    } else {
        for (; is_letter(*tz); tz++)
            letters++;
    }
    if (letters < 3)
        return 0;
    if (*tz == '+' || *tz == '-')
        sign = *tz++ == '-' ? -1 : 1;
    if ((hours = two_digits(&tz)) < 0 || hours > 24)
        return 0;
    if (*tz == ':') {
        tz++;
        if ((minutes = two_digits(&tz)) < 0 || minutes > 59)
            return 0;
        if (*tz == ':') {
            tz++;
            if ((seconds = two_digits(&tz)) < 0 || seconds > 59)
                return 0;
        }
    }
    return sign * (hours * 3600 + minutes * 60 + seconds);
}
