#pragma once
// What the views of a snake read of it: its size and its name. Snake derives from it, so the
// follow camera and the name labels read a snake's object without depending on the snakes.
#include <string>

#include "platform/core/Component.h"

namespace Coilrush {

class SnakeInfo : public Engine::Component {
  public:
    int totalBodyParts = 0;  // body parts added and not removed
    std::string nickname;

    const std::string& GetNickname() const { return nickname; }
};

}  // namespace Coilrush
