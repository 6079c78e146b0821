// Recording a real match and replaying it in the same program, as the game's loop does: the
// replay ends on the recorded arena however the player steered, paused and pressed, a changed
// rule shows, the watcher cannot reach into the replayed match, and the player's own profile
// and the kept replays come through untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/common/MatchData.h"
#include "game/input/Autopilot.h"
#include "game/input/ReplaySession.h"
#include "game/input/ReplayShelf.h"
#include "game/match/PauseController.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/StateSnapshot.h"
#include "game/shell/ClickScript.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/UIButton.h"
#include "tests/support/ScenesFrame.h"

namespace Coilrush {
namespace {

using Engine::Input;
using Engine::Key;

// What the match is: the parts a replay must give back.
nlohmann::json MatchState() {
    const nlohmann::json all = BuildStateSnapshot();
    nlohmann::json out;
    for (const char* key :
         {"time", "frames", "match", "snakes", "food", "bots", "leaderboard", "boosters"})
        out[key] = all[key];
    return out;
}

std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ReplaySessionTest : public ScenesFrame {
  protected:
    // One pass of the game's loop for a live frame, as the app's driver runs it.
    static void LiveFrames(int n) {
        for (int i = 0; i < n; ++i) {
            const float seconds = ReplaySession::BeginLiveFrame(kFrame);
            Engine::FrameLoop::RunFrame(seconds);  // --click presses land in its input step
            ReplaySession::EndFrame();
        }
    }

    // The arena through the boot, recorded, until its first frame has run.
    static void RecordedArena() {
        ReplaySession::recordMatches = true;
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
        for (int i = 0; i < 600 && !ReplaySession::Recording(); ++i) LiveFrames(1);
        ASSERT_TRUE(ReplaySession::Recording());
    }

    // A replay from the boot to its last frame, as `coilrush --headless --replay` runs it.
    static void ReplayToTheEnd(Replay replay) {
        ASSERT_EQ(ReplaySession::StartReplay(std::move(replay), false), "");
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
        for (int i = 0; i < 600 && !ReplaySession::ReplayLive(); ++i) LiveFrames(1);
        ASSERT_TRUE(ReplaySession::ReplayLive());
        while (ReplaySession::ReplayFramesLeft()) {
            ReplaySession::RunRecordedFrame();
            ReplaySession::EndFrame();
        }
    }

    // A match the autopilot steers, held once by the pause button and once by Escape, with a
    // booster used; recorded to the end of the run.
    static Replay PlayedMatch(nlohmann::json* endState) {
        Autopilot::enabled = true;
        RecordedArena();
        // presses at game times, as --click makes them: inside the frame, after its pointer
        const double t = Engine::Time::time;
        ClickScript::Set({{"PauseButton", t + 4.0}});
        LiveFrames(241);
        EXPECT_TRUE(Engine::Time::paused);  // held: the game clock stands at 4 s
        LiveFrames(30);
        EXPECT_TRUE(Engine::Time::paused);
        ClickScript::Set({{"ResumeButton", Engine::Time::time}, {"BoosterButton1", t + 5.0}});
        LiveFrames(180);
        Input::SetKey(Key::Escape, true);
        LiveFrames(1);
        Input::SetKey(Key::Escape, false);
        LiveFrames(20);
        EXPECT_TRUE(Engine::Time::paused);
        Input::SetKey(Key::Space, true);
        LiveFrames(1);
        Input::SetKey(Key::Space, false);
        LiveFrames(300);
        EXPECT_FALSE(Engine::Time::paused);
        *endState = MatchState();
        ReplaySession::EndOfRun();
        const Replay* r = ReplaySession::LastRecording();
        EXPECT_TRUE(r);
        return r ? *r : Replay{};
    }
};

TEST_F(ReplaySessionTest, AReplayEndsOnTheRecordedArenaThroughPausesAndPresses) {
    nlohmann::json recorded;
    const Replay r = PlayedMatch(&recorded);
    ASSERT_GT(r.frames.size(), 770u);
    EXPECT_FALSE(r.endState.empty());
    int presses = 0, keys = 0;
    for (const ReplayFrame& f : r.frames)
        for (const ReplayEvent& e : f.events) (e.kind == ReplayEvent::kButton ? presses : keys)++;
    EXPECT_EQ(presses, 3);  // pause, resume, booster
    EXPECT_EQ(keys, 2);     // Escape, Space

    // Played again in a fresh program, from the file's text: the same match to the last frame,
    // however different the boot before it (no autopilot, another seed).
    const std::string text = WriteReplay(r);
    ResetAll();
    RegisterScenes();
    Engine::Random::Seed(777);
    ReplayRead read = ReadReplay(text);
    ASSERT_TRUE(read.replay) << read.error;
    ReplayToTheEnd(std::move(*read.replay));
    EXPECT_EQ(ReplaySession::EndedAsRecorded(), true);
    EXPECT_EQ(MatchState(), recorded);
}

TEST_F(ReplaySessionTest, AChangedRuleShowsAsAReplayThatEndsElsewhere) {
    nlohmann::json recorded;
    const Replay r = PlayedMatch(&recorded);
    ResetAll();
    RegisterScenes();
    MatchData::settings.moveSpeedMax *= 1.01f;  // the snakes one per cent faster
    ReplayToTheEnd(r);
    EXPECT_EQ(ReplaySession::EndedAsRecorded(), false);
    EXPECT_NE(MatchState(), recorded);
}

TEST_F(ReplaySessionTest, TheWatcherCannotPressTheReplayedMatchOrSteerIt) {
    nlohmann::json recorded;
    const Replay r = PlayedMatch(&recorded);
    ResetAll();
    RegisterScenes();
    ASSERT_EQ(ReplaySession::StartReplay(r, true), "");
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
    for (int i = 0; i < 600 && !ReplaySession::ReplayLive(); ++i) LiveFrames(1);
    int i = 0;
    while (ReplaySession::ReplayFramesLeft()) {
        // a watcher who presses everything: the pause button, a booster, Escape, the mouse
        if (i % 50 == 7) ClickScript::Press("PauseButton");
        if (i % 50 == 9) ClickScript::Press("BoosterButton0");
        Input::SetKey(Key::Escape, i % 90 == 3);
        Input::SetMousePosition({static_cast<float>(i % 1280), 300.0f});
        Input::SetMouseButton(0, i % 40 < 20);
        ReplaySession::RunRecordedFrame();
        ReplaySession::EndFrame();
        ++i;
        if (!ReplaySession::Watching()) break;  // Escape leaves a watched replay
        Input::SetKey(Key::Escape, false);
    }
    Input::SetKey(Key::Escape, false);
    Input::SetMouseButton(0, false);
    // Escape pressed by the watcher is the viewer's: it leaves the replay, it pauses nothing
    EXPECT_FALSE(ReplaySession::Replaying());
    EXPECT_LT(i, 10);

    // a watcher who only clicks and steers sees the match to its end unchanged
    ResetAll();
    RegisterScenes();
    ASSERT_EQ(ReplaySession::StartReplay(r, true), "");
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
    for (int k = 0; k < 600 && !ReplaySession::ReplayLive(); ++k) LiveFrames(1);
    for (int k = 0; ReplaySession::ReplayFramesLeft(); ++k) {
        if (k % 50 == 7) ClickScript::Press("PauseButton");
        if (k % 50 == 9) ClickScript::Press("BoosterButton0");
        Input::SetKey(Key::Space, k % 70 == 5);
        Input::SetMousePosition({static_cast<float>(k % 1280), 300.0f});
        Input::SetMouseButton(0, k % 40 < 20);
        ReplaySession::RunRecordedFrame();
        ReplaySession::EndFrame();
    }
    EXPECT_EQ(ReplaySession::EndedAsRecorded(), true);
    EXPECT_EQ(MatchState(), recorded);
}

TEST_F(ReplaySessionTest, WatchingLeavesThePlayersProfileAsItWasAndTheShelfKeepsTheBest) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("replay-shelf-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string profile = (dir / "prefs.json").string();
    PreferenceStore::Instance().Open(profile);
    PreferenceStore::Instance().SetInt(PrefKeys::kPlayerCoins, 1234);
    PreferenceStore::Instance().Save();

    nlohmann::json recorded;
    Replay first = PlayedMatch(&recorded);
    PreferenceStore::Instance().Save();
    const std::string before = ReadText(profile);
    ASSERT_TRUE(ReplayShelf::Has(ReplayShelf::Which::kLast));
    const std::string lastFile = ReplayShelf::PlaceOf(ReplayShelf::Which::kLast, profile);
    const std::string bestFile = ReplayShelf::PlaceOf(ReplayShelf::Which::kBest, profile);
    EXPECT_TRUE(std::filesystem::exists(lastFile));
    EXPECT_TRUE(std::filesystem::exists(bestFile));

    // watched to its end: the replayed match pays coins and counts a game, in its own memory
    ASSERT_TRUE(ReplaySession::Watch(*ReplayShelf::Load(ReplayShelf::Which::kLast)));
    EXPECT_EQ(PreferenceStore::Instance().Path(), "");
    EXPECT_EQ(PreferenceStore::Instance().GetInt(PrefKeys::kPlayerCoins, 0), 1234);
    LiveFrames(1);  // the arena loads
    for (int i = 0; i < 600 && !ReplaySession::ReplayLive(); ++i) LiveFrames(1);
    while (ReplaySession::ReplayFramesLeft()) {
        ReplaySession::RunRecordedFrame();
        ReplaySession::EndFrame();
    }
    EXPECT_EQ(ReplaySession::EndedAsRecorded(), true);
    ReplaySession::StopWatching();
    LiveFrames(2);  // the menu
    EXPECT_EQ(PreferenceStore::Instance().Path(), profile);
    PreferenceStore::Instance().Save();
    EXPECT_EQ(ReadText(profile), before);

    // a lower score is the last match but not the best; a higher one is both
    Replay low = first, high = first;
    low.score = first.score - 1;
    high.score = first.score + 50;
    ReplayShelf::Keep(low);
    EXPECT_EQ(ReplayShelf::Load(ReplayShelf::Which::kLast)->score, low.score);
    EXPECT_EQ(ReplayShelf::Load(ReplayShelf::Which::kBest)->score, first.score);
    ReplayShelf::Reset();  // read again from the disk
    EXPECT_EQ(ReplayShelf::Load(ReplayShelf::Which::kBest)->score, first.score);
    ReplayShelf::Keep(high);
    ReplayShelf::Reset();
    EXPECT_EQ(ReplayShelf::Load(ReplayShelf::Which::kLast)->score, high.score);
    EXPECT_EQ(ReplayShelf::Load(ReplayShelf::Which::kBest)->score, high.score);

    // a damaged kept replay is refused with a reason, and the profile is none the worse
    {
        std::ofstream out(lastFile, std::ios::binary | std::ios::trunc);
        out << ReadText(bestFile).substr(0, 300);
    }
    ReplayShelf::Reset();
    std::string error;
    EXPECT_FALSE(ReplayShelf::Load(ReplayShelf::Which::kLast, &error));
    EXPECT_NE(error.find("cut short"), std::string::npos) << error;
    EXPECT_TRUE(ReplayShelf::Load(ReplayShelf::Which::kBest));
    EXPECT_EQ(ReadText(profile), before);
    PreferenceStore::Instance().Close();
    std::filesystem::remove_all(dir);
}

TEST_F(ReplaySessionTest, TheStatisticsPageOffersTheKeptMatchesOnceThereAreAny) {
    auto statsButton = [](const char* name) -> Engine::UIButton* {
        std::vector<Engine::UIButton*> buttons;
        Engine::Scene::Current().FindObjectsOfType(buttons);
        for (Engine::UIButton* b : buttons)
            if (b->gameObject().name == name) return b;
        return nullptr;
    };
    auto openStats = [] {
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Menu"));
        for (int i = 0; i < 600 && Engine::SceneManager::ActiveSceneName() != "Menu"; ++i)
            LiveFrames(1);
        LiveFrames(30);
        ASSERT_TRUE(ClickScript::Press("DisplayPlayerProfilePanel"));
        LiveFrames(30);
        ASSERT_TRUE(ClickScript::Press("StatsButton"));
        LiveFrames(30);
    };
    openStats();
    ASSERT_TRUE(statsButton("StatsWatchLastButton"));
    EXPECT_FALSE(statsButton("StatsWatchLastButton")->IsInteractable());  // nothing kept yet
    EXPECT_FALSE(statsButton("StatsWatchBestButton")->IsInteractable());

    Autopilot::enabled = true;
    RecordedArena();
    LiveFrames(120);
    ReplaySession::EndOfRun();
    openStats();
    ASSERT_TRUE(statsButton("StatsWatchBestButton")->IsInteractable());
    ASSERT_TRUE(ClickScript::Press("StatsWatchBestButton"));
    LiveFrames(2);
    EXPECT_TRUE(ReplaySession::Watching());
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Game");
    ReplaySession::StopWatching();
}

}  // namespace
}  // namespace Coilrush
