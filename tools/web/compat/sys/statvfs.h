// The page's files have no free space to ask about.
#pragma once
#include <errno.h>

struct statvfs {
    unsigned long f_bsize, f_frsize, f_blocks, f_bfree, f_bavail;
};

static inline int statvfs(const char* path, struct statvfs* out) {
    (void)path;
    (void)out;
    errno = ENOTSUP;
    return -1;
}

static inline int fstatvfs(int fd, struct statvfs* out) {
    (void)fd;
    (void)out;
    errno = ENOTSUP;
    return -1;
}
