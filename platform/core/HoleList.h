#pragma once
// Lists kept in the order things were added, whose removals cost what was removed: a removal
// leaves a hole (null) that walks step over, and the holes are closed in one pass once they
// make up half the list, so each removal pays for at most one later move. The scene's hook
// lists and its list of objects are of this kind: a frame in which a few objects go no longer
// walks all the others.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {

// Holes closed once they are half of count entries (or at all, with always).
inline bool HolesToClose(std::size_t holes, std::size_t count, bool always) {
    return holes != 0 && (always || holes * 2 >= count);
}

// Each item knows its place, in its field Index.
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
    // Never while the list is being walked.
    void CloseHoles(bool always = false) {
        if (!HolesToClose(holes_, items_.size(), always)) return;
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

    // The entries in order, holes included (null).
    const std::vector<T*>& WithHoles() const { return items_; }
    std::size_t Count() const { return items_.size() - holes_; }

  private:
    std::vector<T*> items_;
    std::size_t holes_ = 0;
};

// Items added in rising order of a number they carry (Key: a creation count), found again by
// that number, so an item keeps no place of its own: one item may be in several lists.
template <class T, std::uint64_t T::*Key>
class OrderedHoleList {
  public:
    struct Entry {
        std::uint64_t key;
        T* item;  // null: removed
    };
    // item's key must be larger than every key in the list.
    void Add(T* item) { entries_.push_back({item->*Key, item}); }
    void Remove(const T* item) {
        const std::uint64_t key = item->*Key;
        auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const Entry& e, std::uint64_t k) { return e.key < k; });
        if (it == entries_.end() || it->item != item) return;
        it->item = nullptr;
        ++holes_;
    }
    // Never while the list is being walked.
    void CloseHoles(bool always = false) {
        if (!HolesToClose(holes_, entries_.size(), always)) return;
        std::erase_if(entries_, [](const Entry& e) { return e.item == nullptr; });
        holes_ = 0;
    }
    // Moves every entry of from to the end of this list, in order; their keys must already be
    // larger than every key here.
    void TakeAll(OrderedHoleList& from) {
        for (const Entry& e : from.entries_)
            if (e.item) Add(e.item);
        from.entries_.clear();
        from.holes_ = 0;
    }

    const std::vector<Entry>& WithHoles() const { return entries_; }

  private:
    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
};

}  // namespace Engine
