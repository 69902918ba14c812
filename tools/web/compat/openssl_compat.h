// Included first into OpenSSL's sources. The module runs as nobody in particular, and the page's files have
// no permissions to change.
#pragma once
#include <errno.h>
#include <sys/types.h>

#include "wasi_compat.h"

static inline uid_t getuid(void) {
    return 65534;
}

static inline uid_t geteuid(void) {
    return 65534;
}

static inline gid_t getgid(void) {
    return 65534;
}

static inline gid_t getegid(void) {
    return 65534;
}

static inline int chmod(const char* path, mode_t mode) {
    (void)path;
    (void)mode;
    errno = ENOTSUP;
    return -1;
}
