// Loading scenes by name and build position, reloading, persistent objects, the loaded
// notification and bad names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "tests/core/HookRecorder.h"

namespace Engine::Testing {
namespace {

class SceneManagerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"Init", "Menu", "Game"}) {
            SceneManager::Register(name, [this, n = std::string(name)] {
                ++builds_;
                MakeRecorder(n + "Object");
            });
        }
        SceneManager::AddSceneLoaded([this](const std::string& s) { loaded_.push_back(s); });
    }

    // Names of the live objects, in creation order.
    static std::vector<std::string> Live() {
        std::vector<std::string> names;
        for (GameObject* o : TheScene().Objects()) names.push_back(o->name);
        return names;
    }

    int builds_ = 0;
    std::vector<std::string> loaded_;
};

TEST_F(SceneManagerTest, LoadsByNameAndBuildPositionAtTheEndOfTheFrame) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Init"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Init");
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 0);
    RunFrames(1);

    HookRecorder* asker = MakeRecorder("Asker");
    const ObjectRef askerRef = asker->objectRef();
    asker->onUpdate = [](HookRecorder&) {
        if (Frame() == 2) SceneManager::LoadScene("Game");
        Record("scene during frame: " + SceneManager::ActiveSceneName());
    };
    RunFrames(1);
    EXPECT_EQ(EventsWith("scene during").back(), "scene during frame: Init");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 2);
    EXPECT_FALSE(askerRef.Alive());
    EXPECT_EQ(Live(), std::vector<std::string>{"GameObject"});

    ASSERT_TRUE(SceneManager::LoadScene(1));
    EXPECT_TRUE(SceneManager::HasPendingLoad());
    RunFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    EXPECT_EQ(Live(), std::vector<std::string>{"MenuObject"});
    EXPECT_EQ(loaded_, (std::vector<std::string>{"Init", "Game", "Menu"}));
    EXPECT_EQ(SceneManager::NameAt(2), "Game");
    EXPECT_EQ(SceneManager::BuildIndexOf("Menu"), 1);
}

TEST_F(SceneManagerTest, ReloadRebuildsTheSceneWithFreshObjects) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
    const ObjectRef first = TheScene().Find("GameObject")->Ref();
    RunFrames(3);
    ASSERT_TRUE(SceneManager::LoadScene("Game"));
    RunFrames(1);
    GameObject* rebuilt = TheScene().Find("GameObject");
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_FALSE(first.Alive());
    EXPECT_NE(rebuilt->Ref(), first);
    EXPECT_EQ(builds_, 2);
    EXPECT_EQ(loaded_, (std::vector<std::string>{"Game", "Game"}));
    // The rebuilt object starts over: woken at the load, started in the next frame.
    Events().clear();
    RunFrames(1);
    EXPECT_EQ(EventsWith("GameObject.Start").size(), 1u);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveLoadsAndKeepRunning) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Init"));
    GameObject* keeper = TheScene().Find("InitObject");
    GameObject* child = TheScene().CreateObject("KeeperChild");
    child->transform.SetParent(&keeper->transform);
    DontDestroyOnLoad(child);  // marks the whole tree it belongs to
    const ObjectRef keeperRef = keeper->Ref(), childRef = child->Ref();
    RunFrames(2);

    for (const char* next : {"Menu", "Game", "Menu"}) {
        ASSERT_TRUE(SceneManager::LoadScene(next));
        RunFrames(1);
    }
    EXPECT_TRUE(keeperRef.Alive());
    EXPECT_TRUE(childRef.Alive());
    EXPECT_EQ(Live(), (std::vector<std::string>{"InitObject", "KeeperChild", "MenuObject"}));
    EXPECT_EQ(EventsWith("InitObject.Start").size(), 1u);
    EXPECT_EQ(EventsWith("InitObject.OnDestroy").size(), 0u);
    EXPECT_EQ(EventsWith("InitObject.Update").size(), 5u);
    EXPECT_EQ(EventsWith("GameObject.OnDestroy").size(), 1u);
}

TEST_F(SceneManagerTest, TimedRemovalOfAPersistentObjectOutlivesALoad) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Init"));
    GameObject* keeper = TheScene().Find("InitObject");
    DontDestroyOnLoad(keeper);
    const ObjectRef ref = keeper->Ref();
    Destroy(keeper, 0.5f);
    RunFrames(5);
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    RunFrames(1);
    EXPECT_TRUE(ref.Alive()) << "persistent, and not due yet";
    RunFrames(30);
    EXPECT_FALSE(ref.Alive()) << "still due after the load";
}

TEST_F(SceneManagerTest, RemovedListenerHearsNothing) {
    std::vector<std::string> heard;
    const int id = SceneManager::AddSceneLoaded([&](const std::string& s) { heard.push_back(s); });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Init"));
    SceneManager::RemoveSceneLoaded(id);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    EXPECT_EQ(heard, std::vector<std::string>{"Init"});
    EXPECT_EQ(loaded_, (std::vector<std::string>{"Init", "Menu"}));
}

TEST_F(SceneManagerTest, TimeSinceLoadStartsOverWithEachLoad) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Init"));
    RunFrames(30);
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.5f, 1e-4f);
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    RunFrames(1);
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.0f, 1e-6f);
    RunFrames(6);
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.1f, 1e-4f);
    EXPECT_NEAR(Time::time, 37.0 / 60.0, 1e-4);
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndIgnored) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::LoadScene(3));
    EXPECT_FALSE(SceneManager::LoadScene(-1));
    EXPECT_FALSE(SceneManager::LoadSceneNow("Elsewhere"));
    EXPECT_FALSE(SceneManager::HasPendingLoad());
    RunFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    EXPECT_EQ(Live(), std::vector<std::string>{"MenuObject"});
    EXPECT_TRUE(Logged(LogLevel::Error, "Nowhere"));
    EXPECT_TRUE(Logged(LogLevel::Error, "3"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Elsewhere"));
    EXPECT_EQ(SceneManager::BuildIndexOf("Nowhere"), -1);
    EXPECT_EQ(SceneManager::NameAt(9), "");
}

TEST_F(SceneManagerTest, ResetForgetsTheActiveScene) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
    FrameLoop::ResetEngine();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), -1);
    EXPECT_EQ(TheScene().ObjectCount(), 0u);
}

}  // namespace
}  // namespace Engine::Testing
