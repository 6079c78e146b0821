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
// Live objects by slot, with the generation each slot is on. Kept by the scene; read inline
// because every handle test in the frame goes through it.
struct SlotTable {
    std::vector<GameObject*> objects{nullptr};
    std::vector<std::uint32_t> generations{0};
};
inline SlotTable gSlotTable;
}  // namespace detail

inline GameObject* ObjectRef::Get() const {
    const detail::SlotTable& t = detail::gSlotTable;
    return index < t.generations.size() && t.generations[index] == generation ? t.objects[index]
                                                                              : nullptr;
}

// A component reference that is only followed while its object exists.
// An empty slot is on generation 0, which only the empty reference names: a matching nonzero
// generation alone says the object is there.
inline bool ObjectRef::Alive() const {
    const detail::SlotTable& t = detail::gSlotTable;
    return generation != 0 && index < t.generations.size() && t.generations[index] == generation;
}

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
