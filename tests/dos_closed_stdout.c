/* Runs PROVERB.COM with standard output closed and standard error in ERR.TXT; exits with its code.
 */
#include <bios.h>

static char program[] = "PROVERB.COM";
static char errors[] = "ERR.TXT";
static char no_arguments[] = {0, '\r'};
static char no_fcb[16];

static int dos(union REGS *r) {
    struct SREGS s;

    s.ds = s.es = __get_ds();
    int86x(0x21, r, r, &s);
    return r->x.cflag ? -1 : 0;
}

int main() {
    /* Environment (0: a copy of ours), then far pointers to the command tail and two FCBs. */
    unsigned block[7];
    union REGS r;
    int handle;

    r.h.ah = 0x3C; /* create */
    r.x.cx = 0;
    r.x.dx = (unsigned)errors;
    if (dos(&r) < 0)
        return 100;
    handle = r.x.ax;
    r.h.ah = 0x46; /* make handle 2 a duplicate of it */
    r.x.bx = handle;
    r.x.cx = 2;
    if (dos(&r) < 0)
        return 101;
    r.h.ah = 0x3E;
    r.x.bx = handle;
    dos(&r);
    r.h.ah = 0x3E;
    r.x.bx = 1;
    if (dos(&r) < 0)
        return 102;

    block[0] = 0;
    block[1] = (unsigned)no_arguments;
    block[3] = (unsigned)no_fcb;
    block[5] = (unsigned)no_fcb;
    block[2] = block[4] = block[6] = __get_ds();
    r.x.ax = 0x4B00; /* load and run */
    r.x.dx = (unsigned)program;
    r.x.bx = (unsigned)block;
    if (dos(&r) < 0)
        return 103;
    r.h.ah = 0x4D; /* the child's exit code */
    dos(&r);
    return r.h.al;
}
