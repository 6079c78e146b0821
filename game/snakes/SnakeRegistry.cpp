#include "game/snakes/SnakeRegistry.h"

#include <algorithm>

#include "game/snakes/Snake.h"

namespace Coilrush {

void SnakeRegistry::Live(std::vector<Snake*>& out) {
    out.clear();
    for (Snake* s : all_) {
        const Engine::GameObject& o = s->gameObject();
        if (s->enabled() && o.activeInHierarchy() && !o.IsBeingDestroyed() && !o.IsStaged())
            out.push_back(s);
    }
}

Snake* SnakeRegistry::Of(Engine::ObjectRef ref) {
    if (!ref.Alive()) return nullptr;
    if (ref.index < bySlot_.size())
        if (Snake* s = bySlot_[ref.index]; s && s->objectRef() == ref) return s;
    // First asked since the snake joined (or the slot was reused): find it once.
    for (Snake* s : all_) {
        const Engine::ObjectRef own = s->objectRef();
        if (own.index >= bySlot_.size()) bySlot_.resize(own.index + 1, nullptr);
        bySlot_[own.index] = s;
    }
    if (ref.index < bySlot_.size())
        if (Snake* s = bySlot_[ref.index]; s && s->objectRef() == ref) return s;
    return nullptr;
}

void SnakeRegistry::Add(Snake* snake) {
    all_.push_back(snake);
}

void SnakeRegistry::Remove(Snake* snake) {
    // A few dozen snakes at most: the search costs less than keeping places.
    const auto it = std::find(all_.begin(), all_.end(), snake);
    if (it != all_.end()) all_.erase(it);
    std::replace(bySlot_.begin(), bySlot_.end(), snake, static_cast<Snake*>(nullptr));
}

}  // namespace Coilrush
