// Every place the sound stops, hands over or comes back fades: music and effects made of
// smooth, steady clips, so any jump in the recording is a cut the mixer made.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/art/Sounds.h"
#include "game/shell/MusicPlayer.h"
#include "game/shell/SfxPlayer.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "tests/audio/MixMeasure.h"
#include "tests/audio/OfflineRender.h"
#include "tests/shell/AudioSceneFixture.h"

namespace Coilrush::Testing {
namespace {

// A steady level that rises from and falls back to silence over 10 ms, as real clips do.
Engine::AudioClipPtr Steady(const char* name, float seconds, float level) {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = name;
    const int n = int(seconds * Engine::kAudioSampleRate), edge = 441;
    for (int i = 0; i < n; ++i)
        clip->samples.push_back(level * float(std::min({i, n - 1 - i, edge})) / float(edge));
    return clip;
}

// A loop: a 50 Hz hum, a whole number of cycles long, so it wraps and starts without an edge.
Engine::AudioClipPtr Hum(const char* name, float level) {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = name;
    for (int i = 0; i < Engine::kAudioSampleRate; ++i)
        clip->samples.push_back(level * float(std::sin(2.0 * M_PI * 50.0 * i / 44100.0)));
    return clip;
}

// The largest jump between two neighbouring samples of the left channel.
float LargestJump(const Engine::WavData& w, std::size_t* where) {
    float worst = 0.0f;
    for (std::size_t f = 1; f < w.Frames(); ++f) {
        const float jump = std::fabs(w.samples[2 * f] - w.samples[2 * f - 2]);
        if (jump > worst) {
            worst = jump;
            *where = f;
        }
    }
    return worst;
}

class AudioFadesTest : public AudioSceneTest {
  protected:
    void SetUp() override {
        AudioSceneTest::SetUp();
        mainClip_ = Steady("main", 2.0f, 0.3f);
        loopClip_ = Hum("loop", 0.5f);
        sfxClips_.clear();
        for (int id = 0; id < kSfxClips; ++id) sfxClips_.push_back(Steady("sfx", 1.0f, 0.2f));
        sfxClips_[SfxID::kBoostLoop] = Hum("hiss", 0.4f);
    }
};

TEST_F(AudioFadesTest, StopsHandOversPausesAndResumesFade) {
    Boot();
    const auto r = Engine::Testing::RenderFrames(420, [](int frame) {
        SfxPlayer* sfx = SfxPlayer::instance.Get();
        if (frame == 30) Engine::SceneManager::LoadSceneNow("Game");  // menu music to the match's
        if (sfx && frame > 40 && frame < 300) sfx->PlaySfxLooped(SfxID::kBoostLoop);
        if (sfx && frame % 25 == 0) sfx->PlaySfx(SfxID::kEat, 1.0f);
        if (sfx && frame == 100) sfx->StopLoopedSfx(SfxID::kBoostLoop);  // the boost ends
        if (frame == 150) Engine::AudioMixer::SetPaused(true);
        if (frame == 210) Engine::AudioMixer::SetPaused(false);
        if (frame == 300) Engine::SceneManager::LoadSceneNow("Menu");  // effects gone mid-sound
        // and the recording's end is the player quitting
    });
    ASSERT_GT(Engine::Testing::PeakOf(r.wav, 160 * 735, 200 * 735), -1.0f);
    EXPECT_LT(Engine::Testing::PeakOf(r.wav, 160 * 735, 200 * 735), 1e-6f) << "paused is silent";
    EXPECT_GT(Engine::Testing::PeakOf(r.wav, 220 * 735, 290 * 735), 0.3f) << "and resumes";
    EXPECT_LT(std::fabs(r.wav.samples[r.wav.samples.size() - 2]), 1e-3f) << "quit fades to silence";
    std::size_t at = 0;
    EXPECT_LE(LargestJump(r.wav, &at), 0.02f) << "at frame " << at / 735;
}

}  // namespace
}  // namespace Coilrush::Testing
