// How the mixer shares and ends voices: one sound started many times at once sounds once, a
// little louder; a cap on how many of one sound ring; stops and removed sources fade instead
// of cutting; a follower clip takes over from the sample after the last.
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/audio/MixMeasure.h"
#include "tests/audio/OfflineRender.h"
#include "tests/support/HeadlessFrame.h"

namespace Engine::Testing {
namespace {

// A flat clip makes the recorded level read directly as gain: any change in it comes from the
// mixer, not from the waveform.
AudioClipPtr Constant(const char* name, float seconds, float value) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(static_cast<std::size_t>(seconds * kAudioSampleRate), value);
    return clip;
}

class OneShotPolicyTest : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        speaker_ = Scene::Current().CreateObject("Speaker")->AddComponent<AudioSource>();
    }
    AudioSource* speaker_ = nullptr;
};

TEST_F(OneShotPolicyTest, ManyStartsAtOnceSoundOnceALittleLouder) {
    auto blip = Constant("blip", 0.5f, 0.1f);
    // Starts of one clip within 0.03 s merge into one voice, and at most four voices of it ring
    // together.
    speaker_->SetOneShotPolicy(0.03f, 4);
    struct Case {
        int starts;
        float least, most;  // of the single start's level
    };
    // Fourteen starts must peak between 0.13 and 0.15, where a plain sum would reach 1.4.
    for (const Case c : {Case{1, 1.0f, 1.0f}, Case{2, 1.1f, 1.3f}, Case{14, 1.3f, 1.5f}}) {
        SCOPED_TRACE(c.starts);
        for (int i = 0; i < c.starts; ++i) speaker_->PlayOneShot(blip);
        // No frame has run yet, so the merge has to happen as the starts are made, not when they
        // are mixed.
        EXPECT_EQ(AudioMixer::VoiceCount(), 1);
        const Render r = RenderFrames(6);
        EXPECT_GE(PeakOf(r.wav), 0.1f * c.least - 1e-5f);
        EXPECT_LE(PeakOf(r.wav), 0.1f * c.most + 1e-5f);
        // One second outlasts the half-second blip, so the next case finds no voice left to merge
        // with or add to its peak.
        RunFrames(60);
    }
}

TEST_F(OneShotPolicyTest, NoMoreThanTheCapOfOneSoundRing) {
    auto blip = Constant("blip", 1.0f, 0.1f);
    auto other = Constant("other", 1.0f, 0.1f);
    speaker_->SetOneShotPolicy(0.03f, 4);
    // The ten starts span half a second and each blip lasts a full one, so none has run out by the
    // count below; only the cap can bring ten down to four.
    for (int i = 0; i < 10; ++i) {
        speaker_->PlayOneShot(blip);
        RunFrames(3);  // 50 ms apart: too far apart to merge
    }
    EXPECT_EQ(AudioMixer::VoiceCount(), 4);
    speaker_->PlayOneShot(other);
    EXPECT_EQ(AudioMixer::VoiceCount(), 5) << "the cap is per sound";
}

TEST_F(OneShotPolicyTest, StopsAndRemovedSourcesFadeOut) {
    auto hum = Constant("hum", 5.0f, 0.25f);
    struct Case {
        const char* what;
        bool destroy;
    };
    for (const Case c : {Case{"a stop", false}, Case{"a source removed", true}}) {
        SCOPED_TRACE(c.what);
        AudioSource* source = Scene::Current().CreateObject("Hum")->AddComponent<AudioSource>();
        source->SetClip(hum);
        source->SetLoop(true);
        source->Play();
        // The hum loops, so it cannot end by itself. The callback acts ahead of frame 10, which
        // puts the stop or removal at sample 7350.
        const Render r = RenderFrames(20, [&](int frame) {
            if (frame != 10) return;
            if (c.destroy)
                Scene::Current().Destroy(&source->gameObject());
            else
                source->Stop();
        });
        // The removed source is not asked, since its pointer may no longer be valid after Destroy.
        EXPECT_FALSE(c.destroy ? false : source->isPlaying());
        // A cut from 0.25 would show as a step of 0.25. A straight fade over n samples bends by
        // 0.25 / n, so it has to last at least 250 samples to pass. Starting at sample 2 keeps the
        // hum's own onset out of the measure.
        EXPECT_LE(LargestStep(r.wav, 2, r.wav.Frames()), 0.001f) << "a fade, not a cut";
        // Sample 13 * 735 lies three frames, or 50 ms, after the stop.
        EXPECT_LT(PeakOf(r.wav, 13 * 735), 1e-6f) << "silent within a frame or two";
        // Only the stopped source still has its object; the other case has already destroyed it.
        if (!c.destroy) Scene::Current().Destroy(&source->gameObject());
        RunFrames(2);
    }
}

TEST_F(OneShotPolicyTest, AFollowerTakesOverFromTheNextSample) {
    auto first = Constant("first", 0.1f, 0.2f);  // 4410 samples
    auto second = std::make_shared<AudioClip>();
    second->name = "second";
    // Neighbouring samples differ by 0.0001, so a handover or a loop seam that slips by one sample
    // fails the comparison.
    for (int i = 0; i < 3000; ++i) second->samples.push_back(0.1f + 0.0001f * float(i % 1000));
    speaker_->SetClip(first);
    speaker_->SetFollower(second);
    speaker_->Play();
    AudioClipPtr playing;
    bool looping = false;
    const Render r = RenderFrames(30, [&](int frame) {
        // Read ahead of the last frame, when 29 * 735 = 21315 samples have been mixed, long after
        // the handover at 4410.
        if (frame < 29) return;
        playing = speaker_->clip();
        looping = speaker_->loop();
    });
    for (std::size_t f = 0; f < 30 * 735; ++f) {
        // The follower wraps every 3000 samples: frame 7410 is its first sample again, 60 samples
        // into a video frame, so the seam is tested away from a frame's edge.
        const float want = f < 4410 ? 0.2f : second->samples[(f - 4410) % 3000];
        ASSERT_FLOAT_EQ(r.wav.samples[2 * f], want) << "frame " << f;
    }
    EXPECT_EQ(playing, second) << "the follower is the source's clip from then on";
    // The test never calls SetLoop, so looping has to come with the follower.
    EXPECT_TRUE(looping);
}

}  // namespace
}  // namespace Engine::Testing
