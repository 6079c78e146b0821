#include "game/shell/SfxPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/art/Sounds.h"
#include "game/shell/AudioLibrary.h"
#include "game/shell/MusicPlayer.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"

namespace Coilrush {
namespace {

constexpr float kLoopedVolume = 0.5f;

// One sound asked for many times within this long (a magnet sweeping up a trail of ghost food)
// sounds once, a little louder; and no more than kVoicesPerSound of one sound ring at once.
constexpr float kMergeSeconds = 0.03f;
constexpr int kVoicesPerSound = 4;
// The boost hiss dies away instead of stopping dead.
constexpr float kLoopReleaseSeconds = 0.15f;

// The sounds heard hundreds of times a match vary a little each time: up to half a semitone
// either way and up to 1.5 dB quieter.
bool Varies(int sfxID) {
    return sfxID == SfxID::kEat || sfxID == SfxID::kEatGhost || sfxID == SfxID::kWheelTick;
}
constexpr float kPitchSpread = 0.029f;
constexpr float kLevelSpreadDb = 1.5f;

// The music steps back a few dB under the sounds a player must not miss.
struct Duck {
    int sfxID;
    float db;
    float seconds;
};
constexpr Duck kDucks[] = {
    {SfxID::kDeath, 5.0f, 0.7f},
    {SfxID::kTimerWarning, 4.0f, 0.25f},
    {SfxID::kMatchEnd, 6.0f, 2.5f},
};

// The clip for an ID, or null after a warning: a bad ID is a caller's bug, not a crash.
const Engine::AudioClipPtr* ClipAt(const std::vector<Engine::AudioClipPtr>& clips, const char* what,
                                   int id) {
    if (id < 0 || id >= static_cast<int>(clips.size())) {
        Engine::Log::Warning(std::string("sfx: no ") + what + " clip " + std::to_string(id) +
                             " (have " + std::to_string(clips.size()) + ")");
        return nullptr;
    }
    if (!clips[id]) {
        Engine::Log::Warning(std::string("sfx: ") + what + " clip " + std::to_string(id) +
                             " is missing");
        return nullptr;
    }
    return &clips[id];
}

}  // namespace

void SfxPlayer::Awake() {
    instance = this;
    if (!oneshotAso) oneshotAso = gameObject().AddComponent<Engine::AudioSource>();
    if (!loopedAso) loopedAso = gameObject().AddComponent<Engine::AudioSource>();
    oneshotAso->SetOneShotPolicy(kMergeSeconds, kVoicesPerSound);
    loopedAso->SetReleaseSeconds(kLoopReleaseSeconds);
    variation_ = 0x9E3779B9u;  // the same variations on every run
}

float SfxPlayer::NextVariation() {
    // Its own small stream: the game's random stream must not depend on what sounds.
    variation_ ^= variation_ << 13;
    variation_ ^= variation_ >> 17;
    variation_ ^= variation_ << 5;
    return float(variation_ >> 8) * (1.0f / 16777216.0f);
}

void SfxPlayer::PlaySfx(int sfxID, float vol) {
    PlayOnce(availableSfx, "effect", sfxID, vol);
}

void SfxPlayer::PlayAnnounce(int sfxID, float vol) {
    PlayOnce(availableAnnounce, "announcer", sfxID, vol);
}

void SfxPlayer::PlayOnce(const std::vector<Engine::AudioClipPtr>& clips, const char* what,
                         int sfxID, float vol) {
    // Drawn before the switch is checked, so a run's random stream does not depend on it.
    if (sfxID == -1) sfxID = Engine::Random::Range(0, static_cast<int>(clips.size()));
    if (!MusicPlayer::globalSoundState) return;
    Engine::AudioSource* source = oneshotAso.Get();
    if (!source) return;
    const Engine::AudioClipPtr* clip = ClipAt(clips, what, sfxID);
    if (!clip) return;
    if (&clips == &availableSfx) AudioLibrary::MakeSfxNow(sfxID);
    float pitch = 1.0f;
    float level = 1.0f;
    if (&clips == &availableSfx && Varies(sfxID)) {
        pitch = 1.0f + kPitchSpread * (2.0f * NextVariation() - 1.0f);
        level = std::pow(10.0f, -kLevelSpreadDb * NextVariation() / 20.0f);
    }
    // A clip is made at its table loudness for its usual volume; a louder request is heard at
    // the table's level, not above it.
    float heard = vol;
    if (&clips == &availableSfx && sfxID < Art::kSfxCount)
        heard = std::min(vol, Art::SfxLoudness(sfxID).volume);
    source->PlayOneShot(*clip, heard * level, sfxID, pitch);
    if (&clips == &availableSfx) {
        for (const Duck& d : kDucks)
            if (d.sfxID == sfxID)
                Engine::AudioMixer::Duck(Engine::AudioBus::Music, d.db * std::min(vol, 1.0f),
                                         d.seconds);
    }
    LogRequest(sfxID, vol);
}

void SfxPlayer::PlaySfxLooped(int sfxID) {
    Engine::AudioSource* source = loopedAso.Get();
    if (!source) return;
    const Engine::AudioClipPtr* clip = ClipAt(availableSfx, "effect", sfxID);
    if (!clip) return;
    AudioLibrary::MakeSfxNow(sfxID);
    source->SetClip(*clip);
    source->SetLoop(true);
    source->SetVolume(kLoopedVolume);
    // Called every frame: only a source that has gone quiet is started again.
    if (MusicPlayer::globalSoundState && !source->isPlaying()) {
        source->Play(sfxID);
        LogRequest(sfxID, kLoopedVolume);
    }
}

void SfxPlayer::StopLoopedSfx(int /*sfxID*/) {
    if (Engine::AudioSource* source = loopedAso.Get()) source->Stop();
}

void SfxPlayer::LogRequest(int sfxID, float vol) {
    if (requestLog.size() >= kRequestLogSize)
        requestLog.erase(requestLog.begin(), requestLog.begin() + kRequestLogSize / 4);
    requestLog.emplace_back(sfxID, vol);
}

}  // namespace Coilrush
