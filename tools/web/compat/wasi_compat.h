// What the C++ runtime's file system needs and Debian's WASI libc of 2022 lacks. The page's files have no
// permissions, sockets or links, so the answers are simple: a permission is set by doing nothing, as no one
// else could ever read the page's files. Included first by the runtime's build only.
#pragma once
#include <dirent.h>
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#ifndef DT_SOCK
#define DT_SOCK 12
#endif

#ifdef __cplusplus
extern "C" {
#endif

static inline int fchmod(int fd, mode_t mode) {
    (void)fd;
    (void)mode;
    return 0;
}

static inline int fchmodat(int folder, const char* path, mode_t mode, int flags) {
    (void)folder;
    (void)path;
    (void)mode;
    (void)flags;
    return 0;
}

// Without links every existing path that the runtime asks about is already its own real path.
static inline char* realpath(const char* path, char* resolved) {
    struct stat info;
    if (stat(path, &info) != 0) return NULL;
    const size_t length = strlen(path);
    if (length >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return NULL;
    }
    if (!resolved && !(resolved = (char*)malloc(length + 1))) return NULL;
    return (char*)memcpy(resolved, path, length + 1);
}

#ifdef __cplusplus
}
#endif
