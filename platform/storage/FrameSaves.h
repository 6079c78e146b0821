#pragma once
// Stores that keep their writes in memory and put them on disk at the end of the frame in which
// they happened. A store registers itself when it opens a file and leaves when it closes; the
// frame loop saves every registered store after the frame's removals, so a write made while an
// object was being removed is on disk by the end of that same frame.
#include <array>
#include <cstddef>

namespace Engine {

class SavedAtFrameEnd {
  public:
    // Writes pending changes; nothing when there are none. Never throws: failures are logged.
    virtual void SaveIfDirty() = 0;

  protected:
    ~SavedAtFrameEnd() = default;
};

class FrameSaves {
  public:
    static void Register(SavedAtFrameEnd& store);  // twice is once; warns when full
    static void Unregister(SavedAtFrameEnd& store);
    // Saves every registered store, in the order they registered.
    static void SaveAll();

  private:
    // A plain array: stores that are statics themselves may leave during exit, after any
    // container with a destructor could already be gone.
    static constexpr std::size_t kMaxStores = 8;
    static inline std::array<SavedAtFrameEnd*, kMaxStores> stores_{};
    static inline std::size_t count_ = 0;
};

}  // namespace Engine
