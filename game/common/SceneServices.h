#pragma once
// The one way a component asks for something that lives above it in the folder stack: a
// sound, a particle effect, a camera shake, the death of a snake, the boost button's hold.
// Declared here, at the bottom, so a snake, a bot, the shop or a touch button can ask without
// including the sound player, the effect factory or the match; the scene builders install the
// one implementation, which knows all of them.
//
//   SceneServices::Get().Sound(SfxID::kClick, 1.0f);
//
// Until one is installed (an engine test that builds no game scene) the services are the quiet
// ones below: sounds and effects are dropped, and no death is taken, so Snake::Die removes the
// snake itself and says so in the log.
#include "platform/math/Vec.h"

namespace Coilrush {

class Snake;

class SceneServices {
  public:
    virtual ~SceneServices() = default;

    // sounds
    virtual void Sound(int /*sfxID*/, float /*vol*/) {}
    // The boost hiss: ask every frame while it should sound; it starts once and keeps going.
    virtual void LoopedSound(int /*sfxID*/) {}
    virtual void StopLoopedSound() {}

    // effects
    // Effect effectID of the effect factory at pos: no parent, no rotation, scale 1.
    virtual void Particle(int /*effectID*/, Engine::Vec3 /*pos*/) {}
    virtual void CameraShake(float /*duration*/, float /*magnitude*/) {}

    // the match
    // The whole death of snake (replacement, ghost food, game over, removal). False: nobody
    // took it, and the snake must remove itself.
    virtual bool SnakeDied(Snake& /*snake*/) { return false; }
    // The touch boost button pressed (true) or lifted by its last finger (false).
    virtual void BoostButton(bool /*held*/) {}

    // The installed services; null installs the quiet ones again.
    static SceneServices& Get() { return *installed_; }
    static void Install(SceneServices* services) { installed_ = services ? services : &Quiet(); }

  private:
    static SceneServices& Quiet() {
        static SceneServices quiet;
        return quiet;
    }
    static inline SceneServices* installed_ = &Quiet();
};

}  // namespace Coilrush
