// The game's sound as a player hears it, from offline renders of real scenes: headroom in a
// busy match, music without gaps, and every sound at its place in the loudness table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/art/Music.h"
#include "game/art/Sounds.h"
#include "game/boosters/BoostersController.h"
#include "game/common/BoosterData.h"
#include "game/input/Autopilot.h"
#include "game/match/GameController.h"
#include "game/scenes/Scenes.h"
#include "game/shell/AudioLibrary.h"
#include "game/shell/MusicPlayer.h"
#include "game/shell/SfxPlayer.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "tests/audio/MixMeasure.h"
#include "tests/audio/OfflineRender.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush::Testing {
namespace {

using Engine::Testing::Dbfs;
using Engine::Testing::LongestSilence;
using Engine::Testing::MeasureLoudness;
using Engine::Testing::RenderFrames;

class MixPlanTest : public HeadlessFrame {
  protected:
    static void PlaySfx(int id, float vol) {
        if (SfxPlayer* sfx = SfxPlayer::instance.Get()) sfx->PlaySfx(id, vol);
    }
};

// A match at its busiest: the magnet sweeping up ghost food, a burst of fourteen ghost eats
// in one frame now and then, eats, deaths nearby, the clock's warnings and the boost hiss, all
// over the match music.
TEST_F(MixPlanTest, ABusyMatchKeepsItsHeadroom) {
    Autopilot::enabled = true;
    RegisterScenes();
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
    BoosterData::magnetBoosterMaxTime = 1000.0f;
    const auto r = RenderFrames(60 * 60, [](int frame) {
        if (frame == 120)
            if (BoostersController* b = BoostersController::instance.Get()) b->EnableMagnetEffect();
        if (frame % 90 == 30)
            for (int i = 0; i < 14; ++i) PlaySfx(SfxID::kEatGhost, 1.0f);
        if (frame % 20 == 0) PlaySfx(SfxID::kEat, 1.0f);
        if (frame % 300 == 150) PlaySfx(SfxID::kDeath, 1.0f);
        if (frame % 600 == 45) PlaySfx(SfxID::kTimerWarning, 1.0f);
        if (frame % 240 < 120)
            if (SfxPlayer* sfx = SfxPlayer::instance.Get()) sfx->PlaySfxLooped(SfxID::kBoostLoop);
    });
    ASSERT_TRUE(BoosterData::isMagnetBoosterEnabled);
    EXPECT_LE(Dbfs(r.stats.peakIn), -1.0) << "the sum before the limiter";
    EXPECT_LE(r.stats.maxReductionDb, 1.0f);
    EXPECT_LE(Dbfs(Engine::Testing::PeakOf(r.wav)), -1.0);
}

// The menus from boot for three minutes: the menu track, the hand-over to the match track and
// its seams, never a moment of digital silence once the music has begun.
TEST_F(MixPlanTest, TheMusicNeverFallsSilent) {
    RegisterScenes();
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(BootSceneName()));
    const auto r = RenderFrames(180 * 60);
    EXPECT_LE(LongestSilence(r.wav, 44100, r.wav.Frames() - 44100 / 10), 0.001);
}

// Each sound played alone through the game's effect player at its usual volume, against the
// match track through the music bus: within 3 LU of its table entry.
TEST_F(MixPlanTest, EverySoundSitsAtItsTableLoudness) {
    MusicPlayer::ApplyHeadroom();
    Engine::GameObject* o = Engine::Scene::Current().CreateObject("Sounds");
    auto* sfx = o->AddComponent<SfxPlayer>();
    sfx->availableSfx = AudioLibrary::Sfx();
    auto* music = o->AddComponent<Engine::AudioSource>();
    music->SetBus(Engine::AudioBus::Music);
    music->SetClip(AudioLibrary::Music("loop"));
    music->Play();
    const auto track = RenderFrames(24 * 60);
    music->Stop();
    const double musicLufs = MeasureLoudness(track.wav).integrated;
    RunFrames(10);

    for (int id = 0; id < Art::kSfxCount; ++id) {
        const Art::SfxLevel level = Art::SfxLoudness(id);
        SCOPED_TRACE(Art::SfxName(id));
        const bool looped = id == SfxID::kBoostLoop;
        const auto r = RenderFrames(looped ? 120 : 200, [&](int frame) {
            if (looped)
                sfx->PlaySfxLooped(id);
            else if (frame == 0)
                sfx->PlaySfx(id, level.volume);
        });
        sfx->StopLoopedSfx(id);
        RunFrames(30);
        const double heard = MeasureLoudness(r.wav).momentaryMax;
        EXPECT_NEAR(heard - musicLufs, level.lu, 3.0)
            << "heard at " << heard << " LUFS against music at " << musicLufs;
    }
}

}  // namespace
}  // namespace Coilrush::Testing
