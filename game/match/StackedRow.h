#pragma once
// Puts a list row under the rows before it: when it wakes, it moves its rectangle down one row
// height for each sibling ahead of it, so rows made from one template stack in the order they
// were made (the leaderboard's rows, top first).
//
//   row->gameObject().AddComponent<StackedRow>()->rowHeight = 25.0f;
#include "platform/core/Component.h"

namespace Coilrush {

class StackedRow : public Engine::Component {
  public:
    float rowHeight = 25.0f;  // layout units

    void Awake() override;
};

}  // namespace Coilrush
