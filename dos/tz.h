/* The offset between local time and UTC that a POSIX TZ gives at a local date and time. */
#ifndef PROVERB_TZ_H
#define PROVERB_TZ_H

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Byte offset of the TZ value, '\0' at its end. DOS keeps the value outside the program's data
 * segment, where no pointer of the program reaches, so it is read a byte at a time.
 */
typedef char (*proverb_tz_byte)(unsigned offset);

/* Seconds to add to the local time to give UTC; 0, the clock taken as UTC, for no TZ or a bad one.
 */
long proverb_tz_west(proverb_tz_byte tz, int year, int month, int day, int hour, int minute,
                     int second);

#ifdef __cplusplus
}
#endif

#endif
