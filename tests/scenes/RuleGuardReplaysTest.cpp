// The replays kept in tests/data/replays (a Timed match paused and with boosters used, an
// Endless match on the touch controls, a daily arena) must each still end in the state they
// recorded. A change to the game's rules, on purpose or not, shows here first; a change meant
// to alter the game comes with these files recorded again (see the README's replay section).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/input/ReplaySession.h"
#include "game/scenes/Scenes.h"
#include "platform/core/SceneManager.h"
#include "tests/support/ScenesFrame.h"

namespace Coilrush {
namespace {

class RuleGuardReplays : public ScenesFrame {};

TEST_F(RuleGuardReplays, EveryKeptReplayEndsWhereItWasRecorded) {
    const std::filesystem::path dir =
        std::filesystem::path(COILRUSH_SOURCE_DIR) / "tests/data/replays";
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".replay") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 3u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        ResetAll();
        RegisterScenes();
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ReplayRead read = ReadReplay(text.str());
        ASSERT_TRUE(read.replay) << read.error;
        ASSERT_FALSE(read.replay->endState.empty());
        ASSERT_GT(read.replay->frames.size(), 300u);
        ASSERT_EQ(ReplaySession::StartReplay(std::move(*read.replay), false), "");
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
        for (int i = 0; i < 600 && !ReplaySession::ReplayLive(); ++i) {
            Engine::FrameLoop::RunFrame(ReplaySession::BeginLiveFrame(kFrame));
            ReplaySession::EndFrame();
        }
        ASSERT_TRUE(ReplaySession::ReplayLive());
        while (ReplaySession::ReplayFramesLeft()) {
            ReplaySession::RunRecordedFrame();
            ReplaySession::EndFrame();
        }
        EXPECT_EQ(ReplaySession::EndedAsRecorded(), true);
    }
}

}  // namespace
}  // namespace Coilrush
