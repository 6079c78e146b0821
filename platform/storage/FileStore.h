#pragma once
// Whole-file storage for small files that must survive a crash or power cut: the per-user data
// folder, reading a file in one go, and replacing a file so that readers only ever see the old
// or the new contents, never a torn mix.
#include <string>
#include <string_view>

#include "platform/storage/TextStorage.h"

namespace Engine {

// The per-user folder for saved data, without a trailing slash; created if missing.
std::string UserDataFolder();

bool FileExists(const std::string& path);

// Reads every byte of `path` into `out`. On failure returns false and, if `error` is given,
// a one-line reason naming the path.
bool ReadWholeFile(const std::string& path, std::string* out, std::string* error);

// Reads `path` whole when it is a regular file of at most `maxBytes`; a missing path is
// kMissing, anything else (a folder, a pipe, a device, a file too large, one that cannot be
// opened or read) is kRefused with a one-line reason. Never blocks on a pipe.
TextRead ReadRegularFile(const std::string& path, std::size_t maxBytes = kMaxStoredText);

// Writes `contents` to a temporary file beside `path`, flushes it to the disk, renames it over
// `path` and flushes the folder, so the replacement is durable once this returns true. On failure
// the old file is untouched, the temporary file is removed and `error` gets a one-line reason.
// An existing file keeps its permission bits.
bool AtomicReplaceFile(const std::string& path, std::string_view contents, std::string* error);
// The same, telling apart a replace that failed from one that is in place but not yet durable
// (the folder flush failed), and a full disk from other failures. When `modeOf` names a regular
// file, the new file takes that file's permission bits (a copy kept beside a private file is as
// private as it); otherwise `path`'s own, or the usual ones for a new file. The temporary file
// is never readable by more people than the file it becomes.
TextWrite ReplaceFile(const std::string& path, std::string_view contents,
                      const std::string& modeOf = {});

// `path` with every symbolic link along the last component followed, so a save through a link
// writes its target and the link stays. A path that is no link comes back as it is.
std::string FollowLinks(const std::string& path);

// Removes the temporary files interrupted replaces of `path` left (path + ".tmp-<pid>").
// Returns how many went.
int RemoveStaleTemporaryFiles(const std::string& path);

// An advisory lock held while the game runs on `path`: lock file path + ".lock", with `path`'s
// permission bits when it exists. Returns the
// lock's descriptor, or with a one-line reason kLockHeldElsewhere when another process holds
// it, kNoLockPossible when no lock file can be made there (a missing or read-only folder).
// ReleaseLock removes the lock file again.
constexpr int kLockHeldElsewhere = -1;
constexpr int kNoLockPossible = -2;
int TakeLock(const std::string& path, std::string* reason);
void ReleaseLock(const std::string& path, int fd);

// Keeps a durable copy of a file that could not be used, as path + ".damaged-YYYYMMDD-HHMMSS"
// (with "-1", "-2"... when that name is taken), and returns the copy's name. The file itself
// stays where it is until its owner replaces it, so there is never a moment without a file under
// its name. The copy takes the permission bits of `modeOf` (empty: of `path`). Returns an empty
// string, with a reason in `error` if given, when no copy could be made.
std::string KeepDamagedCopy(const std::string& path, std::string* error = nullptr,
                            const std::string& modeOf = {});

}  // namespace Engine
