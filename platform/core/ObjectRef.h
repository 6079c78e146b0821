#pragma once
// Generation-checked references to scene objects: a removed object's reference reads as empty,
// so "if the target still exists" is one cheap test.
#include <cstdint>
#include <vector>

namespace Engine {

class GameObject;

struct ObjectRef {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object

    inline GameObject* Get() const;
    inline bool Alive() const;
    explicit operator bool() const { return Alive(); }
    bool operator==(const ObjectRef&) const = default;
};

namespace detail {
// Live objects by slot, with the generation each slot is on; an empty slot is on generation 0,
// which no live object's reference carries. Kept by the scene; read inline because every
// handle test in the frame goes through it, so a slot's object and generation share a line
// and the table's extent is one load.
struct Slot {
    GameObject* object = nullptr;
    std::uint32_t generation = 0;
};
struct SlotTable {
    // Slot 0 is never handed out. Its generation is one that no reference carries, so the
    // empty reference ({0, 0}) never matches it.
    static constexpr std::uint32_t kUnusedSlotGeneration = 0xffffffffu;
    std::vector<Slot> slots{Slot{nullptr, kUnusedSlotGeneration}};
    const Slot* data = slots.data();  // slots' storage and size, mirrored for the inline test
    std::size_t count = 1;
};
inline SlotTable gSlotTable;
}  // namespace detail

inline bool ObjectRef::Alive() const {
    const detail::SlotTable& t = detail::gSlotTable;
    return index < t.count && t.data[index].generation == generation;
}

inline GameObject* ObjectRef::Get() const {
    return Alive() ? detail::gSlotTable.data[index].object : nullptr;
}

// A component reference that is only followed while its object exists.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(T* component);  // NOLINT: handles are made from live components freely
    T* Get() const { return ref_.Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectRef Object() const { return ref_; }
    void Reset() { *this = Handle(); }

  private:
    ObjectRef ref_{};
    T* ptr_ = nullptr;
};

}  // namespace Engine
