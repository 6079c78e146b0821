#pragma once
// A snake's floating name: it sits 2 units above the snake's head and removes itself once the
// snake is gone.
#include <string>

#include "game/presentation/WorldText.h"
#include "platform/core/GameObject.h"

namespace Coilrush {

constexpr float kNicknameHeight = 2.0f;  // world units above the snake's own object

class NicknameController : public Engine::Component {
  public:
    Engine::ObjectRef targetToFollow;  // the snake's own object
    std::string nameToDisplay;
    Engine::Handle<WorldText> nameUI;  // scene-set on the template

    // Binds the label to a snake object and a name; the text is set once, here.
    void UpdateNicknameData(Engine::GameObject* _actor, const std::string& _name);

    // ---- following: after every snake has moved ----
    void LateUpdate() override;
};

}  // namespace Coilrush
