// Stands between the writer and the C library for every call that changes a
// file: writing to a regular file, truncating, linking, renaming, removing.
// Once armed, the calls are counted; the chosen one either stops the program
// (SIGSTOP, so that the test can kill it exactly there) or fails as a full
// disk would. Lock files are left alone.

#undef _FORTIFY_SOURCE
#undef _FILE_OFFSET_BITS

#include "FileCallHook.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// While this is false, the wrappers below hand each call on to the real function without counting
// it. The descriptor wrappers test it first, which spares unarmed writes the look-up of the file's
// type and name.
bool g_armed = false;
// Calls counted since the last arm(). The value stays after disarm(), which returns it. It is a
// plain variable, so the numbering is only repeatable while the file calls come from one thread.
long g_count = 0;
// Number of the chosen call. Counting starts at 0, so -1 matches no call and the run is only
// counted.
long g_at = -1;
bool g_fail = false;

// RTLD_NEXT searches the objects after this one, so the look-up finds the C library's function and
// not the wrapper of the same name, which would call itself without end. The cast is unchecked: F
// must match the real signature exactly.
template <typename F>
F next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// A lock file guards a save but holds none of its content; a lock left by a
// killed program only delays the next save until it counts as stale.
bool isLockFile(const char* path)
{
    // A null path gets length 0 and so is no lock file. For "a.lock", n is 6 and the comparison
    // starts at offset 1.
    const size_t n = path != nullptr ? std::strlen(path) : 0;
    return n >= 5 && std::strcmp(path + n - 5, ".lock") == 0;
}

