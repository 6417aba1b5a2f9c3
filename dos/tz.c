/* The offset between local time and UTC that a POSIX TZ gives at a local date and time. */
#include "tz.h"

#include "calendar.h"

#define HOUR 3600L
#define DAY 86400L

/* A change to or from summer time: its day in one of the three forms, and its local time. */
struct change {
    char form; /* 'M': month.week.weekday; 'J': 1 to 365, leaving out February 29; 'n': 0 to 365 */
    long month, week, weekday, day;
    long time; /* seconds from midnight, on the clock as it reads before the change */
};

struct zone {
    long standard_west, summer_west; /* seconds to add to local time to give UTC */
    int has_summer;
    struct change start, end;
};

struct text {
    proverb_tz_byte byte;
    unsigned at;
};

static char next(const struct text *t) {
    return t->byte(t->at);
}

static int take(struct text *t, char c) {
    if (next(t) != c)
        return 0;
    t->at++;
    return 1;
}

static int is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

static int is_digit(char c) {
    return c >= '0' && c <= '9';
}

/* Three or more letters, or three or more letters, digits and signs between < and >. */
static int name(struct text *t) {
    int length = 0, quoted = take(t, '<');
    char c;

    while (c = next(t), is_letter(c) || (quoted && (is_digit(c) || c == '+' || c == '-'))) {
        t->at++;
        if (length < 3)
            length++;
    }
    return length == 3 && (!quoted || take(t, '>'));
}

/* One to most digits. */
static int number(struct text *t, int most, long *value) {
    int digits = 0;

    *value = 0;
    while (digits < most && is_digit(next(t))) {
        *value = *value * 10 + (next(t) - '0');
        t->at++;
        digits++;
    }
    return digits > 0;
}

/* [+|-]hh[:mm[:ss]] as seconds, with at most most_hours hours. */
static int clock_time(struct text *t, int most_hours, long *seconds) {
    long sign = 1, hours, minutes = 0, rest = 0;

    if (take(t, '-'))
        sign = -1;
    else
        take(t, '+');
    if (!number(t, 3, &hours) || hours > most_hours)
        return 0;
    if (take(t, ':') && (!number(t, 2, &minutes) || minutes > 59 ||
                         (take(t, ':') && (!number(t, 2, &rest) || rest > 59))))
        return 0;
    *seconds = sign * (hours * HOUR + minutes * 60 + rest);
    return 1;
}

/* Mm.w.d, Jn or n, then an optional /time, 02:00:00 if it is left out. */
static int change(struct text *t, struct change *c) {
    c->form = take(t, 'M') ? 'M' : take(t, 'J') ? 'J' : 'n';
    if (c->form == 'M') {
        if (!number(t, 2, &c->month) || c->month < 1 || c->month > 12 || !take(t, '.') ||
            !number(t, 1, &c->week) || c->week < 1 || c->week > 5 || !take(t, '.') ||
            !number(t, 1, &c->weekday) || c->weekday > 6)
            return 0;
    } else if (!number(t, 3, &c->day) || c->day > 365 || (c->form == 'J' && c->day < 1)) {
        return 0;
    }
    c->time = 2 * HOUR;
    return !take(t, '/') || clock_time(t, 167, &c->time);
}

/* std offset [dst [offset] [,start[/time],end[/time]]], all of it and nothing after it. */
static int parse(struct text *t, struct zone *z) {
    if (!name(t) || !clock_time(t, 24, &z->standard_west))
        return 0;
    z->has_summer = next(t) != '\0';
    if (!z->has_summer)
        return 1;
    if (!name(t))
        return 0;
    z->summer_west = z->standard_west - HOUR;
    if (next(t) != ',' && next(t) != '\0' && !clock_time(t, 24, &z->summer_west))
        return 0;
    if (take(t, ',')) {
        if (!change(t, &z->start) || !take(t, ',') || !change(t, &z->end))
            return 0;
    } else {
        /* Without rules, the United States' rule of today, as glibc has it: M3.2.0,M11.1.0. */
        z->start.form = z->end.form = 'M';
        z->start.month = 3;
        z->start.week = 2;
        z->end.month = 11;
        z->end.week = 1;
        z->start.weekday = z->end.weekday = 0;
        z->start.time = z->end.time = 2 * HOUR;
    }
    return next(t) == '\0';
}

/* Seconds from the start of the local year to the change, on the clock before it. */
static long moment(const struct change *c, int year) {
    long january = proverb_day(year, 1, 1), day = c->day;

    if (c->form == 'J')
        day += (day >= 60 && proverb_day(year, 3, 1) - january == 60) - 1;
    if (c->form == 'M') {
        long first = proverb_day(year, (int)c->month, 1);
        long length = proverb_day(year, (int)c->month + 1, 1) - first;

        /* 1970-01-01 was a Thursday; week 5 is the last such weekday of the month. */
        day = (c->weekday - (first + 4) % 7 + 7) % 7 + 7 * (c->week - 1);
        while (day >= length)
            day -= 7;
        day += first - january;
    }
    return day * DAY + c->time;
}

/*
 * A local time that the clock shows twice, or never, at a change is read with the offset in force
 * before the change: in the hour repeated when summer time ends, as summer time, the earlier of
 * its two instants; in the hour skipped when it starts, as standard time.
 */
long proverb_tz_west(proverb_tz_byte tz, int year, int month, int day, int hour, int minute,
                     int second) {
    struct text t;
    struct zone z;
    long local, start, end, advance;
    int after_start, after_end;

    if (tz == 0)
        return 0;
    t.byte = tz;
    t.at = 0;
    if (!parse(&t, &z))
        return 0;
    if (!z.has_summer)
        return z.standard_west;
    local = (proverb_day(year, month, day) - proverb_day(year, 1, 1)) * DAY + hour * HOUR +
            minute * 60L + second;
    start = moment(&z.start, year);
    end = moment(&z.end, year);
    advance = z.standard_west - z.summer_west;
    after_start = local >= start + (advance > 0 ? advance : 0);
    after_end = local >= end + (advance < 0 ? -advance : 0);
    /* South of the equator summer time starts late in the year and ends early in the next. */
    if (start + z.standard_west < end + z.summer_west)
        return after_start && !after_end ? z.summer_west : z.standard_west;
    return after_start || !after_end ? z.summer_west : z.standard_west;
}
