#include "game/shell/SfxPlayer.h"

#include <string>

#include "game/common/SfxRequest.h"
#include "game/shell/MusicPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"

namespace Coilrush {
namespace {

constexpr float kLoopedVolume = 0.5f;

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
    SfxRequest::play = [](int sfxID, float vol) {
        if (SfxPlayer* live = instance.Get()) live->PlaySfx(sfxID, vol);
    };
    if (!oneshotAso) oneshotAso = gameObject().AddComponent<Engine::AudioSource>();
    if (!loopedAso) loopedAso = gameObject().AddComponent<Engine::AudioSource>();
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
    source->PlayOneShot(*clip, vol, sfxID);
    LogRequest(sfxID, vol);
}

void SfxPlayer::PlaySfxLooped(int sfxID) {
    Engine::AudioSource* source = loopedAso.Get();
    if (!source) return;
    const Engine::AudioClipPtr* clip = ClipAt(availableSfx, "effect", sfxID);
    if (!clip) return;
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
