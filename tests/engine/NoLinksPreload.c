/*
 * Preloaded (LD_PRELOAD) into a test, makes every file system look like
 * those that have neither files without names, nor a rename that refuses
 * to replace, nor hard links (several FUSE file systems, network shares
 * mounted through FUSE): open() refuses O_TMPFILE with EOPNOTSUPP,
 * renameat2() fails with EINVAL and link()/linkat() with EPERM, as such
 * file systems answer. With TESSIVANE_NO_COPY_FILE_RANGE set,
 * copy_file_range() fails with EXDEV too, as it does between some of them;
 * with TESSIVANE_KEEP_O_TMPFILE set, files without names are left to the
 * file system, so that only their links are refused.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

static int refusesTmpfile(int flags)
{
    return (flags & O_TMPFILE) == O_TMPFILE && !getenv("TESSIVANE_KEEP_O_TMPFILE");
}

typedef int (*OpenFn)(const char*, int, ...);
typedef int (*OpenatFn)(int, const char*, int, ...);

#define FORWARD_OPEN(name)                                                                                        \
    int name(const char* path, int flags, ...)                                                                 \
    {                                                                                                          \
        mode_t mode = 0;                                                                                       \
        if (flags & (O_CREAT | __O_TMPFILE)) {                                                                 \
            va_list args;                                                                                      \
            va_start(args, flags);                                                                             \
            mode = va_arg(args, mode_t);                                                                       \
            va_end(args);                                                                                      \
        }                                                                                                      \
        if (refusesTmpfile(flags)) {                                                                           \
            errno = EOPNOTSUPP;                                                                                \
            return -1;                                                                                         \
        }                                                                                                      \
        static OpenFn real;                                                                                    \
        if (!real)                                                                                             \
            real = (OpenFn)dlsym(RTLD_NEXT, #name);                                                            \
        return real(path, flags, mode);                                                                        \
    }

#define FORWARD_OPENAT(name)                                                                                      \
    int name(int dir, const char* path, int flags, ...)                                                        \
    {                                                                                                          \
        mode_t mode = 0;                                                                                       \
        if (flags & (O_CREAT | __O_TMPFILE)) {                                                                 \
            va_list args;                                                                                      \
            va_start(args, flags);                                                                             \
            mode = va_arg(args, mode_t);                                                                       \
            va_end(args);                                                                                      \
        }                                                                                                      \
        if (refusesTmpfile(flags)) {                                                                           \
            errno = EOPNOTSUPP;                                                                                \
            return -1;                                                                                         \
        }                                                                                                      \
        static OpenatFn real;                                                                                  \
        if (!real)                                                                                             \
            real = (OpenatFn)dlsym(RTLD_NEXT, #name);                                                          \
        return real(dir, path, flags, mode);                                                                   \
    }

FORWARD_OPEN(open)
FORWARD_OPEN(open64)
FORWARD_OPENAT(openat)
FORWARD_OPENAT(openat64)

int renameat2(int olddir, const char* oldpath, int newdir, const char* newpath, unsigned int flags)
{
    (void)olddir;
    (void)oldpath;
    (void)newdir;
    (void)newpath;
    (void)flags;
    errno = EINVAL;
    return -1;
}

int link(const char* oldpath, const char* newpath)
{
    (void)oldpath;
    (void)newpath;
    errno = EPERM;
    return -1;
}

int linkat(int olddir, const char* oldpath, int newdir, const char* newpath, int flags)
{
    (void)olddir;
    (void)oldpath;
    (void)newdir;
    (void)newpath;
    (void)flags;
    errno = EPERM;
    return -1;
}

typedef ssize_t (*CopyFn)(int, off_t*, int, off_t*, size_t, unsigned int);

ssize_t copy_file_range(int in, off_t* inOffset, int out, off_t* outOffset, size_t length, unsigned int flags)
{
    if (getenv("TESSIVANE_NO_COPY_FILE_RANGE")) {
        errno = EXDEV;
        return -1;
    }
    static CopyFn real;
    if (!real)
        real = (CopyFn)dlsym(RTLD_NEXT, "copy_file_range");
    return real(in, inOffset, out, outOffset, length, flags);
}

