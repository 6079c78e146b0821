#include "game/scenes/GameServices.h"

#include "game/common/SceneServices.h"
#include "game/match/GameController.h"
#include "game/match/SnakeDeath.h"
#include "game/presentation/CameraShaker.h"
#include "game/presentation/FBParticleManager.h"
#include "game/shell/SfxPlayer.h"

namespace Coilrush {
namespace {

// Each service goes to the scene's own component of that kind. A scene may lack one (the menu
// has no effect factory or shaker, a test arena may have no sound player), and then the call
// has nothing to do: that is the one place where a missing component is passed over.
class GameServices final : public SceneServices {
  public:
    void Sound(int sfxID, float vol) override {
        if (SfxPlayer* sfx = SfxPlayer::instance.Get()) sfx->PlaySfx(sfxID, vol);
    }
    void LoopedSound(int sfxID) override {
        if (SfxPlayer* sfx = SfxPlayer::instance.Get()) sfx->PlaySfxLooped(sfxID);
    }
    void StopLoopedSound() override {
        // The looping source plays only the boost hiss, so stopping it stops exactly that.
        if (SfxPlayer* sfx = SfxPlayer::instance.Get()) sfx->StopLoopedSfx(-1);
    }
    void Particle(int effectID, Engine::Vec3 pos) override {
        if (FBParticleManager* effects = FBParticleManager::instance.Get())
            effects->CreateParticle(effectID, pos, false, nullptr, 0.0f, 0.0f, 0.0f, 1.0f);
    }
    void CameraShake(float duration, float magnitude) override {
        if (CameraShaker* shaker = CameraShaker::instance.Get())
            shaker->PublicShake(duration, magnitude);
    }
    bool SnakeDied(Snake& snake) override {
        // The match's rules of a death hold in every arena, with or without its controller.
        RunSnakeDeath(snake);
        return true;
    }
    void BoostButton(bool held) override {
        GameController* match = GameController::instance.Get();
        if (!match) return;
        held ? match->EnableSpeedBoostViaUI() : match->DisableSpeedBoostViaUI();
    }
};

}  // namespace

void InstallGameServices() {
    static GameServices services;
    SceneServices::Install(&services);
}

}  // namespace Coilrush
