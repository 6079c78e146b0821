#pragma once
// A way for tests to break a durable file replace on purpose: a hook after each of its steps
// (where a test may kill or stop the process, as a crash or power cut would), and disk faults
// injected into the step they belong to. Never set in the game itself.
#include <string>

namespace Engine {

enum class SaveStep {
    kStarted,        // nothing written yet
    kTempWritten,    // every byte is in the temporary file
    kTempFlushed,    // ... and on the disk
    kRenamed,        // the temporary file is under the real name
    kFolderFlushed,  // ... and the rename is on the disk
};

enum class SaveFault {
    kNone,
    kDiskFull,       // the temporary file's write fails with ENOSPC
    kIoError,        // flushing the temporary file fails with EIO
    kShortWrite,     // only the first half of the bytes lands, and the disk claims it all did
    kPermission,     // the temporary file cannot be created: EACCES
    kFolderIoError,  // flushing the folder after the rename fails with EIO
};

struct SaveFaultPlan {
    // Runs on the thread that saves, after each step of a replace of a matching path.
    void (*afterStep)(SaveStep step, const std::string& path) = nullptr;
    SaveFault fault = SaveFault::kNone;
    std::string onlyPathsEndingWith;  // empty: every replace
};

// Replaces the plan for every later replace; a default plan switches everything off.
void SetSaveFaults(const SaveFaultPlan& plan);

}  // namespace Engine
