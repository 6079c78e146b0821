#pragma once
// Small pieces every writer of whole files shares (the profile's replace, the run's outputs):
// what kind of thing a path names, the folder a path lies in, and a write that goes on until
// every byte is down or the disk says no.
//
//     if (!S_ISREG(info.st_mode)) return "\"" + path + "\" is " + FileKindOf(info.st_mode);
//     if (!WriteAll(fd, bytes)) return std::strerror(errno);  // a full disk shows here
#include <sys/types.h>

#include <string>
#include <string_view>

namespace Engine {

// "a folder", "a pipe", "a device", "a socket" or "something else": what a path that is no
// regular file names, for a one-line message.
const char* FileKindOf(mode_t mode);

// The folder `path` lies in: "." for a bare name, "/" at the root.
std::string FolderOf(const std::string& path);

// Writes every byte, going on after a signal interrupts; false with errno set when the disk
// (or a file size limit) refuses the rest.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace Engine
