#pragma once
// Numbered sound effects on request from any component: overlapping one-shots, and one
// looping effect (the boost hiss) that repeated requests keep going without restarting.
// Requests are dropped while MusicPlayer::globalSoundState is off.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Coilrush {

class SfxPlayer : public Engine::Component {
  public:
    static inline Engine::Handle<SfxPlayer> instance;

    // Every effect that sounded through any SfxPlayer this run, in order: (sound ID, volume).
    // One-shots give their volume scale; a looped effect is entered once, when it starts.
    // Bounded: once it holds kRequestLogSize entries, the oldest quarter is dropped.
    static constexpr std::size_t kRequestLogSize = 4096;
    static inline std::vector<std::pair<int, float>> requestLog;

    // scene-set
    std::vector<Engine::AudioClipPtr> availableSfx;       // by sound ID
    std::vector<Engine::AudioClipPtr> availableAnnounce;  // by announcer ID
    // Left empty, the player adds its own sources on its object.
    Engine::Handle<Engine::AudioSource> oneshotAso;
    Engine::Handle<Engine::AudioSource> loopedAso;

    // effects
    // sfxID -1 picks a clip at random.
    void PlaySfx(int sfxID, float vol);
    void PlayAnnounce(int sfxID, float vol);
    // Meant to be called every frame while the effect should sound.
    void PlaySfxLooped(int sfxID);
    void StopLoopedSfx(int sfxID);  // stops the looping effect, whatever the ID

    // lifecycle
    void Awake() override;

  private:
    void PlayOnce(const std::vector<Engine::AudioClipPtr>& clips, const char* what, int sfxID,
                  float vol);
    static void LogRequest(int sfxID, float vol);
    float NextVariation();  // in [0, 1)

    std::uint32_t variation_ = 0;
};

}  // namespace Coilrush
