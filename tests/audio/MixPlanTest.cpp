// The game's sound as a player hears it, from offline renders of real scenes: headroom in a
// busy match, music without gaps, and every sound at its place in the loudness table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
    std::printf(
        "mix: busy match: %.2f dBFS into the limiter, %.2f dBFS out, limiter %.2f dB on %lld "
        "of %lld samples\n",
        Dbfs(r.stats.peakIn), Dbfs(r.stats.peakOut), double(r.stats.maxReductionDb),
        r.stats.limitedSamples, r.stats.samples);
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
    const auto track = RenderFrames(int(AudioLibrary::Music("loop")->Length() * 60.0f));
    music->Stop();
    const double musicLufs = MeasureLoudness(track.wav).integrated;
    std::printf("mix: match music %.1f LUFS, peak %.2f dBFS\n", musicLufs,
                Dbfs(Engine::Testing::PeakOf(track.wav)));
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
        std::printf(
            "mix: %2d %-16s at %.2f: %6.1f LUFS, %+5.1f LU against the music (table %+5.1f), "
            "peak %6.2f dBFS\n",
            id, Art::SfxName(id), double(level.volume), heard, heard - musicLufs, double(level.lu),
            Dbfs(Engine::Testing::PeakOf(r.wav)));
        EXPECT_NEAR(heard - musicLufs, level.lu, 3.0)
            << "heard at " << heard << " LUFS against music at " << musicLufs;
    }
}

// The not-enough-coins sound says no firmly but is no buzz: its peaks stand clear of its
// loudest stretch (a square buzz is nearly all peak) and it keeps little energy up high.
TEST_F(MixPlanTest, TheFailedPurchaseIsFirmNotHarsh) {
    const Engine::AudioClipPtr clip = AudioLibrary::Sfx()[SfxID::kPurchaseFailed];
    const std::vector<float>& x = clip->samples;
    double peak = 0.0, loudest = 0.0;
    for (float v : x) peak = std::max(peak, double(std::fabs(v)));
    const std::size_t window = 4410;  // 100 ms
    for (std::size_t s = 0; s + window < x.size(); s += 441) {
        double e = 0.0;
        for (std::size_t i = s; i < s + window; ++i) e += double(x[i]) * double(x[i]);
        loudest = std::max(loudest, e / double(window));
    }
    const double crest = Dbfs(peak) - 10.0 * std::log10(loudest);
    std::printf("mix: failed purchase crest %.1f dB\n", crest);
    EXPECT_GE(crest, 3.0);
}

// A phone's speaker gives nothing under about 300 Hz: heard through one, each track keeps
// most of its loudness (the bass line speaks through its upper partials, the kick through its
// knock).
TEST_F(MixPlanTest, TheMusicCarriesOnAPhoneSpeaker) {
    for (const char* name : {"main", "loop"}) {
        SCOPED_TRACE(name);
        const Engine::AudioClipPtr track = AudioLibrary::Music(name);
        Engine::WavData full{2, Engine::kAudioSampleRate, {}};
        for (float v : track->samples) full.samples.insert(full.samples.end(), {v, v});
        Engine::WavData phone = full;
        for (int c = 0; c < 2; ++c) {
            for (int pass = 0; pass < 2; ++pass) {  // two second-order high-passes at 300 Hz
                const double w = std::tan(M_PI * 300.0 / 44100.0), q = 0.7071;
                const double a0 = 1.0 + w / q + w * w, a1 = 2.0 * (w * w - 1.0) / a0,
                             a2 = (1.0 - w / q + w * w) / a0;
                double z1 = 0.0, z2 = 0.0;
                for (std::size_t f = 0; f < phone.Frames(); ++f) {
                    float& x = phone.samples[2 * f + c];
                    const double y = x / a0 + z1;
                    z1 = -2.0 * x / a0 - a1 * y + z2;
                    z2 = x / a0 - a2 * y;
                    x = float(y);
                }
            }
        }
        const double drop = MeasureLoudness(phone).integrated - MeasureLoudness(full).integrated;
        std::printf("mix: %s on a phone speaker: %+.1f LU\n", name, drop);
        EXPECT_GE(drop, -5.0);
    }
}

}  // namespace
}  // namespace Coilrush::Testing
