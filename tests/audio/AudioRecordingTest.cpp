// What a headless run records is what the mixer plays, sample for sample and frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/Time.h"
#include "tests/audio/MixMeasure.h"
#include "tests/audio/OfflineRender.h"
#include "tests/support/HeadlessFrame.h"

namespace Engine::Testing {
namespace {

// A rising ramp, so every sample of it is different and a slip of one sample shows.
AudioClipPtr Ramp(float seconds, float top) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "ramp";
    // The product is cut to a whole count, so one second gives 44100 samples.
    const auto n = static_cast<std::size_t>(seconds * kAudioSampleRate);
    // Dividing by n leaves the last sample one step short of top, and a top of zero gives a silent
    // clip of the wanted length.
    for (std::size_t i = 0; i < n; ++i) clip->samples.push_back(top * float(i) / float(n));
    return clip;
}

class AudioRecordingTest : public HeadlessFrame {
  protected:
    // Each call adds a new object to the current scene, which keeps it; the tests only borrow the
    // pointer.
    AudioSource* Speaker() {
        return Scene::Current().CreateObject("Speaker")->AddComponent<AudioSource>();
    }
};

TEST_F(AudioRecordingTest, TheRecordingIsTheClipSampleForSample) {
    auto ramp = Ramp(1.0f, 0.5f);
    AudioSource* speaker = Speaker();
    speaker->SetVolume(0.5f);
    speaker->SetClip(ramp);
    speaker->Play();
    const Render r = RenderFrames(30);  // half a second
    ASSERT_EQ(r.wav.channels, 2);
    ASSERT_EQ(r.wav.sampleRate, kAudioSampleRate);
    // The loop below indexes 30 * 735 frames without a check of its own, so a short recording has
    // to end the test here.
    ASSERT_GE(r.wav.Frames(), std::size_t(30 * 735));
    for (std::size_t f = 0; f < 30 * 735; ++f) {
        // The source's volume is the only gain expected: at frame 11025 the ramp holds 0.125 and
        // the recording 0.0625.
        ASSERT_FLOAT_EQ(r.wav.samples[2 * f], 0.5f * ramp->samples[f]) << "frame " << f;
        ASSERT_FLOAT_EQ(r.wav.samples[2 * f + 1], r.wav.samples[2 * f]) << "frame " << f;
    }
}

TEST_F(AudioRecordingTest, FramesOfAnyLengthAddUpToTheClock) {
    AudioRecorder recorder;
    recorder.Start(1.0);
    // At 44.1 kHz only 0.0071 s is no whole number of samples (313.11). Seven passes make
    // 36148.77, which rounds to 36149; dropping the fraction in each frame would end at 36148 and
    // fail the exact comparison.
    const float lengths[] = {0.01f, 1.0f / 30.0f, 0.0071f, 1.0f / 60.0f, 0.05f};
    double total = 0.0;
    for (int pass = 0; pass < 7; ++pass)
        for (float dt : lengths) {
            FrameLoop::RunFrame(dt);
            total += dt;
        }
    const std::size_t expected = std::size_t(std::llround(Time::unscaledTime * kAudioSampleRate));
    const std::size_t frames = recorder.wav().Frames();
    recorder.Stop();
    EXPECT_EQ(frames, expected);
    EXPECT_NEAR(double(frames), total * kAudioSampleRate, 2.0);
}

TEST_F(AudioRecordingTest, TheLimiterReportsWhatItDid) {
    AudioSource* speaker = Speaker();
    auto loud = Ramp(0.5f, 0.0f);
    // Ramp made the clip as a non-const object, so writing through the cast is well defined. The
    // level has to be set before a voice plays it.
    std::fill(const_cast<std::vector<float>&>(loud->samples).begin(),
              const_cast<std::vector<float>&>(loud->samples).end(), 0.6f);
    struct Case {
        int voices;
        bool limited;
    };
    for (const Case c : {Case{1, false}, Case{3, true}}) {
        SCOPED_TRACE(c.voices);
        speaker->Stop();
        // The half-second clip outlasts the six rendered frames, so the earlier case's voice must
        // be stopped and given time to fade, or it would add to this case's peakIn.
        RunFrames(3);
        // With no one-shot policy set, starts in the same frame add up in full: three voices make
        // 1.8, which has to be limited, while one stays at 0.6.
        for (int i = 0; i < c.voices; ++i) speaker->PlayOneShot(loud);
        const Render r = RenderFrames(6);
        EXPECT_NEAR(r.stats.peakIn, 0.6f * float(c.voices), 1e-4f);
        EXPECT_NEAR(r.stats.peakOut, PeakOf(r.wav), 1e-6f);
        EXPECT_LT(r.stats.peakOut, 1.0f);
        EXPECT_EQ(r.stats.limitedSamples > 0, c.limited);
        // The mix holds a constant level, so the ratio of the two peaks is also the deepest
        // reduction: 1.8 in and less than 1.0 out means more than 5.1 dB.
        if (c.limited)
            EXPECT_NEAR(r.stats.maxReductionDb, Dbfs(r.stats.peakIn) - Dbfs(r.stats.peakOut), 1e-3);
        else
            EXPECT_EQ(r.stats.maxReductionDb, 0.0f);
    }
}

}  // namespace
}  // namespace Engine::Testing
