// The boot: a scene opened before "Init" goes there first and remembers where it was going;
// the boot's set-up makes the first-run booster gift once and puts the game at normal speed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/PreferenceStore.h"
#include "game/shell/InitLoader.h"
#include "game/shell/InitManager.h"
#include "game/shell/MusicPlayer.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush {
namespace {

class BootTest : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        RegisterTestScenes();
    }
    // A fresh program start with the same saved profile.
    void Restart() {
        Engine::FrameLoop::ResetEngine();
        RegisterTestScenes();
    }
    void RegisterTestScenes() {
        Engine::SceneManager::Register("Init", [this] {
            ++boots_;
            Engine::Scene::Current().CreateObject("MusicPlayer")->AddComponent<MusicPlayer>();
            Engine::Scene::Current().CreateObject("InitManager")->AddComponent<InitManager>();
        });
        Engine::SceneManager::Register("Arena", [this] {
            Engine::Scene::Current().CreateObject("InitLoader")->AddComponent<InitLoader>();
            if (InitLoader::BootObjectsMissing()) return;
            Engine::Scene::Current().CreateObject("ArenaContent");
            ++arenaBuilds_;
        });
    }
    static std::vector<int> Stock() {
        std::vector<int> s;
        for (int id = 0; id < 4; ++id)
            s.push_back(PreferenceStore::Instance().GetInt(
                "AvailableBoosterByID" + std::to_string(id), -1));
        return s;
    }
    int boots_ = 0;
    int arenaBuilds_ = 0;
};

TEST_F(BootTest, SceneOpenedFirstBootsThenIsWhereTheBootGoesOn) {
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Arena"));
    EXPECT_EQ(arenaBuilds_, 0) << "a scene about to be sent away builds nothing else";
    RunFrames(1);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Init");
    EXPECT_EQ(boots_, 1);
    EXPECT_EQ(InitLoader::TakeReturnScene("Menu"), "Arena");
    EXPECT_EQ(InitLoader::TakeReturnScene("Menu"), "Menu") << "taken once";

    // the music player lives on: the scene now opens as it is
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Arena"));
    RunFrames(2);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Arena");
    EXPECT_EQ(arenaBuilds_, 1);
    EXPECT_EQ(boots_, 1);
}

TEST_F(BootTest, FirstRunGiftIsMadeOnceAndTheGameRunsAtNormalSpeed) {
    Engine::Time::timeScale = 0.1f;  // a timed-out match left the game slowed
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Init"));
    EXPECT_FLOAT_EQ(Engine::Time::timeScale, 1.0f);
    EXPECT_EQ(PreferenceStore::Instance().GetInt("ReceivedFreeBoosters"), 1);
    EXPECT_EQ(Stock(), (std::vector<int>{3, 3, 3, 3}));

    // the stock spent, a second start leaves it alone
    for (int id = 0; id < 4; ++id)
        PreferenceStore::Instance().SetInt("AvailableBoosterByID" + std::to_string(id), 0);
    Restart();
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Init"));
    EXPECT_EQ(Stock(), (std::vector<int>{0, 0, 0, 0}));

    // only the marker's presence counts, whatever it holds
    PreferenceStore::Instance().DeleteAll();
    PreferenceStore::Instance().SetInt("ReceivedFreeBoosters", 0);
    Restart();
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Init"));
    EXPECT_EQ(Stock(), (std::vector<int>{-1, -1, -1, -1}));
}

}  // namespace
}  // namespace Coilrush
