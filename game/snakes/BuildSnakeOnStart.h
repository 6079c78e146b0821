#pragma once
// Builds its snake's body just before the snake's first frame, once the match settings it
// reads are set: for a plain Snake with no controller of its own to do it (the stand-in snakes
// of tests and showcases).
//
//   Snake* snake = go.AddComponent<Snake>();
//   go.AddComponent<BuildSnakeOnStart>();
#include "platform/core/Component.h"

namespace Coilrush {

class BuildSnakeOnStart : public Engine::Component {
  public:
    void Start() override;
};

}  // namespace Coilrush
