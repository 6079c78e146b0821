#pragma once
// A static event without arguments: listeners subscribe when they are enabled, unsubscribe when
// they are disabled, and re-read whatever shared state they show when notified.
#include <functional>
#include <utility>
#include <vector>

namespace Coilrush {

class Notification {
  public:
    using Listener = std::function<void()>;

    // Returns an id for Unsubscribe.
    int Subscribe(Listener listener) {
        const int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void Unsubscribe(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    bool HasSubscribers() const { return !listeners_.empty(); }
    void Clear() { listeners_.clear(); }

    // Calls every listener subscribed when the raise began; a listener may unsubscribe
    // itself or others, so the walk is over a copy.
    void Raise() const {
        if (listeners_.empty()) return;
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) e.listener();
    }

  private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace Coilrush
