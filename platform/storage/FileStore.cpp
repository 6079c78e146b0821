#include "platform/storage/FileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>

#include "platform/storage/FileBits.h"
#include "platform/storage/SaveFaults.h"

namespace Engine {
namespace {

constexpr const char* kTempMarker = ".tmp-";

std::mutex faultsMutex;
SaveFaultPlan faults;

SaveFaultPlan CurrentSaveFaults(const std::string& path) {
    const std::lock_guard hold(faultsMutex);
    if (!faults.onlyPathsEndingWith.empty() && !path.ends_with(faults.onlyPathsEndingWith))
        return {};
    return faults;
}

std::string Describe(const char* what, const std::string& path, int err) {
    return std::string(what) + " \"" + path + "\": " + std::strerror(err);
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// The permission bits a file written at `path` keeps: those of `modeOf` when it is a regular
// file, else `path`'s own; none for a new file with nothing to follow.
std::optional<mode_t> ModeToKeep(const std::string& path, const std::string& modeOf) {
    struct stat info {};
    if (!modeOf.empty() && ::stat(modeOf.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
    return std::nullopt;
}

}  // namespace

void SetSaveFaults(const SaveFaultPlan& plan) {
    const std::lock_guard hold(faultsMutex);
    faults = plan;
}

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

TextWrite ReplaceFile(const std::string& path, std::string_view contents,
                      const std::string& modeOf) {
    const SaveFaultPlan plan = CurrentSaveFaults(path);
    auto after = [&](SaveStep step) {
        if (plan.afterStep) plan.afterStep(step, path);
    };
    after(SaveStep::kStarted);
    TextWrite result;
    auto fail = [&](std::string message, int err) {
        result.error = std::move(message);
        result.noSpace = err == ENOSPC || err == EDQUOT;
        return result;
    };

    // The pid keeps two running copies of the game from writing into each other's temporary file.
    const std::string temp = path + kTempMarker + std::to_string(::getpid());
    const std::optional<mode_t> mode = ModeToKeep(path, modeOf);
    // Created private and only then opened up to the mode it keeps, so that no one can open
    // the temporary file while it is more readable than the file it becomes.
    int fd =
        plan.fault == SaveFault::kPermission
            ? (errno = EACCES, -1)
            : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode ? 0600 : 0644);
    if (fd < 0) return fail(Describe("cannot create", temp, errno), errno);

    auto abandon = [&](std::string message, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return fail(std::move(message), err);
    };
    // A player who made the profile private keeps it private.
    if (mode && ::fchmod(fd, *mode) != 0)
        return abandon(Describe("cannot set the permissions of", temp, errno), errno);
    std::string_view bytes = contents;
    if (plan.fault == SaveFault::kShortWrite) bytes = bytes.substr(0, bytes.size() / 2);
    if (plan.fault == SaveFault::kDiskFull) {
        errno = ENOSPC;
        return abandon(Describe("cannot write", temp, errno), errno);
    }
    if (!WriteAll(fd, bytes)) return abandon(Describe("cannot write", temp, errno), errno);
    after(SaveStep::kTempWritten);
    // Without this the rename can reach the disk before the data does, and a power cut leaves
    // an empty file under the real name.
    if (plan.fault == SaveFault::kIoError) {
        errno = EIO;
        return abandon(Describe("cannot flush", temp, errno), errno);
    }
    if (::fsync(fd) != 0) return abandon(Describe("cannot flush", temp, errno), errno);
    after(SaveStep::kTempFlushed);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon(Describe("cannot close", temp, errno), errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        return abandon(Describe("cannot rename over", path, errno), errno);
    }
    result.replaced = true;
    after(SaveStep::kRenamed);

    // The new contents are in place; the rename itself is only durable once the folder is.
    const std::string folder = FolderOf(path);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return fail(Describe("cannot open folder", folder, errno), errno);
    int flushed = ::fsync(folderFd);
    if (plan.fault == SaveFault::kFolderIoError) flushed = (errno = EIO, -1);
    // EINVAL: the file system cannot flush folders, and there is nothing more to do.
    if (flushed != 0 && errno != EINVAL) {
        const int err = errno;
        ::close(folderFd);
        return fail(Describe("cannot flush folder", folder, err), err);
    }
    ::close(folderFd);
    result.durable = true;
    after(SaveStep::kFolderFlushed);
    return result;
}

bool AtomicReplaceFile(const std::string& path, std::string_view contents, std::string* error) {
    TextWrite result = ReplaceFile(path, contents);
    if (!result.durable && error) *error = std::move(result.error);
    return result.durable;
}

TextRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    TextRead result;
    auto refuse = [&](std::string reason) {
        result.status = TextReadStatus::kRefused;
        result.reason = std::move(reason);
        result.text.clear();
        return result;
    };
    // Non-blocking, so that a pipe at the path cannot hold the game at its start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return result;  // kMissing
        return refuse(Describe("cannot open", path, errno));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        return refuse(Describe("cannot look at", path, err));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse("\"" + path + "\" is " + FileKindOf(info.st_mode) + ", not a regular file");
    }
    auto tooLarge = [&] {
        ::close(fd);
        return refuse("\"" + path + "\" is larger than " + std::to_string(maxBytes / 1024) + " kB");
    };
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return tooLarge();
    result.text.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return refuse(Describe("cannot read", path, err));
        }
        // The file may grow while it is read.
        if (result.text.size() + static_cast<std::size_t>(got) > maxBytes) return tooLarge();
        result.text.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    result.status = TextReadStatus::kRead;
    return result;
}

