#include "platform/app/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/storage/FileBits.h"
#include "platform/storage/FileStore.h"

namespace Engine {
namespace {

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// The path the bytes finally go to: links followed, so a link to a file keeps being a link.
bool Target(const std::string& path, std::string* target, std::string* error) {
    *target = FollowLinks(path);
    struct stat info {};
    if (::stat(target->c_str(), &info) == 0) {
        if (S_ISREG(info.st_mode)) return true;
        return Fail(error, std::string(FileKindOf(info.st_mode)) + ", not a file");
    }
    if (errno != ENOENT) return Fail(error, std::strerror(errno));
    const std::string folder = FolderOf(*target);
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return Fail(error, "no folder \"" + folder + "\"");
    return true;
}

}  // namespace

bool CheckOutputPath(const std::string& path, std::string* error) {
    std::string target;
    return Target(path, &target, error);
}

bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string* error) {
    std::string target;
    if (!Target(path, &target, error)) return false;
    // A name of our own: O_EXCL makes it a new regular file, never a pipe or a link someone
    // left there, and O_NONBLOCK keeps even that open from waiting on anything.
    const std::string temp = target + ".part-" + std::to_string(::getpid());
    ::unlink(temp.c_str());  // left by an earlier run of the same number that was killed
    int fd =
        ::open(temp.c_str(),
               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, std::strerror(errno));
    // The data is on the disk before the name moves: a crash never leaves an empty file under
    // the real name, and a disk that fills up on the way is seen here.
    bool ok = WriteAll(fd, bytes) && (::fsync(fd) == 0 || errno == EINVAL);
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (ok) return true;
    ::unlink(temp.c_str());
    return Fail(error, std::strerror(err));
}

}  // namespace Engine
