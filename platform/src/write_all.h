#pragma once
// Writing a whole buffer to a file descriptor: a write may take only part of it, or be
// interrupted by a signal before it wrote anything.
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <unistd.h>

namespace plat {

// 0 when every byte went out, else the errno of the write that failed (EIO for a write
// that took nothing). Calls only write(), so a signal handler may use it.
inline int writeAll(int fd, const void* data, std::size_t size) {
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, next, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        next += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

// The same for a pipe whose reader may be gone: the write fails with EPIPE instead of the
// signal ending the program.
inline int writeAllToPipe(int fd, const void* data, std::size_t size) {
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    const int failure = writeAll(fd, data, size);
    ::sigaction(SIGPIPE, &previous, nullptr);
    return failure;
}

} // namespace plat
