#pragma once
// The two-state (off/on) toggle button of the sound and music switches: it shows its state's
// picture, stores the state under its key and flips the music player's switch when clicked.
// On the sound and music keys it shows what the music player applies, not the raw value.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIImage.h"

namespace Coilrush {

class ButtonStateController : public Engine::Component {
  public:
    std::array<Engine::Sprite, 2> availableStates{};  // 0 = off, 1 = on
    Engine::ObjectRef buttonImage;                    // the object whose image shows the state
    std::string prefsCode;                            // preference key of the state

    // lifecycle
    void Start() override;

    // click targets, bound by the scene
    void ChangeButtonState();
    void ChangeSoundState();
    void ChangeMusicState();

    int currentState() const { return currentState_; }

  private:
    void Show();

    Engine::Handle<Engine::UIImage> r_;
    int currentState_ = 1;
};

}  // namespace Coilrush
