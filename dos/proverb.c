/* proverb for DOS: print one verse of the Book of Proverbs, picked by the clock second. */
#include <bios.h>
#include <dos.h>
#include <string.h>

#include "calendar.h"
#include "pick.h"
#include "tz.h"
#include "unpack.h"

static const char credit_keyword[] = "zelk";
static const char credit_line[] = "von Tolvarin geschrieben";

static const char crlf[] = "\r\n";

#define STDOUT_HANDLE 1
#define STDERR_HANDLE 2

/* The reason of the first failed write; later failures on the same handle only repeat it. */
static const char *write_error = 0;

static const char *reason_of(unsigned dos_error) {
    switch (dos_error) {
    case 5:
        return "Permission denied";
    case 6:
        return "Bad file descriptor";
    default:
        return "Input/output error";
    }
}

/* DOS reports a full disk only by writing fewer bytes than it was given. */
static const char *dos_write(int handle, const char *bytes, unsigned length) {
    union REGS r;

    if (length == 0) /* a write of nothing would truncate a file here */
        return 0;
    r.h.ah = 0x40;
    r.x.bx = handle;
    r.x.cx = length;
    r.x.dx = (unsigned)bytes;
    int86(0x21, &r, &r);
    if (r.x.cflag)
        return reason_of(r.x.ax);
    return r.x.ax == length ? 0 : "No space left on device";
}

static void check(const char *reason) {
    if (reason != 0 && write_error == 0)
        write_error = reason;
}

/* Each LF goes out as CR LF, as a DOS text stream writes it. */
static void put(const char *text) {
    const char *end;

    while ((end = strchr(text, '\n')) != 0) {
        check(dos_write(STDOUT_HANDLE, text, end - text));
        check(dos_write(STDOUT_HANDLE, crlf, sizeof crlf - 1));
        text = end + 1;
    }
    check(dos_write(STDOUT_HANDLE, text, strlen(text)));
}

static void line_end(void) {
    put("\n");
}

static void put_error(const char *text) {
    dos_write(STDERR_HANDLE, text, strlen(text));
}

static void close_stdout(void) {
    union REGS r;

    r.h.ah = 0x3E;
    r.x.bx = STDOUT_HANDLE;
    int86(0x21, &r, &r);
    if (r.x.cflag)
        check(reason_of(r.x.ax));
}

/* Where the value of TZ starts in the environment block. */
static unsigned tz_value;

static char env_byte(unsigned offset) {
    __set_es(__envseg);
    return (char)(__peek_es(offset) & 0xFF);
}

static char tz_byte(unsigned offset) {
    return env_byte(tz_value + offset);
}

/* The environment block holds NUL-terminated NAME=value strings and ends with an empty one. */
static proverb_tz_byte tz_setting(void) {
    unsigned offset = 0;

    if (__envseg == 0)
        return 0;
    while (env_byte(offset) != '\0') {
        if (env_byte(offset) == 'T' && env_byte(offset + 1) == 'Z' && env_byte(offset + 2) == '=') {
            tz_value = offset + 3;
            return tz_byte;
        }
        while (env_byte(offset++) != '\0')
            ;
    }
    return 0;
}

/* DOS keeps local time. A date read on both sides of the time shows a midnight between them. */
static unsigned long dos_time(void) {
    union REGS date, time, again;
    int year, month, day, hour, minute, second;

    again.h.ah = 0x2A;
    int86(0x21, &again, &again);
    do {
        date = again;
        time.h.ah = 0x2C;
        int86(0x21, &time, &time);
        again.h.ah = 0x2A;
        int86(0x21, &again, &again);
    } while (again.h.dl != date.h.dl);
    year = date.x.cx;
    month = date.h.dh;
    day = date.h.dl;
    hour = time.h.ch;
    minute = time.h.cl;
    second = time.h.dh;
    return proverb_seconds(year, month, day, hour, minute, second) +
           proverb_tz_west(tz_setting(), year, month, day, hour, minute, second);
}

int main(int argc, char *argv[]) {
    int j;

    if (argc >= 2 && strcmp(argv[1], credit_keyword) == 0) {
        put(credit_line);
        line_end();
    }
    proverb_randomize(dos_time());
    j = proverb_random(PROVERB_NUMPROV);
    line_end();
    put(proverb_entry(j));
    line_end();

    close_stdout();
    if (write_error != 0) {
        put_error("proverb: write error: ");
        put_error(write_error);
        put_error(crlf);
        return 1;
    }
    return 0;
}
