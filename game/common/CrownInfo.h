#pragma once
// Who wears the leader's crown: CrownController derives from it, so the minimap marks the
// leader without depending on the match.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Coilrush {

class CrownInfo : public Engine::Component {
  public:
    Engine::ObjectRef target;  // the snake object wearing the crown
};

}  // namespace Coilrush
