#include "platform/storage/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace Engine {
namespace {

std::string Describe(const char* what, const std::string& path, int err) {
    return std::string(what) + " \"" + path + "\": " + std::strerror(err);
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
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
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool ReadWholeFile(const std::string& path, std::string* out, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(error, Describe("cannot open", path, errno));
    std::string bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return Fail(error, Describe("cannot read", path, err));
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (out) *out = std::move(bytes);
    return true;
}

bool AtomicReplaceFile(const std::string& path, std::string_view contents, std::string* error) {
    // The pid keeps two running copies of the game from writing into each other's temporary file.
    const std::string temp = path + ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, Describe("cannot create", temp, errno));

    auto abandon = [&](std::string message) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, std::move(message));
    };
    if (!WriteAll(fd, contents)) return abandon(Describe("cannot write", temp, errno));
    // Without this the rename can reach the disk before the data does, and a power cut leaves
    // an empty file under the real name.
    if (::fsync(fd) != 0) return abandon(Describe("cannot flush", temp, errno));
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon(Describe("cannot close", temp, errno));
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        return abandon(Describe("cannot rename over", path, errno));
    }

    // The new contents are in place; the rename itself is only durable once the folder is.
    const std::string folder = FolderOf(path);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return Fail(error, Describe("cannot open folder", folder, errno));
    // EINVAL: the file system cannot flush folders, and there is nothing more to do.
    if (::fsync(folderFd) != 0 && errno != EINVAL) {
        const int err = errno;
        ::close(folderFd);
        return Fail(error, Describe("cannot flush folder", folder, err));
    }
    ::close(folderFd);
    return true;
}

std::string SetAsideDamagedFile(const std::string& path, std::string* error) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".damaged-" + stamp;

    // A damaged file kept earlier in the same second must never be overwritten.
    constexpr int kMaxSuffix = 1000;
    for (int suffix = 0; suffix <= kMaxSuffix; ++suffix) {
        const std::string candidate = suffix == 0 ? base : base + "-" + std::to_string(suffix);
        struct stat info {};
        if (::lstat(candidate.c_str(), &info) == 0) continue;
        if (::rename(path.c_str(), candidate.c_str()) != 0) {
            Fail(error, Describe("cannot rename", path, errno));
            return {};
        }
        return candidate;
    }
    Fail(error, "every name like \"" + base + "\" is taken");
    return {};
}

}  // namespace Engine
