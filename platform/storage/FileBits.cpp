/*
 * Names file kinds, finds a path's folder and writes whole buffers, for code that works on file
 * descriptors directly.
 */
#include "platform/storage/FileBits.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {

const char* FileKindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // For "/x" the cut below would give an empty name instead of the root.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {  // nothing taken and no reason given: never loop on it
            errno = EIO;
            return false;
        }
        // A write may take only part: if 6 of 10 bytes went down, the next round offers the last
        // 4.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace Engine
