#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "game/scenes/SceneAudio.h"
#include "game/shell/AudioLibrary.h"
#include "game/shell/MusicPlayer.h"
#include "tests/shell/AudioSceneFixture.h"

namespace Coilrush::Testing {
namespace {

using Stored = std::vector<std::pair<std::string, int>>;

struct SwitchCase {
    const char* what;
    Stored stored;
    bool effectsOn;
    bool musicMuted;
    std::vector<int> after;  // "Inited", "SoundState", "MusicState" afterwards; -1: absent
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.what;
}

class MusicSwitchesTest : public AudioSceneTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(MusicSwitchesTest, SavedSwitchesSetTheLiveState) {
    const SwitchCase& c = GetParam();
    for (const auto& [key, value] : c.stored) Prefs().SetInt(key, value);
    Boot();

    EXPECT_EQ(MusicPlayer::globalSoundState, c.effectsOn);
    EXPECT_EQ(Music().mute(), c.musicMuted);
    EXPECT_TRUE(Music().isPlaying()) << "muted music still plays";
    std::vector<int> after;
    for (const char* key : {"Inited", "SoundState", "MusicState"})
        after.push_back(Prefs().GetInt(key, -1));
    EXPECT_EQ(after, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MusicSwitchesTest,
    testing::Values(SwitchCase{"first start seeds everything on", {}, true, false, {1, 1, 1}},
                    SwitchCase{"effects off for any value but 1",
                               {{"Inited", 1}, {"SoundState", 2}, {"MusicState", 1}},
                               false,
                               false,
                               {1, 2, 1}},
                    SwitchCase{"music off starts muted",
                               {{"Inited", 1}, {"SoundState", 1}, {"MusicState", 0}},
                               true,
                               true,
                               {1, 1, 0}},
                    SwitchCase{"a missing marker seeds again over old switches",
                               {{"SoundState", 0}, {"MusicState", 0}},
                               true,
                               false,
                               {1, 1, 1}},
                    SwitchCase{"switches absent after seeding read as off",
                               {{"Inited", 1}},
                               false,
                               true,
                               {1, -1, -1}}),
    [](const testing::TestParamInfo<SwitchCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(AudioSceneTest, MainPlaysOnceThenLoopRepeats) {
    Boot();
    // main lasts 30 frames and loop 15: by frame 85 loop has gone round four times, on from
    // the sample after main's last and round again without ever being started anew.
    RunFrames(84);
    const std::vector<std::string> expected = {"main", "main", "loop"};
    // main twice: once when the boot scene finishes loading, once before the first frame.
    EXPECT_EQ(PlayedClips(), expected);
    EXPECT_EQ(Music().clip(), loopClip_);
    EXPECT_TRUE(Music().loop());
    EXPECT_TRUE(Music().isPlaying());
}

TEST_F(AudioSceneTest, UnmutingMusicDoesNotRestartIt) {
    for (const auto& [key, value] : Stored{{"Inited", 1}, {"SoundState", 1}, {"MusicState", 0}})
        Prefs().SetInt(key, value);
    Boot();
    RunFrames(9);
    ASSERT_TRUE(Music().mute());
    MusicPlayer::instance->ToggleMusic();
    EXPECT_FALSE(Music().mute());

    // main still ends 30 frames after it started, not 30 frames after the toggle.
    int frame = 10;
    while (PlayedClips().size() < 3 && frame < 120) {
        RunFrames(1);
        ++frame;
    }
    EXPECT_GE(frame, 30);
    EXPECT_LE(frame, 32);
    const std::vector<std::string> expected = {"main", "main", "loop"};
    EXPECT_EQ(PlayedClips(), expected);
}

TEST_F(AudioSceneTest, SceneLoadsSwitchTracksOnlyWhenNeeded) {
    Boot();
    struct Step {
        const char* scene;
        std::vector<std::string> playedSoFar;
    };
    const Step steps[] = {
        {"Game", {"main", "main", "loop"}},
        {"Game", {"main", "main", "loop"}},  // loop goes on uninterrupted
        {"Menu", {"main", "main", "loop", "main"}},
        {"Menu", {"main", "main", "loop", "main"}},
        {"Game", {"main", "main", "loop", "main", "loop"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.scene);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(s.scene));
        RunFrames(5);
        EXPECT_EQ(PlayedClips(), s.playedSoFar);
        EXPECT_TRUE(Music().isPlaying());
        ASSERT_NE(Engine::Scene::Current().FindWithTag("MusicPlayer"), nullptr)
            << "the music player survives scene loads";
    }
}

TEST_F(AudioSceneTest, ToggleSoundFlipsTheEffectsSwitchOnly) {
    Boot();
    MusicPlayer::instance->ToggleSound();
    EXPECT_FALSE(MusicPlayer::globalSoundState);
    EXPECT_FALSE(Music().mute());
    EXPECT_EQ(Prefs().GetInt("SoundState", -1), 1) << "the toggle button stores the switch";
    MusicPlayer::instance->ToggleSound();
    EXPECT_TRUE(MusicPlayer::globalSoundState);
}

struct LevelCase {
    const char* what;
    int music, effects;  // stored; kAbsent: not stored
    float musicBus, effectsBus;
    bool warns;
};
constexpr int kAbsent = -1000;

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.what;
}

class StoredLevelsTest : public AudioSceneTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(StoredLevelsTest, SetTheMusicAndEffectsBusesAndBadOnesFallBack) {
    const LevelCase& c = GetParam();
    if (c.music != kAbsent) Prefs().SetInt("MusicVolume", c.music);
    if (c.effects != kAbsent) Prefs().SetInt("EffectsVolume", c.effects);
    Boot();
    EXPECT_FLOAT_EQ(Engine::AudioMixer::BusVolume(Engine::AudioBus::Music), c.musicBus);
    EXPECT_FLOAT_EQ(Engine::AudioMixer::BusVolume(Engine::AudioBus::Effects), c.effectsBus);
    EXPECT_EQ(Music().bus(), Engine::AudioBus::Music);
    int warnings = 0;
    for (const auto& line : Engine::Log::Lines())
        warnings +=
            line.text.rfind("prefs: ", 0) == 0 && line.text.find("Volume") != std::string::npos;
    EXPECT_EQ(warnings, c.warns ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredLevelsTest,
                         testing::Values(LevelCase{"nothing stored plays at full level", kAbsent,
                                                   kAbsent, 1.0f, 1.0f, false},
                                         LevelCase{"stored levels", 30, 75, 0.3f, 0.75f, false},
                                         LevelCase{"silent music, effects as before", 0, kAbsent,
                                                   0.0f, 1.0f, false},
                                         LevelCase{"out of range warns and plays at full level",
                                                   140, -5, 1.0f, 1.0f, true}));

// A window's start-up: the player is made with no tracks, nothing plays on the first frame, and
// the real tracks come in from the library as they are made: the menu track first, handing
// over to the match track as it always does. Waiting on the library (Music) stands in for the
// workers finishing, so no frame's outcome rests on how fast they run.
TEST_F(AudioSceneTest, TracksMadeInTheBackgroundPlayOnceMadeAndHandOverAsUsual) {
    AudioLibrary::MakeMusicInBackground(true);
    Engine::SceneManager::Register("Start", [] { EnsureMusicPlayer(false); });
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Start"));
    RunFrames(1);
    EXPECT_EQ(MusicPlayer::instance->main, nullptr);
    EXPECT_FALSE(Music().isPlaying()) << "nothing to play on the first frame";
    EXPECT_TRUE(PlayedClips().empty());

    RunFrames(1);
    EXPECT_FALSE(Music().isPlaying()) << "the tracks are not begun before the first frame";
    AudioLibrary::BeginMusic();
    const Engine::AudioClipPtr menu = AudioLibrary::Music("main");
    const Engine::AudioClipPtr match = AudioLibrary::Music("loop");
    RunFrames(2);  // taken a frame apart
    AudioLibrary::MakeMusicInBackground(false);
    EXPECT_EQ(MusicPlayer::instance->main, menu);
    EXPECT_EQ(MusicPlayer::instance->loop, match);
    EXPECT_EQ(Music().clip(), menu);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"main"});

    // The menu track, begun before the match track was there, still hands over to it at its
    // end, sample for sample.
    RunFrames(static_cast<int>(menu->Length() / kFrame) + 2);
    EXPECT_EQ(Music().clip(), match);
    EXPECT_TRUE(Music().loop());
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"main", "loop"}));
    EXPECT_GT(menu->Length(), 20.0f);
}

}  // namespace
}  // namespace Coilrush::Testing
