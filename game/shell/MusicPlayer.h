#pragma once
// The background music and the two sound switches. Created once in the boot scene and kept
// across every scene load: the menus hear `main` once, then `loop` repeats; the match hears
// `loop`. The saved switches are read only here, when the player is created.
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Coilrush {

class MusicPlayer : public Engine::Component {
  public:
    static inline Engine::Handle<MusicPlayer> instance;
    // True when sound effects are on; read by SfxPlayer at every request. Effects are on
    // until a music player reads the saved switch.
    static inline bool globalSoundState = true;

    // What a music player created now makes of a saved switch, 1 = on, 0 = off: effects
    // ("SoundState") are on only at exactly 1, music ("MusicState") is audible unless 0, and a
    // missing key counts as 0. Nothing for any other key.
    static std::optional<int> AppliedSwitchState(const std::string& key);

    // The profile's audio, taken as a player created now takes it: the first-run seeding of
    // the switches when "Inited" is missing, the two switches and the two levels. The boot
    // calls it again after a progress reset, as the player outlives the wiped profile.
    void ApplySavedProfile();

    // The music and effects levels the player stored, on the mixer's two buses (the switches
    // still mute; a level only sets how loud).
    static void ApplySavedVolumes();

    // The game's gain staging: every clip peaks near -3 dBFS, so music and effects are each set
    // well under full scale, with the music a little under the effects; a busy match then sums
    // below -1 dBFS and the limiter only stands by.
    static constexpr float kMusicTrim = 0.42f;   // -7.5 dB
    static constexpr float kEffectsTrim = 0.5f;  // -6 dB
    static void ApplyHeadroom();

    // scene-set
    Engine::AudioClipPtr main;  // music of the menus
    Engine::AudioClipPtr loop;  // music of the match; repeats after `main` ends
    // The library's name of `main`: a player left without its clips takes them from the
    // library once they are made (a window's start-up makes them in the background).
    std::string mainName = "main";

    // music
    void PlayBgm(Engine::AudioClipPtr clip);
    void ToggleMusic();  // flips the music source's mute flag; playback goes on
    void ToggleSound();  // flips globalSoundState
    void OnSceneLoaded(const std::string& sceneName);

    // The source on this object that plays the music.
    Engine::AudioSource& musicSource() const { return *source_; }

    // lifecycle
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Takes the tracks still missing from the library, if made; true once both are here.
    bool TakeMadeTracks();

    Engine::AudioSource* source_ = nullptr;  // on this object, so it lives exactly as long
    int sceneLoadedListener_ = 0;
    bool effectsMade_ = false;
};

}  // namespace Coilrush
