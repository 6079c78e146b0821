#pragma once
// A list kept in the order things were added, whose removals cost what was removed: an entry
// knows its place (in the field Index of the item), a removal leaves a hole (null) there that
// walks step over, and the holes are closed in one pass once they make up half the list, so
// each removal pays for at most one later move. The scene's hook lists and its list of objects
// are of this kind: a frame in which a few objects go no longer walks all the others.
#include <cstdint>
#include <vector>

namespace Engine {

template <class T, std::uint32_t T::*Index>
class HoleList {
  public:
    void Add(T* item) {
        item->*Index = static_cast<std::uint32_t>(items_.size());
        items_.push_back(item);
    }
    bool Holds(const T* item) const {
        const std::uint32_t i = item->*Index;
        return i < items_.size() && items_[i] == item;
    }
    void Remove(T* item) {
        if (!Holds(item)) return;
        items_[item->*Index] = nullptr;
        ++holes_;
    }
    // Closes the holes once they are half the list (or at all, with always). Never while the
    // list is being walked.
    void CloseHoles(bool always = false) {
        if (holes_ == 0 || (!always && holes_ * 2 < items_.size())) return;
        std::size_t kept = 0;
        for (T* item : items_) {
            if (!item) continue;
            item->*Index = static_cast<std::uint32_t>(kept);
            items_[kept++] = item;
        }
        items_.resize(kept);
        holes_ = 0;
    }
    // Moves every entry of from to the end of this list, in order.
    void TakeAll(HoleList& from) {
        for (T* item : from.items_)
            if (item) Add(item);
        from.items_.clear();
        from.holes_ = 0;
    }
    void Clear() {
        items_.clear();
        holes_ = 0;
    }

    // The entries in order, holes included (null).
    const std::vector<T*>& WithHoles() const { return items_; }
    std::size_t Count() const { return items_.size() - holes_; }
    bool HasHoles() const { return holes_ != 0; }

  private:
    std::vector<T*> items_;
    std::size_t holes_ = 0;
};

}  // namespace Engine
