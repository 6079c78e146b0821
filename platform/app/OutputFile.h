#pragma once
// The files a run writes for whoever started it: the screenshot and the snapshot. Each is a new
// file or replaces a regular file whole. The bytes go to a temporary file beside the target,
// which takes the target's name only once every byte has reached the disk, so a failed write (a
// full disk, a size limit) leaves no part of a file behind and an older file stays as it was.
// A target that is no regular file (a pipe, a device, a folder) is refused: writing into it
// could wait for a reader forever, or never reach a file at all.
#include <string>
#include <string_view>

namespace Engine {

// Whether `path` can take an output: a regular file, or a new file in a folder that exists. A
// symbolic link counts as what it leads to. False otherwise, with the reason in a few words
// ("a pipe, not a file", "no folder \"out\"", "No space left on device") for the caller to
// put after the path.
bool CheckOutputPath(const std::string& path, std::string* error);

// Writes `bytes` as the whole of `path`, checked as above. False, with the reason as above,
// when anything failed; nothing is left behind then.
bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string* error);

}  // namespace Engine