// Keeps output to a terminal or pipe out of the count, and lock files too. A descriptor carries no
// name, so the name is fetched from the system.
bool isRegularFile(int fd)
{
    // When fstat fails, the call goes uncounted to the real function, which reports the error
    // itself.
    struct stat st = {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // On Linux, each entry in this folder is a link to the file that the descriptor has open.
    char fdLink[64];
    char target[4096];
    std::snprintf(fdLink, sizeof fdLink, "/proc/self/fd/%d", fd);
    // readlink writes no terminating null; the byte held back here leaves room for the one set
    // below.
    const ssize_t n = readlink(fdLink, target, sizeof target - 1);
    if (n <= 0)
        return true;
    target[n] = '\0';
    return !isLockFile(target);
}

// True when the call is to fail; stops the program when it is the chosen one.
bool reached(int error)
{
    if (!g_armed)
        return false;
    // The number before the increase is compared: with g_at 2, the third call matches. Counting
    // goes on afterwards, so just one call per arming is chosen.
    if (g_count++ != g_at)
        return false;
    if (g_fail) {
        errno = error;
        return true;
    }
    // SIGSTOP can't be caught or ignored. The real call hasn't run yet, so the file is as the
    // earlier calls left it. If the program is continued, the call goes ahead normally.
    raise(SIGSTOP);
    return false;
}

// Truncating empties an existing file before any write, so such an open counts as a change.
// Creating a file without O_TRUNC is not counted.
bool opensToChange(int flags)
{
    return (flags & O_TRUNC) != 0;
}

// The mode is read as int because narrower arguments are promoted to int when passed through an
// ellipsis.
mode_t modeOf(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

} // namespace

namespace filehook {

// Each arming numbers the calls from 0 again.
void arm(long at, bool fail)
{
    g_count = 0;
    g_at = at;
    g_fail = fail;
    g_armed = true;
}

long disarm()
{
    g_armed = false;
    return g_count;
}

} // namespace filehook

extern "C" {

// Having the C library's name and C linkage, this definition is found ahead of the library's own.
// The real function is looked up once, on the first call. reached() must stay last in the
// condition: it uses up a number, which a write to a pipe or lock file must not do.
ssize_t write(int fd, const void* buf, size_t n)
{
    static auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    if (g_armed && isRegularFile(fd) && reached(ENOSPC))
        return -1;
    return real(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t at)
{
    static auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (g_armed && isRegularFile(fd) && reached(ENOSPC))
        return -1;
    return real(fd, buf, n, at);
}

// Code built for 64-bit file offsets calls this name instead of pwrite, so both need a wrapper.
ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t at)
{
    static auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    if (g_armed && isRegularFile(fd) && reached(ENOSPC))
        return -1;
    return real(fd, buf, n, at);
}

// Counts as one call, however many buffers it writes.
ssize_t writev(int fd, const struct iovec* iov, int count)
{
    static auto real = next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (g_armed && isRegularFile(fd) && reached(ENOSPC))
        return -1;
    return real(fd, iov, count);
}

int ftruncate(int fd, off_t length)
{
    static auto real = next<int (*)(int, off_t)>("ftruncate");
    if (g_armed && isRegularFile(fd) && reached(ENOSPC))
        return -1;
    return real(fd, length);
}

int ftruncate64(int fd, off64_t length)
{
    static auto real = next<int (*)(int, off64_t)>("ftruncate64");
    if (g_armed && isRegularFile(fd) && reached(ENOSPC))
        return -1;
    return real(fd, length);
}

// The new name decides whether a lock file is meant. Nothing tests g_armed here because reached()
// does.
int rename(const char* from, const char* to)
{
    static auto real = next<int (*)(const char*, const char*)>("rename");
    if (!isLockFile(to) && reached(EIO))
        return -1;
    return real(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    static auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    if (!isLockFile(to) && reached(EIO))
        return -1;
    return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    static auto real = next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    if (!isLockFile(to) && reached(EIO))
        return -1;
    return real(fromDir, from, toDir, to, flags);
}

int link(const char* from, const char* to)
{
    static auto real = next<int (*)(const char*, const char*)>("link");
    if (!isLockFile(to) && reached(EIO))
        return -1;
    return real(from, to);
}

// linkat can give a name to a file opened without one, so the name that appears is checked, not
// the source.
int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    static auto real = next<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (!isLockFile(to) && reached(EIO))
        return -1;
    return real(fromDir, from, toDir, to, flags);
}

// Removing a lock file passes uncounted; removing any other file takes a number.
int unlink(const char* path)
{
    static auto real = next<int (*)(const char*)>("unlink");
    if (!isLockFile(path) && reached(EIO))
        return -1;
    return real(path);
}

int unlinkat(int dir, const char* path, int flags)
{
    static auto real = next<int (*)(int, const char*, int)>("unlinkat");
    if (!isLockFile(path) && reached(EIO))
        return -1;
    return real(dir, path, flags);
}

// open takes its mode through an ellipsis, so the wrapper must too. The mode is always handed on,
// since the real function ignores it when it creates nothing. #name turns the macro's argument
// into the symbol to look up, which keeps wrapper and real function paired.
#define NEREVO_HOOK_OPEN(name)                                                                               \
    int name(const char* path, int flags, ...)                                                               \
    {                                                                                                        \
        static auto real = next<int (*)(const char*, int, ...)>(#name);                                      \
        va_list args;                                                                                        \
        va_start(args, flags);                                                                               \
        const mode_t mode = modeOf(flags, args);                                                             \
        va_end(args);                                                                                        \
        if (opensToChange(flags) && !isLockFile(path) && reached(ENOSPC))                                    \
            return -1;                                                                                       \
        return real(path, flags, mode);                                                                      \
    }
NEREVO_HOOK_OPEN(open)
NEREVO_HOOK_OPEN(open64)

#define NEREVO_HOOK_OPENAT(name)                                                                             \
    int name(int dir, const char* path, int flags, ...)                                                      \
    {                                                                                                        \
        static auto real = next<int (*)(int, const char*, int, ...)>(#name);                                 \
        va_list args;                                                                                        \
        va_start(args, flags);                                                                               \
        const mode_t mode = modeOf(flags, args);                                                             \
        va_end(args);                                                                                        \
        if (opensToChange(flags) && !isLockFile(path) && reached(ENOSPC))                                    \
            return -1;                                                                                       \
        return real(dir, path, flags, mode);                                                                 \
    }
NEREVO_HOOK_OPENAT(openat)
NEREVO_HOOK_OPENAT(openat64)

} // extern "C"
