/*
 * Forwards each effect request to the scene singleton that carries it out, looking that instance
 * up again on every call. Nothing is stored here, so the functions need no setup and no order, and
 * a null lookup ends the call quietly.
 */
#include "game/snakes/SnakeEffects.h"

#include "game/presentation/CameraShaker.h"
#include "game/presentation/FBParticleManager.h"
#include "game/shell/SfxPlayer.h"

namespace Coilrush::SnakeEffects {

void Particle(int pID, Engine::Vec3 pos) {
    if (FBParticleManager* effects = FBParticleManager::instance.Get())
        effects->CreateParticle(pID, pos, false, nullptr, 0.0f, 0.0f, 0.0f, 1.0f);
}

void Sound(int sfxID, float vol) {
    if (SfxPlayer* sfx = SfxPlayer::instance.Get()) sfx->PlaySfx(sfxID, vol);
}

void LoopedSound(int sfxID) {
    if (SfxPlayer* sfx = SfxPlayer::instance.Get()) sfx->PlaySfxLooped(sfxID);
}

// Either the player or its looping source may be absent; both are tested before the stop.
void StopLoopedSound() {
    // The looping source plays only the boost hiss, so stopping it stops exactly that.
    if (SfxPlayer* sfx = SfxPlayer::instance.Get())
        if (Engine::AudioSource* looped = sfx->loopedAso.Get()) looped->Stop();
}

void CameraShake(float duration, float magnitude) {
    if (CameraShaker* shaker = CameraShaker::instance.Get())
        shaker->PublicShake(duration, magnitude);
}

}  // namespace Coilrush::SnakeEffects
