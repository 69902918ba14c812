// Included first into SQLite's single source. The page is one process, so every lock that SQLite asks for is
// granted at once; Debian's WASI libc of 2022 has neither the calls nor their constants. The page's files
// have no owners, and the module runs as nobody in particular.
#pragma once
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/types.h>
#include <unistd.h>

#include "wasi_compat.h"

#define F_RDLCK 0
#define F_WRLCK 1
#define F_UNLCK 2
#define F_GETLK 5
#define F_SETLK 6
#define F_SETLKW 7

static inline int page_fcntl(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (command == F_SETLK || command == F_SETLKW) return 0;
    if (command == F_GETLK) {
        ((struct flock*)argument)->l_type = F_UNLCK;
        return 0;
    }
    return fcntl(fd, command, (int)(intptr_t)argument);
}
#define fcntl page_fcntl

static inline uid_t geteuid(void) {
    return 65534;
}

static inline int fchown(int fd, uid_t owner, gid_t group) {
    (void)fd;
    (void)owner;
    (void)group;
    errno = ENOTSUP;
    return -1;
}
