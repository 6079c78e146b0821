#pragma once
// Every snake there is, in the order they were made: the leaderboard, the bots and the run's
// snapshot read them here instead of searching every component of the scene. A snake joins as
// it is made and leaves as it is freed (the Entry each Snake holds), so the list never points
// past a snake's life.
#include <vector>

#include "platform/core/ObjectRef.h"

namespace Coilrush {

class Snake;

class SnakeRegistry {
  public:
    // The snakes that take part now, in the order they were made: on an active object that is
    // not being removed, enabled, and in the live scene (not one built in the background).
    static void Live(std::vector<Snake*>& out);
    // Every snake made and not yet freed, in that order.
    static const std::vector<Snake*>& All() { return all_; }
    // The snake on the object ref names (a head that a search found), or null. No component
    // of the object is looked at: the registry remembers where each snake's object lives.
    static Snake* Of(Engine::ObjectRef ref);

    // A snake's membership, held by the snake itself.
    class Entry {
      public:
        explicit Entry(Snake* snake) : snake_(snake) { Add(snake); }
        ~Entry() { Remove(snake_); }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

      private:
        Snake* snake_;
    };

  private:
    static void Add(Snake* snake);
    static void Remove(Snake* snake);
    static inline std::vector<Snake*> all_;
    // By the object's slot: the snake last found there (checked against its object on use).
    static inline std::vector<Snake*> bySlot_;
};

}  // namespace Coilrush
