/*
 * Checks how sources start, stop and mix sounds, using clips of one constant value so that the
 * expected output can be worked out by hand. Playback has two clocks: without a device RunFrames
 * moves it on, and once a device is attached only mixed samples do. Tests of levels and sample
 * counts therefore attach a device first and call Mix themselves, while the rest count frames. The
 * mixer is shared static state, so the fixture detaches the device after each test. What was asked
 * for is read from the mixer's request record, and what is sounding from its voice count and
 * isPlaying.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/sdl/SdlAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"
#include "tests/support/HeadlessFrame.h"

namespace Engine {
namespace {

// A clip of `seconds` holding one constant sample value, so mixed output is easy to predict.
AudioClipPtr ConstantClip(const std::string& name, float seconds, float value = 0.25f) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    // The length is cut to whole samples: 0.1 seconds at 44100 gives 4410.
    clip->samples.assign(static_cast<std::size_t>(seconds * kAudioSampleRate), value);
    return clip;
}

// Flattens the record into strings such as "play:a", in the order of the requests, so that one
// comparison covers kind, clip and order.
std::vector<std::string> Kinds() {
    std::vector<std::string> kinds;
    for (const AudioRequest& r : AudioMixer::Requests()) kinds.push_back(r.kind + ":" + r.clip);
    return kinds;
}

class AudioMixerTest : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        // The object belongs to the scene; the fixture keeps a plain pointer and never deletes it.
        source_ = Scene::Current().CreateObject("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        // Runs for tests without a device as well. A device left attached would keep the next
        // test's frames from ending its clips.
        AudioMixer::DetachDevice();
        HeadlessFrame::TearDown();
    }

    // Frames until the source goes quiet, or -1 when it still plays after `limit` frames.
    int FramesUntilQuiet(int limit) {
        // Counting starts at 1 and the source is checked after the frame has run, so even a source
        // that is already quiet gives 1, never 0.
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            if (!source_->isPlaying()) return frame;
        }
        return -1;
    }

    // Mixes one stereo frame and returns its left sample.
    static float MixOneFrame() {
        // The buffer starts at 9, far outside the range of sound, so a mixer that added to it or
        // left it untouched would give a plainly wrong level.
        float out[2] = {9.0f, 9.0f};
        AudioMixer::Mix(out, 1, 2);
        EXPECT_EQ(out[0], out[1]) << "a mono clip sounds the same on both sides";
        return out[0];
    }

    // Stops the source and mixes past its fade-out, so the next mix hears only what starts next.
    void StopAndDrain() {
        // A stopped voice still fades out in the mix. The 4096 frames, about 93 ms, must cover
        // that fade, or its remains would add to the next level measured. The buffer holds two
        // floats per frame, left and right.
        source_->Stop();
        std::vector<float> scratch(2 * 4096);
        AudioMixer::Mix(scratch.data(), 4096, 2);
    }

    AudioSource* source_ = nullptr;
};

TEST_F(AudioMixerTest, OneShotsOverlapWhilePlayKeepsOneVoice) {
    auto blip = ConstantClip("blip", 1.0f);
    auto hum = ConstantClip("hum", 0.1f);
    for (int i = 0; i < 3; ++i) source_->PlayOneShot(blip, 0.5f, 4);
    EXPECT_EQ(AudioMixer::VoiceCount(), 3);

    source_->SetClip(hum);
    source_->SetLoop(true);
    // Three calls to Play add a single voice, which with the three one-shots makes four.
    for (int i = 0; i < 3; ++i) source_->Play(7);
    EXPECT_EQ(AudioMixer::VoiceCount(), 4) << "Play restarts the source's one clip";

    // The loop outlives many of its own lengths and the one-shots end on their own.
    RunFrames(120);
    // 120 frames are two seconds: twice the length of the one-shots and twenty times that of the
    // loop.
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_EQ(AudioMixer::VoiceCount(), 1);

    // The record counts requests, not voices, so all three Play calls appear although they shared
    // one voice. Their kind is "loop" because looping was switched on first.
    const std::vector<std::string> expected = {"oneshot:blip", "oneshot:blip", "oneshot:blip",
                                               "loop:hum",     "loop:hum",     "loop:hum"};
    EXPECT_EQ(Kinds(), expected);
    const AudioRequest& first = AudioMixer::Requests().front();
    EXPECT_EQ(first.sfxID, 4);
    EXPECT_FLOAT_EQ(first.volume, 0.5f);
}

// A day-long run asks for sounds without end: the record keeps only the newest, in the one
// buffer it started with, so it neither grows nor moves while a match is under way.
TEST_F(AudioMixerTest, TheRequestRecordKeepsTheNewestInOneBuffer) {
    auto blip = ConstantClip("blip", 0.01f);
    // One request comes first so that the buffer is already in place when its capacity and address
    // are noted.
    source_->PlayOneShot(blip, 1.0f, 0);
    const std::size_t capacity = AudioMixer::Requests().capacity();
    const AudioRequest* buffer = AudioMixer::Requests().data();
    constexpr int kRequests = 50000;
    for (int id = 1; id <= kRequests; ++id) source_->PlayOneShot(blip, 1.0f, id);

    const std::vector<AudioRequest>& record = AudioMixer::Requests();
    EXPECT_EQ(record.capacity(), capacity) << "the record grew during the run";
    // Comparing the address as well catches a move to a new buffer of the same capacity.
    EXPECT_EQ(record.data(), buffer) << "the record moved during the run";
    ASSERT_FALSE(record.empty());
    // Unless something was dropped, the loop below would not show which end is kept. If 1000
    // entries remained, record[0] would have to be id 49001 and record[999] id 50000.
    ASSERT_LT(record.size(), static_cast<std::size_t>(kRequests)) << "nothing was dropped";
    // the newest, in order, with none missing between them
    for (std::size_t i = 0; i < record.size(); ++i)
        ASSERT_EQ(record[i].sfxID, kRequests - static_cast<int>(record.size() - 1 - i)) << i;
}

TEST_F(AudioMixerTest, HeadlessPlaybackEndsAfterTheClipsLength) {
    // 0.5 s is 30 frames of 1/60 s; allow the frame on either side for rounding.
    struct Case {
        const char* what;
        bool mute;
        bool oneShot;
    };
    const Case cases[] = {
        {"played clip", false, false},
        {"muted clip still ends on time", true, false},
        {"one-shot", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = ConstantClip("half-second", 0.5f);
        // The cases share one source, so the mute flag is set in each, which also clears it after
        // the muted case. Muting must silence the clip without holding up its end.
        source_->SetMute(c.mute);
        if (c.oneShot) {
            source_->PlayOneShot(clip);
        } else {
            source_->SetClip(clip);
            source_->Play();
        }
        EXPECT_TRUE(source_->isPlaying());
        // If the sound never ended the result would be -1, which fails the lower bound.
        const int frames = FramesUntilQuiet(120);
        EXPECT_GE(frames, 29);
        EXPECT_LE(frames, 31);
    }
}

TEST_F(AudioMixerTest, ClipChangesAndStops) {
    auto a = ConstantClip("a", 1.0f);
    auto b = ConstantClip("b", 1.0f);
    source_->SetClip(a);
    source_->Play();
    source_->SetClip(a);
    EXPECT_TRUE(source_->isPlaying()) << "the same clip again must not interrupt it";
    source_->SetClip(b);
    EXPECT_FALSE(source_->isPlaying()) << "another clip stops what Play started";

    source_->Play();
    source_->PlayOneShot(a);
    source_->Stop();
    EXPECT_FALSE(source_->isPlaying()) << "Stop silences the one-shots too";
    source_->Stop();  // idle: not a request worth recording

    // Changing the clip stopped the first sound without recording a stop, and the idle Stop left
    // no entry either. The one Stop that counted is recorded once, under the source's clip,
    // although it also ended a one-shot.
    const std::vector<std::string> expected = {"play:a", "play:b", "oneshot:a", "stop:b"};
    EXPECT_EQ(Kinds(), expected);
}

TEST_F(AudioMixerTest, RemovedOrInactiveSourcesFallSilent) {
    auto clip = ConstantClip("long", 5.0f);
    source_->SetClip(clip);
    source_->Play();
    source_->PlayOneShot(clip);
    source_->gameObject().SetActive(false);
    // Deactivating takes effect at once, with no frame in between, and ends both the played clip
    // and the one-shot.
    EXPECT_EQ(AudioMixer::VoiceCount(), 0);

    GameObject* other = Scene::Current().CreateObject("Other");
    other->AddComponent<AudioSource>()->PlayOneShot(clip);
    EXPECT_EQ(AudioMixer::VoiceCount(), 1);
    Destroy(other);
    // The destroyed object is given one frame to go. The clip lasts five seconds, so a single
    // frame cannot have ended it by itself.
    RunFrames(1);
    EXPECT_EQ(AudioMixer::VoiceCount(), 0);
}

TEST_F(AudioMixerTest, ABurstOfOneShotsStealsOneShotsButKeepsPlayedClips) {
    source_->SetClip(ConstantClip("music", 5.0f));
    source_->Play();  // the oldest voice of all
    auto* effects = Scene::Current().CreateObject("Effects")->AddComponent<AudioSource>();
    auto shot = ConstantClip("shot", 5.0f);
    for (int i = 0; i < 200; ++i) effects->PlayOneShot(shot);
    // No frame runs during the burst, so none of the 201 sounds ends by itself. The 64 voices left
    // are the music and 63 one-shots.
    EXPECT_EQ(AudioMixer::VoiceCount(), 64);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_TRUE(effects->isPlaying());
}

TEST_F(AudioMixerTest, MixSumsVoicesWithTheirVolumes) {
    AudioMixer::AttachDevice(kAudioSampleRate);
    auto quarter = ConstantClip("quarter", 1.0f, 0.25f);
    struct Case {
        const char* what;
        float sourceVolume;
        bool mute;
        float master;
        bool masterMute;
        float expected;
        // The last three fields have defaults, so rows that are not about the buses can leave them
        // out.
        AudioBus bus = AudioBus::Effects;
        float effectsBus = 1.0f;  // the player's levels
        float musicBus = 1.0f;
    };
    // Two one-shots of 0.25 at scales 1 and 0.5 sum to 0.375 before the volumes.
    const Case cases[] = {
        {"plain sum", 1.0f, false, 1.0f, false, 0.375f},
        {"source volume", 0.5f, false, 1.0f, false, 0.1875f},
        {"master volume", 1.0f, false, 0.5f, false, 0.1875f},
        {"muted source", 1.0f, true, 1.0f, false, 0.0f},
        {"muted master", 1.0f, false, 1.0f, true, 0.0f},
        {"effects level", 1.0f, false, 1.0f, false, 0.09375f, AudioBus::Effects, 0.25f, 1.0f},
        {"the music level leaves effects alone", 1.0f, false, 1.0f, false, 0.375f,
         AudioBus::Effects, 1.0f, 0.0f},
        {"music level under the master", 1.0f, false, 0.5f, false, 0.046875f, AudioBus::Music, 0.0f,
         0.25f},
    };
    // The expected value is 0.375 times the source, master and matching bus levels: the last row
    // is 0.375 * 0.5 * 0.25 = 0.046875. Its effects level of 0 would silence the sound if the
    // wrong bus were applied.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The one-shots last a second but one frame of them is mixed, so without this the previous
        // row would still be sounding.
        StopAndDrain();
        source_->SetVolume(c.sourceVolume);
        source_->SetMute(c.mute);
        AudioMixer::SetMasterVolume(c.master);
        AudioMixer::SetMasterMute(c.masterMute);
        source_->SetBus(c.bus);
        AudioMixer::SetBusVolume(AudioBus::Effects, c.effectsBus);
        AudioMixer::SetBusVolume(AudioBus::Music, c.musicBus);
        source_->PlayOneShot(quarter, 1.0f);
        source_->PlayOneShot(quarter, 0.5f);
        EXPECT_NEAR(MixOneFrame(), c.expected, 1e-6f);
        // Holds for the muted rows too: a voice with no audible output still counts as playing.
        EXPECT_TRUE(source_->isPlaying());
    }
}

TEST_F(AudioMixerTest, LoudSumsAreLimitedSmoothly) {
    AudioMixer::AttachDevice(kAudioSampleRate);
    float previous = 0.0f;
    // The raw sum rises from 0.5 to 6, yet the output must keep growing and stay below 1. Plain
    // clipping would fail both checks as soon as two voices add up to 1.
    for (int voices = 1; voices <= 12; ++voices) {
        StopAndDrain();
        for (int i = 0; i < voices; ++i) source_->PlayOneShot(ConstantClip("loud", 1.0f, 0.5f));
        const float level = MixOneFrame();
        EXPECT_GT(level, previous) << voices << " voices: louder input stays louder";
        EXPECT_LT(level, 1.0f) << voices << " voices";
        previous = level;
    }
    // One voice at -0.5 must come through exactly, which also shows that the sign is kept.
    StopAndDrain();
    source_->PlayOneShot(ConstantClip("quiet", 1.0f, -0.5f));
    EXPECT_FLOAT_EQ(MixOneFrame(), -0.5f) << "quiet sums pass untouched";
}

TEST_F(AudioMixerTest, WithADeviceTheSamplesItConsumesEndTheClip) {
    AudioMixer::AttachDevice(kAudioSampleRate);
    auto clip = ConstantClip("tenth", 0.1f);  // 4410 samples
    source_->SetClip(clip);
    source_->Play();

    // Frames alone no longer move playback.
    RunFrames(60);
    // Sixty frames are a full second, ten times the clip's length, so the frame clock would have
    // ended it long ago.
    EXPECT_TRUE(source_->isPlaying());

    // One sample short of the clip's 4410, so the voice has to be alive still after this mix.
    std::vector<float> buffer(2 * 4409);
    AudioMixer::Mix(buffer.data(), 4409, 2);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_FLOAT_EQ(buffer.back(), 0.25f);
    // Room for two stereo frames: index 0 is the left side of the first, which carries the last
    // sample, and index 2 the left side of the second.
    float tail[4] = {};
    AudioMixer::Mix(tail, 2, 2);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_FLOAT_EQ(tail[0], 0.25f) << "the last sample is still heard";
    EXPECT_FLOAT_EQ(tail[2], 0.0f) << "then silence";
}

// Points SDL at one audio driver for the test's lifetime.
class ScopedAudioDriver {
  public:
    explicit ScopedAudioDriver(const char* driver) {
        // The old value is copied into a string because the pointer from getenv may not stay valid
        // once setenv changes the variable.
        if (const char* old = getenv("SDL_AUDIODRIVER")) saved_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedAudioDriver() {
        // Closing here covers a test that leaves early through an assert or a skip, and it happens
        // before the variable is put back.
        SdlAudioDevice::Close();
        if (saved_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
        }
    }

  private:
    std::string saved_;
};

TEST_F(AudioMixerTest, ADeviceThatCannotOpenLeavesTheGameSilentButRunning) {
    ScopedAudioDriver driver("no-such-driver");
    EXPECT_FALSE(SdlAudioDevice::Open());
    EXPECT_FALSE(AudioMixer::HasDevice());
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().back().level, LogLevel::Warning);

    source_->SetClip(ConstantClip("tenth", 0.1f));
    source_->Play();
    // The clip needs about 6 frames, well within the 60 allowed; -1, meaning that it never ended,
    // fails the check.
    EXPECT_GT(FramesUntilQuiet(60), 0) << "playback still ends by the frame clock";
}

TEST_F(AudioMixerTest, AnOpenDeviceDrivesPlaybackUntilClosed) {
    ScopedAudioDriver driver("dummy");
    // Skipping returns from the test, and the driver object's destructor still restores the
    // environment.
    if (!SdlAudioDevice::Open()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    EXPECT_TRUE(AudioMixer::HasDevice());
    // Sources keep working while the device thread mixes them.
    source_->SetClip(ConstantClip("long", 30.0f));
    source_->Play();
    source_->PlayOneShot(source_->clip(), 0.5f);
    // Ten frames are a sixth of a second against a clip of thirty, so the sound cannot simply have
    // run out before the check.
    RunFrames(10);
    EXPECT_TRUE(source_->isPlaying());
    // Closed by hand so that the state afterwards can be checked. The driver object closes it
    // again on leaving, so Close must accept a device that is already closed.
    SdlAudioDevice::Close();
    EXPECT_FALSE(AudioMixer::HasDevice());
    EXPECT_FALSE(SdlAudioDevice::IsOpen());
}

}  // namespace
}  // namespace Engine
