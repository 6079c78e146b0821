#pragma once
// Whole-file storage for small files that must survive a crash or power cut: the per-user data
// folder, reading a file in one go, and replacing a file so that readers only ever see the old
// or the new contents, never a torn mix.
#include <string>
#include <string_view>

namespace Engine {

// The per-user folder for saved data, without a trailing slash; created if missing.
std::string UserDataFolder();

bool FileExists(const std::string& path);

// Reads every byte of `path` into `out`. On failure returns false and, if `error` is given,
// a one-line reason naming the path.
bool ReadWholeFile(const std::string& path, std::string* out, std::string* error);

// Writes `contents` to a temporary file beside `path`, flushes it to the disk, renames it over
// `path` and flushes the folder, so the replacement is durable once this returns true. On failure
// the old file is untouched, the temporary file is removed and `error` gets a one-line reason.
bool AtomicReplaceFile(const std::string& path, std::string_view contents, std::string* error);

// Moves a file that could not be used out of the way, to path + ".damaged-YYYYMMDD-HHMMSS"
// (with "-1", "-2"... when that name is taken), and returns the new name. Returns an empty
// string, with a reason in `error` if given, when the file could not be moved.
std::string SetAsideDamagedFile(const std::string& path, std::string* error = nullptr);

}  // namespace Engine
