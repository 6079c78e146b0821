/*
 * Keeps registered stores packed at the front of a fixed array, so the frame-end walk needs no
 * null checks.
 */
#include "platform/storage/FrameSaves.h"

#include "platform/log/Log.h"

namespace Engine {

void FrameSaves::Register(SavedAtFrameEnd& store) {
    for (std::size_t i = 0; i < count_; ++i)
        if (stores_[i] == &store) return;
    // Checked after the duplicate search, so a store already listed never triggers the warning.
    if (count_ == kMaxStores) {
        Log::Warning("storage: more than " + std::to_string(kMaxStores) +
                     " stores to save at frame end; the newest is left out");
        return;
    }
    stores_[count_++] = &store;
}

void FrameSaves::Unregister(SavedAtFrameEnd& store) {
    // Closes the gap in place, keeping order: removing B from A, B, C leaves A, C and clears slot
    // 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i)
        if (stores_[i] != &store) stores_[kept++] = stores_[i];
    for (std::size_t i = kept; i < count_; ++i) stores_[i] = nullptr;
    count_ = kept;
}

void FrameSaves::SaveAll() {
    // By index: a store that closes while saving leaves the list under the walk.
    for (std::size_t i = 0; i < count_; ++i) stores_[i]->SaveIfDirty();
}

}  // namespace Engine
