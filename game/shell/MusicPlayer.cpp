#include "game/shell/MusicPlayer.h"

#include "game/art/Sounds.h"
#include "game/progression/PlaySettings.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/shell/AudioLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace Coilrush {

void MusicPlayer::Awake() {
    Engine::DontDestroyOnLoad(&gameObject());
    gameObject().tag = "MusicPlayer";  // the boot scene's marker that it already ran
    instance = this;

    source_ = GetComponent<Engine::AudioSource>();
    if (!source_) source_ = gameObject().AddComponent<Engine::AudioSource>();
    source_->SetBus(Engine::AudioBus::Music);
    ApplySavedProfile();
}

void MusicPlayer::ApplySavedProfile() {
    ApplySavedVolumes();
    // First run: the switches start on. The order of the writes is part of the saved format.
    PreferenceStore& prefs = PreferenceStore::Instance();
    if (!prefs.HasKey(PrefKeys::kInited)) {
        prefs.SetInt(PrefKeys::kInited, 1);
        prefs.SetInt(PrefKeys::kSoundState, 1);
        prefs.SetInt(PrefKeys::kMusicState, 1);
    }
    // Set, not flipped: a player that has run a while takes the store as a new one would.
    globalSoundState = AppliedSwitchState(PrefKeys::kSoundState) == 1;
    source_->SetMute(AppliedSwitchState(PrefKeys::kMusicState) == 0);
}

void MusicPlayer::ApplyHeadroom() {
    Engine::AudioMixer::SetBusTrim(Engine::AudioBus::Music, Art::kMusicBusTrim);
    Engine::AudioMixer::SetBusTrim(Engine::AudioBus::Effects, Art::kEffectsBusTrim);
}

void MusicPlayer::ApplySavedVolumes() {
    ApplyHeadroom();
    Engine::AudioMixer::SetBusVolume(Engine::AudioBus::Music,
                                     PlaySettings::Get(PlaySettings::kMusicVolume) / 100.0f);
    Engine::AudioMixer::SetBusVolume(Engine::AudioBus::Effects,
                                     PlaySettings::Get(PlaySettings::kEffectsVolume) / 100.0f);
}

std::optional<int> MusicPlayer::AppliedSwitchState(const std::string& key) {
    const PreferenceStore& prefs = PreferenceStore::Instance();
    if (key == PrefKeys::kSoundState) return prefs.GetInt(key, 0) == 1 ? 1 : 0;
    if (key == PrefKeys::kMusicState) return prefs.GetInt(key, 0) == 0 ? 0 : 1;
    return std::nullopt;
}

void MusicPlayer::OnEnable() {
    // The player lives for the whole run; subscribe once, however often it is re-enabled.
    if (sceneLoadedListener_ != 0) return;
    sceneLoadedListener_ = Engine::SceneManager::AddSceneLoaded(
        [this](const std::string& sceneName) { OnSceneLoaded(sceneName); });
}

void MusicPlayer::Start() {
    if (main) PlayBgm(main);
}

bool MusicPlayer::TakeMadeTracks() {
    // A browser build makes a track a share a frame while it is asked for: the menu track
    // first, then the match track.
    if (!main) {
        main = AudioLibrary::MusicIfReady(mainName);
        if (!main) return false;
        if (mainName == "loop") loop = main;
        PlayBgm(main);
        return loop != nullptr;
    }
    if (!loop) {
        loop = AudioLibrary::MusicIfReady("loop");
        if (!loop) return false;
        // The menu track, begun before the match track was made, hands over to it as usual.
        if (source_->clip() == main) source_->SetFollower(loop);
    }
    return true;
}

void MusicPlayer::Update() {
    if ((!main || !loop) && !TakeMadeTracks()) return;
    // The effects a window's start-up left unmade follow the music, a few a frame.
    if (!effectsMade_) effectsMade_ = AudioLibrary::MakeMoreSfx();
    // `main` is heard once; after that `loop` plays on. Should the music ever stop, `loop`
    // starts again.
    if (!source_->isPlaying()) PlayBgm(loop);
}

void MusicPlayer::OnDestroy() {
    // Only an engine reset gets here; the listener must not outlive the object.
    if (sceneLoadedListener_ != 0) Engine::SceneManager::RemoveSceneLoaded(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
}

void MusicPlayer::PlayBgm(Engine::AudioClipPtr clip) {
    // The match track loops on itself sample for sample, and follows the menu track the
    // moment it ends: the music never stops for a frame between the two.
    const bool isLoop = clip == loop;
    source_->SetClip(std::move(clip));
    source_->SetLoop(isLoop);
    source_->SetFollower(isLoop ? nullptr : loop);
    source_->Play();
}

void MusicPlayer::ToggleMusic() {
    source_->SetMute(!source_->mute());
}

void MusicPlayer::ToggleSound() {
    globalSoundState = !globalSoundState;
}

void MusicPlayer::OnSceneLoaded(const std::string& sceneName) {
    const Engine::AudioClipPtr& wanted = sceneName == "Game" ? loop : main;
    if (wanted && source_->clip() != wanted) PlayBgm(wanted);
}

}  // namespace Coilrush
