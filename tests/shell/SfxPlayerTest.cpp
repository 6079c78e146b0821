/*
 * Checks the effects player inside booted scenes: the saved switch decides whether requests sound,
 * a looped effect keeps a single loop, and bad ids warn instead of playing. Most tests enter
 * through EnterGame, call the live player, then compare two records: requestLog, which holds only
 * requests that got past the switch and the clip lookup, and the clip names listed by PlayedClips
 * or OneShots. The effects switch is state shared with MusicPlayer, so saved values have to be
 * stored before Boot reads them. The last test builds its own player instead, with clips that are
 * made only when played or as frames pass.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/art/Sounds.h"
#include "game/common/SceneServices.h"
#include "game/shell/AudioLibrary.h"
#include "game/shell/SfxPlayer.h"
#include "platform/core/Random.h"
#include "tests/shell/AudioSceneFixture.h"

namespace Coilrush::Testing {
namespace {

using Log = std::vector<std::pair<int, float>>;

class SfxPlayerTest : public AudioSceneTest {
  protected:
    // Boots with the given saved "SoundState" and enters the arena.
    void EnterGame(int soundState) {
        // The marker has to be there: without it the boot seeds all switches to 1, and a saved
        // soundState of 0 or 2 would be lost before the test could see its effect.
        Prefs().SetInt("Inited", 1);
        Prefs().SetInt("SoundState", soundState);
        Prefs().SetInt("MusicState", 1);
        Boot();
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
        RunFrames(1);
        ASSERT_TRUE(SfxPlayer::instance);
    }
    static SfxPlayer& Sfx() { return *SfxPlayer::instance; }
    static Engine::AudioSource& Looped() { return *Sfx().loopedAso; }
    static int TimesStarted(const std::string& clip) {
        int n = 0;
        // PlayedClips gets an entry when a clip starts, not when it wraps round, so a loop that
        // runs on counts once.
        for (const std::string& c : PlayedClips()) n += c == clip;
        return n;
    }
    static int Warnings() {
        int n = 0;
        // Counts warnings from any source, so an expected total also proves that booting and
        // entering the arena added none.
        for (const Engine::LogLine& l : Engine::Log::Lines())
            n += l.level == Engine::LogLevel::Warning;
        return n;
    }
};

struct SwitchCase {
    const char* name;
    int soundState;
    bool sounds;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SfxSwitchTest : public SfxPlayerTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SfxSwitchTest, OnlyASavedOneTurnsEffectsOn) {
    const SwitchCase c = GetParam();
    EnterGame(c.soundState);
    Sfx().PlaySfx(SfxID::kBoosterActivated, 1.0f);
    Sfx().PlaySfx(SfxID::kDeath, 0.5f);
    // The looped call takes no volume. Its log entry below shows the player's own 0.5.
    Sfx().PlaySfxLooped(SfxID::kBoostLoop);
    if (c.sounds) {
        EXPECT_EQ(SfxPlayer::requestLog, (Log{{SfxID::kBoosterActivated, 1.0f},
                                              {SfxID::kDeath, 0.5f},
                                              {SfxID::kBoostLoop, 0.5f}}));
        // The loop runs on its own source, so it is in the request log but not among the
        // one-shots.
        EXPECT_EQ(OneShots(), (std::vector<std::string>{ClipName(SfxID::kBoosterActivated),
                                                        ClipName(SfxID::kDeath)}));
    } else {
        // With effects off a request is dropped before it is logged, so the log alone tells what
        // was let through.
        EXPECT_TRUE(SfxPlayer::requestLog.empty());
        EXPECT_TRUE(OneShots().empty());
    }
    EXPECT_EQ(Sfx().oneshotAso->isPlaying(), c.sounds);
    EXPECT_EQ(Looped().isPlaying(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(SoundState, SfxSwitchTest,
                         testing::Values(SwitchCase{"SavedOneSounds", 1, true},
                                         SwitchCase{"SavedZeroIsSilent", 0, false},
                                         SwitchCase{"SavedTwoIsSilent", 2, false}),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SfxPlayerTest, LoopedEffectCalledEveryFrameKeepsOneLoop) {
    EnterGame(1);
    // The 0.2 s clip would restart about ten times in two seconds if anything restarted it.
    for (int i = 0; i < 120; ++i) {
        Sfx().PlaySfxLooped(SfxID::kBoostLoop);
        RunFrames(1);
    }
    EXPECT_EQ(TimesStarted(ClipName(SfxID::kBoostLoop)), 1);
    EXPECT_TRUE(Looped().isPlaying());
    EXPECT_TRUE(Looped().loop());
    EXPECT_FLOAT_EQ(Looped().volume(), 0.5f);

    Sfx().StopLoopedSfx(123);  // any ID stops the one loop
    EXPECT_FALSE(Looped().isPlaying());
    Sfx().PlaySfxLooped(SfxID::kBoostLoop);
    EXPECT_EQ(TimesStarted(ClipName(SfxID::kBoostLoop)), 2);
    // The log gets an entry per start, not per call: 121 looped calls in this test leave two
    // entries, one for each time the loop began.
    EXPECT_EQ(SfxPlayer::requestLog, (Log{{SfxID::kBoostLoop, 0.5f}, {SfxID::kBoostLoop, 0.5f}}));
}

TEST_F(SfxPlayerTest, SwitchingEffectsOffStopsNothingAndOnStartsNothing) {
    EnterGame(1);
    Sfx().PlaySfxLooped(SfxID::kBoostLoop);
    Sfx().PlaySfx(SfxID::kEat, 1.0f);
    MusicPlayer::instance->ToggleSound();
    // Asked for while effects are off, so this id must be missing from the log at the end.
    Sfx().PlaySfx(SfxID::kEatGhost, 1.0f);
    RunFrames(3);
    EXPECT_TRUE(Looped().isPlaying()) << "a running loop goes on";
    EXPECT_TRUE(Sfx().oneshotAso->isPlaying()) << "a sounding one-shot goes on";

    // The running loop has to be stopped first, or the next call would find it playing and prove
    // nothing about the switch.
    Sfx().StopLoopedSfx(SfxID::kBoostLoop);
    Sfx().PlaySfxLooped(SfxID::kBoostLoop);
    EXPECT_FALSE(Looped().isPlaying()) << "no new loop while effects are off";
    MusicPlayer::instance->ToggleSound();
    RunFrames(3);
    EXPECT_FALSE(Looped().isPlaying()) << "switching on starts nothing by itself";
    Sfx().PlaySfxLooped(SfxID::kBoostLoop);
    EXPECT_TRUE(Looped().isPlaying());
    // Five requests were made and two fell in the silent stretch, the ghost and the second loop,
    // which leaves these three.
    EXPECT_EQ(SfxPlayer::requestLog,
              (Log{{SfxID::kBoostLoop, 0.5f}, {SfxID::kEat, 1.0f}, {SfxID::kBoostLoop, 0.5f}}));
}

TEST_F(SfxPlayerTest, RandomIDCoversTheClipsAndRepeatsWithTheSeed) {
    EnterGame(1);
    // Seeds and clears the log on each call, so two draws start from the same state and can be
    // compared entry by entry.
    auto draw = [] {
        Engine::Random::Seed(11);
        SfxPlayer::requestLog.clear();
        // An id of -1 asks for a random clip. The log keeps the id that was picked, not the -1.
        for (int i = 0; i < 60; ++i) Sfx().PlaySfx(-1, 1.0f);
        return SfxPlayer::requestLog;
    };
    const Log first = draw();
    std::set<int> ids;
    for (const auto& [id, vol] : first) {
        EXPECT_GE(id, 0);
        EXPECT_LT(id, kSfxClips);
        ids.insert(id);
    }
    EXPECT_EQ(first.size(), 60u);
    // Guards against a pick that stays in range but hardly varies, which the bounds above would
    // let pass.
    EXPECT_GT(ids.size(), 5u);
    EXPECT_EQ(draw(), first);
}

TEST_F(SfxPlayerTest, BadIDsAndMissingClipsWarnAndPlayNothing) {
    EnterGame(1);
    // Makes a valid id with no clip behind it. The calls below then cover one past the last id, a
    // negative other than the random -1, the empty slot, the looped path and the announcer, with
    // one warning for each call.
    Sfx().availableSfx[5] = nullptr;
    Sfx().PlaySfx(kSfxClips, 1.0f);
    Sfx().PlaySfx(-2, 1.0f);
    Sfx().PlaySfx(5, 1.0f);
    Sfx().PlaySfxLooped(40);
    Sfx().PlayAnnounce(0, 1.0f);  // the arena sets no announcer clips
    EXPECT_EQ(Warnings(), 5);
    EXPECT_TRUE(SfxPlayer::requestLog.empty());
    EXPECT_TRUE(OneShots().empty());
    EXPECT_FALSE(Looped().isPlaying());
}

// Components below the shell reach the live player only through the scene's services.
TEST_F(SfxPlayerTest, RequestsReachTheLivePlayerAndDropWithoutOne) {
    EnterGame(1);
    SceneServices::Get().Sound(SfxID::kClick, 1.0f);
    EXPECT_EQ(SfxPlayer::requestLog, (Log{{SfxID::kClick, 1.0f}}));
    Engine::Destroy(&SfxPlayer::instance->gameObject());
    // The destroyed player is gone only once a frame has run, so the instance is checked after it.
    RunFrames(1);
    ASSERT_FALSE(SfxPlayer::instance);
    SceneServices::Get().Sound(SfxID::kClick, 1.0f);
    // The log is static and outlives the player, so it can still show that the second request
    // added nothing.
    EXPECT_EQ(SfxPlayer::requestLog.size(), 1u);
}

// A window's start-up hands the effects out unmade and makes them over the frames that follow:
// one played before its turn is made then, so it never sounds empty, and a little later every
// effect is made, each exactly as the library makes it at once.
TEST_F(SfxPlayerTest, EffectsLeftForLaterAreMadeOnFirstPlayOrOverTheFrames) {
    // Set before the scene asks for its effects, because it decides whether Sfx() hands them out
    // unmade.
    AudioLibrary::MakeMusicInBackground(true);
    Boot();
    Engine::SceneManager::Register("Lazy", [] {
        Engine::GameObject* o = Engine::Scene::Current().CreateObject("Sfx");
        o->AddComponent<SfxPlayer>()->availableSfx = AudioLibrary::Sfx();
    });
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Lazy"));
    // No frame has run since the load, so the samples compared below can only come from the play
    // calls themselves.
    Sfx().PlaySfxLooped(SfxID::kBoostLoop);
    Sfx().PlaySfx(SfxID::kMatchEnd, 1.0f);
    ASSERT_TRUE(Looped().clip());
    EXPECT_EQ(Looped().clip()->samples, Art::MakeSfx(SfxID::kBoostLoop).samples);
    EXPECT_EQ(AudioLibrary::Sfx()[SfxID::kMatchEnd]->samples,
              Art::MakeSfx(SfxID::kMatchEnd).samples);

    RunFrames(kSfxClips + 1);  // at least one a frame
    // The setting belongs to the library, not to the scene, so it is put back for whatever runs
    // next.
    AudioLibrary::MakeMusicInBackground(false);
    for (int id = 0; id < kSfxClips; ++id) {
        SCOPED_TRACE(id);
        const Engine::AudioClip made = Art::MakeSfx(id);
        EXPECT_EQ(AudioLibrary::Sfx()[std::size_t(id)]->name, made.name);
        EXPECT_EQ(AudioLibrary::Sfx()[std::size_t(id)]->samples, made.samples);
    }
}

}  // namespace
}  // namespace Coilrush::Testing
