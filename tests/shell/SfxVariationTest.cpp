// The frequent sounds vary a little each time they are heard, the rest play exactly as asked,
// and the music steps back under the sounds a player must not miss.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "game/art/Sounds.h"
#include "game/shell/MusicPlayer.h"
#include "game/shell/SfxPlayer.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/SceneManager.h"
#include "tests/audio/MixMeasure.h"
#include "tests/audio/OfflineRender.h"
#include "tests/shell/AudioSceneFixture.h"

namespace Coilrush::Testing {
namespace {

using Engine::AudioRequest;

TEST_F(AudioSceneTest, FrequentSoundsVaryALittleAndTheRestPlayAsAsked) {
    Boot();
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
    Engine::AudioMixer::ClearRequests();
    struct Case {
        int sfxID;
        bool varies;
    };
    for (const Case c :
         {Case{SfxID::kEat, true}, Case{SfxID::kEatGhost, true}, Case{SfxID::kWheelTick, true},
          Case{SfxID::kDeath, false}, Case{SfxID::kClick, false}}) {
        SCOPED_TRACE(c.sfxID);
        Engine::AudioMixer::ClearRequests();
        for (int i = 0; i < 12; ++i) {
            SfxPlayer::instance->PlaySfx(c.sfxID, 1.0f);
            RunFrames(4);  // apart, so none merges with the last
        }
        std::set<float> pitches, volumes;
        for (const AudioRequest& r : Engine::AudioMixer::Requests()) {
            if (r.kind != "oneshot") continue;
            pitches.insert(r.pitch);
            volumes.insert(r.volume);
            EXPECT_LE(r.volume, 1.0f);
            EXPECT_GE(20.0 * std::log10(r.volume), -1.5 - 1e-4) << "at most 1.5 dB quieter";
            EXPECT_LE(std::fabs(std::log2(r.pitch) * 12.0), 0.5 + 1e-4) << "half a semitone";
        }
        EXPECT_EQ(pitches.size() > 6, c.varies);
        EXPECT_EQ(volumes.size() > 6, c.varies);
        if (!c.varies) {
            EXPECT_EQ(*pitches.begin(), 1.0f);
            EXPECT_EQ(*volumes.begin(), 1.0f);
        }
    }
}

TEST_F(AudioSceneTest, TheMusicStepsBackUnderADeath) {
    // A steady hum for music and a silent death: what changes is the music alone.
    auto hum = std::make_shared<Engine::AudioClip>();
    hum->name = "loop";
    for (int i = 0; i < Engine::kAudioSampleRate; ++i)
        hum->samples.push_back(0.5f * float(std::sin(2.0 * M_PI * 50.0 * i / 44100.0)));
    mainClip_ = loopClip_ = hum;
    sfxClips_[SfxID::kDeath] = ToneClip("silent", 0.5f);
    std::fill(const_cast<std::vector<float>&>(sfxClips_[SfxID::kDeath]->samples).begin(),
              const_cast<std::vector<float>&>(sfxClips_[SfxID::kDeath]->samples).end(), 0.0f);
    Boot();
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
    const auto r = Engine::Testing::RenderFrames(150, [](int frame) {
        if (frame == 30) SfxPlayer::instance->PlaySfx(SfxID::kDeath, 1.0f);
    });
    auto level = [&](int frame) {  // the hum's peak over three frames from `frame`
        return Engine::Testing::Dbfs(
            Engine::Testing::PeakOf(r.wav, std::size_t(frame) * 735, std::size_t(frame + 3) * 735));
    };
    const double before = level(20);
    EXPECT_NEAR(level(50) - before, -5.0, 1.0) << "held down under the death";
    EXPECT_NEAR(level(140) - before, 0.0, 0.5) << "and back once it has passed";
}

}  // namespace
}  // namespace Coilrush::Testing
