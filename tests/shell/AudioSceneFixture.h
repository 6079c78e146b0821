#pragma once
// Tiny headless scenes around the music and effect players: "Init" holds the persistent music
// player, "Menu" is empty, "Game" holds an effect player with one short clip per sound ID.
// The preference store lives in a temporary file for the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/art/Sounds.h"
#include "game/progression/PreferenceStore.h"
#include "game/shell/MusicPlayer.h"
#include "game/shell/SfxPlayer.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"
#include "tests/storage/TempFolder.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush::Testing {

// The stand-in clip of a sound ID: "sfx3" for ID 3.
inline std::string ClipName(int sfxID) {
    return "sfx" + std::to_string(sfxID);
}

inline Engine::AudioClipPtr ToneClip(const std::string& name, float seconds) {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = name;
    clip->samples.assign(static_cast<std::size_t>(seconds * Engine::kAudioSampleRate), 0.1f);
    return clip;
}

class AudioSceneTest : public HeadlessFrame {
  protected:
    static constexpr int kSfxClips = SfxID::kCount;
    static constexpr float kMainSeconds = 0.5f;   // 30 frames
    static constexpr float kLoopSeconds = 0.25f;  // 15 frames

    void SetUp() override {
        ASSERT_FALSE(folder_.Path().empty()) << "mkdtemp failed";
        HeadlessFrame::SetUp();
        Prefs().Open(folder_.File("prefs.json"));

        mainClip_ = ToneClip("main", kMainSeconds);
        loopClip_ = ToneClip("loop", kLoopSeconds);
        sfxClips_.clear();
        for (int id = 0; id < kSfxClips; ++id) sfxClips_.push_back(ToneClip(ClipName(id), 0.2f));

        Engine::SceneManager::Register("Init", [this] {
            Engine::GameObject* o = Engine::Scene::Current().CreateObject("Music");
            o->AddComponent<Engine::AudioSource>();
            auto* player = o->AddComponent<MusicPlayer>();
            player->main = mainClip_;
            player->loop = loopClip_;
        });
        Engine::SceneManager::Register("Menu", [] {});
        Engine::SceneManager::Register("Game", [this] {
            Engine::GameObject* o = Engine::Scene::Current().CreateObject("Sfx");
            o->AddComponent<SfxPlayer>()->availableSfx = sfxClips_;
        });
    }

    static PreferenceStore& Prefs() { return PreferenceStore::Instance(); }

    // Boots the music player and runs its first frame.
    void Boot() {
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Init"));
        RunFrames(1);
    }

    static Engine::AudioSource& Music() { return MusicPlayer::instance->musicSource(); }

    // Names of the clips the mixer was asked to start with Play, in order.
    static std::vector<std::string> PlayedClips() {
        std::vector<std::string> names;
        for (const Engine::AudioRequest& r : Engine::AudioMixer::Requests())
            if (r.kind == "play" || r.kind == "loop") names.push_back(r.clip);
        return names;
    }
    static std::vector<std::string> OneShots() {
        std::vector<std::string> names;
        for (const Engine::AudioRequest& r : Engine::AudioMixer::Requests())
            if (r.kind == "oneshot") names.push_back(r.clip);
        return names;
    }

    Engine::Testing::TempFolder folder_;
    Engine::AudioClipPtr mainClip_, loopClip_;
    std::vector<Engine::AudioClipPtr> sfxClips_;
};

}  // namespace Coilrush::Testing
