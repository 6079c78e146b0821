#pragma once
// Grid cells by their packed coordinates, numbered densely in the order they were first used.
// The physics step looks cells up thousands of times a frame, so this is an open-addressing
// table with a multiplicative hash: no modulo, no nodes to chase. Cells are forgotten only all
// at once; a bounded world uses a bounded set of them.
#include <cstdint>
#include <vector>

namespace Engine {

class CellTable {
  public:
    // No cell packs to this: cell coordinates are held within 2^30 of the origin.
    static constexpr std::uint64_t kNoKey = 0x7fffffff7fffffffull;
    static constexpr std::uint32_t kNone = 0xffffffffu;

    // The cell's number, or kNone when it was never used.
    std::uint32_t Find(std::uint64_t key) const {
        if (keys_.empty()) return kNone;
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            if (keys_[i] == key) return numbers_[i];
            if (keys_[i] == kNoKey) return kNone;
        }
    }
    // The cell's number, giving it the next free one on first use.
    std::uint32_t FindOrAdd(std::uint64_t key) {
        if ((count_ + 1) * 2 > keys_.size()) Grow();
        std::size_t i = Home(key);
        for (; keys_[i] != kNoKey; i = (i + 1) & mask_)
            if (keys_[i] == key) return numbers_[i];
        keys_[i] = key;
        numbers_[i] = static_cast<std::uint32_t>(count_);
        return static_cast<std::uint32_t>(count_++);
    }
    std::size_t size() const { return count_; }
    // Forgets every cell and gives the table's storage back.
    void Clear() {
        keys_ = {};
        numbers_ = {};
        count_ = 0;
        mask_ = 0;
        shift_ = 64;
    }

  private:
    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void Grow() {
        std::vector<std::uint64_t> oldKeys = std::move(keys_);
        std::vector<std::uint32_t> oldNumbers = std::move(numbers_);
        const std::size_t capacity = oldKeys.empty() ? 1024 : oldKeys.size() * 2;
        keys_.assign(capacity, kNoKey);
        numbers_.assign(capacity, 0);
        mask_ = capacity - 1;
        shift_ = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1) --shift_;
        for (std::size_t j = 0; j < oldKeys.size(); ++j) {
            if (oldKeys[j] == kNoKey) continue;
            std::size_t i = Home(oldKeys[j]);
            while (keys_[i] != kNoKey) i = (i + 1) & mask_;
            keys_[i] = oldKeys[j];
            numbers_[i] = oldNumbers[j];
        }
    }

    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> numbers_;
    std::size_t count_ = 0;
    std::size_t mask_ = 0;
    int shift_ = 64;
};

}  // namespace Engine