std::string FollowLinks(const std::string& path) {
    std::string current = path;
    // The kernel gives up after 40 links; so does this.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length <= 0) return current;
        target.resize(static_cast<std::size_t>(length));
        if (target.front() != '/') {
            const std::size_t slash = current.find_last_of('/');
            if (slash != std::string::npos) target = current.substr(0, slash + 1) + target;
        }
        current = target;
    }
    return current;
}

int RemoveStaleTemporaryFiles(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::size_t slash = path.find_last_of('/');
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string marker = kTempMarker;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // The file's own temporary files, and those of a damaged copy being kept beside it.
        const std::size_t at = name.rfind(marker);
        if (at == std::string::npos || at < base.size() || !name.starts_with(base)) continue;
        const std::string middle = name.substr(base.size(), at - base.size());
        if (!middle.empty() && !middle.starts_with(".damaged-")) continue;
        const std::string digits = name.substr(at + marker.size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        if (::unlink((folder + "/" + name).c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

int TakeLock(const std::string& path, std::string* reason) {
    const std::string lockPath = path + ".lock";
    // A holder that leaves removes the lock file; whoever locked that removed file must try
    // again on the one now under the name, or two copies could each hold a lock.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::optional<mode_t> mode = ModeToKeep(lockPath, path);
        const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, mode ? 0600 : 0644);
        if (fd < 0) {
            if (reason) *reason = Describe("cannot create the lock file", lockPath, errno);
            return kNoLockPossible;
        }
        // Best effort: the lock file holds nothing, but it stays as private as the profile.
        if (mode) (void)::fchmod(fd, *mode & 0666);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            ::close(fd);
            if (reason) {
                *reason = err == EWOULDBLOCK
                              ? "\"" + path + "\" is in use by another running copy of the game"
                              : Describe("cannot lock", lockPath, err);
            }
            return err == EWOULDBLOCK ? kLockHeldElsewhere : kNoLockPossible;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::stat(lockPath.c_str(), &named) == 0 &&
            held.st_ino == named.st_ino && held.st_dev == named.st_dev) {
            return fd;
        }
        ::close(fd);
    }
    if (reason) *reason = "\"" + lockPath + "\" keeps changing under the game";
    return -1;
}

void ReleaseLock(const std::string& path, int fd) {
    if (fd < 0) return;
    ::unlink((path + ".lock").c_str());
    ::close(fd);
}

std::string KeepDamagedCopy(const std::string& path, std::string* error,
                            const std::string& modeOf) {
    std::string bytes;
    std::string readError;
    if (!ReadWholeFile(path, &bytes, &readError)) {
        Fail(error, std::move(readError));
        return {};
    }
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
        // A durable copy, so that the owner may replace the file as soon as this returns.
        TextWrite copy = ReplaceFile(candidate, bytes, modeOf.empty() ? path : modeOf);
        if (!copy.durable) {
            if (copy.replaced) ::unlink(candidate.c_str());
            Fail(error, std::move(copy.error));
            return {};
        }
        return candidate;
    }
    Fail(error, "every name like \"" + base + "\" is taken");
    return {};
}

}  // namespace Engine
