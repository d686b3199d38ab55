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
 *
 * It also notes who could have read what while it ran: the permissions each
 * file created by name (O_CREAT) was born with, and those each file had
 * when rename() gave it a new name. A test reads the notes through
 * tessivane_preload_notes() (found with dlsym), one line per event:
 * "created <octal mode> <path>" and "renamed <octal mode> <from> <to>".
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

static pthread_mutex_t notesLock = PTHREAD_MUTEX_INITIALIZER;
static char notes[1 << 16];
static size_t notesUsed;

static void note(const char* what, mode_t mode, const char* path, const char* to)
{
    char line[2 * 4096 + 64];
    const int n = snprintf(line, sizeof line, "%s %o %s%s%s\n", what, (unsigned)(mode & 07777), path, to ? " " : "",
                           to ? to : "");
    if (n <= 0 || (size_t)n >= sizeof line)
        return;
    pthread_mutex_lock(&notesLock);
    if (notesUsed + (size_t)n < sizeof notes) {
        memcpy(notes + notesUsed, line, (size_t)n);
        notesUsed += (size_t)n;
        notes[notesUsed] = 0;
    }
    pthread_mutex_unlock(&notesLock);
}

/* The notes so far, which it then forgets. */
size_t tessivane_preload_notes(char* out, size_t size)
{
    pthread_mutex_lock(&notesLock);
    size_t n = notesUsed < size ? notesUsed : size;
    memcpy(out, notes, n);
    notesUsed = 0;
    notes[0] = 0;
    pthread_mutex_unlock(&notesLock);
    return n;
}

/* A file created by name: the permissions it got, umask applied. */
static void noteCreated(int fd, int flags, const char* path)
{
    struct stat st;
    if (fd >= 0 && (flags & O_CREAT) && (flags & __O_TMPFILE) != __O_TMPFILE && fstat(fd, &st) == 0)
        note("created", st.st_mode, path, NULL);
}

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
        const int fd = real(path, flags, mode);                                                                \
        const int saved = errno;                                                                               \
        noteCreated(fd, flags, path);                                                                          \
        errno = saved;                                                                                         \
        return fd;                                                                                             \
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
        const int fd = real(dir, path, flags, mode);                                                           \
        const int saved = errno;                                                                               \
        noteCreated(fd, flags, path);                                                                          \
        errno = saved;                                                                                         \
        return fd;                                                                                             \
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

typedef int (*RenameFn)(const char*, const char*);

int rename(const char* oldpath, const char* newpath)
{
    struct stat st;
    if (lstat(oldpath, &st) == 0)
        note("renamed", st.st_mode, oldpath, newpath);
    static RenameFn real;
    if (!real)
        real = (RenameFn)dlsym(RTLD_NEXT, "rename");
    return real(oldpath, newpath);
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

