#include "platform/log/Console.h"

#include <atomic>
#include <cstdio>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace Engine {
namespace {

std::atomic<bool> gWait{true};

#ifndef __EMSCRIPTEN__
// A stop may come in on any thread, while any other waits on a reader: a byte in this pipe,
// never read, wakes every wait now and later, where a signal reaches one thread only.
std::atomic<int> gWakeRead{-1};
std::atomic<int> gWakeWrite{-1};

void MakeWakePipe() {
    static const bool made = [] {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
        gWakeRead = fds[0];
        gWakeWrite = fds[1];
        return true;
    }();
    (void)made;
}

// True once `fd` takes at least a byte, or reports the error the write will then get; false
// when it is full and no more waiting is wanted.
bool Ready(int fd) {
    MakeWakePipe();  // before the flag is read, so a stop after the read leaves its byte
    for (;;) {
        const bool wait = gWait;
        pollfd p[2] = {{fd, POLLOUT, 0}, {gWakeRead, POLLIN, 0}};
        const int r = ::poll(p, p[1].fd >= 0 ? 2 : 1, wait ? -1 : 0);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0 || p[0].revents != 0) return true;  // a failed poll leaves it to the write
        if (!wait || !gWait) return false;
    }
}
#endif

}  // namespace

bool Console::Write(Stream stream, std::string_view text) {
#ifdef __EMSCRIPTEN__
    std::FILE* out = stream == Stream::kOut ? stdout : stderr;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    std::fflush(out);
    return written;
#else
    const int fd = stream == Stream::kOut ? STDOUT_FILENO : STDERR_FILENO;
    while (!text.empty()) {
        if (!Ready(fd)) return false;
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            return false;  // EPIPE, ENOSPC, EIO...: the line is lost, the game is not
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
#endif
}

void Console::StopWaiting() {
    gWait = false;
#ifndef __EMSCRIPTEN__
    const char wake = 1;
    if (const int fd = gWakeWrite; fd >= 0 && ::write(fd, &wake, 1) < 0) {
        // full of earlier wakes already: every wait is woken as it is
    }
#endif
}

}  // namespace Engine
