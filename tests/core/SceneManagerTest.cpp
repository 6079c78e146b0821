// Loading scenes by name and build position, reloading, persistent objects, the loaded
// notification and bad names; loads built in the background while the old scene runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/ui/Tween.h"
#include "tests/core/HookRecorder.h"

namespace Engine::Testing {
namespace {

// Runs scene loads through whole frames and checks which objects live, which hooks ran and which
// names the listeners heard. The base fixture registers three scenes of one recorder object each.
// LoadSceneNow swaps scenes at once, while LoadScene only queues the swap and the end of the next
// frame run carries it out. The derived fixture adds a scene built step by step behind the running
// one and held until activation is allowed. Hook events pile up in one shared list, so a test
// clears it before counting only what follows.
class SceneManagerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The order of registration sets the build positions: Init 0, Menu 1, Game 2. Tests use
        // these numbers directly.
        for (const char* name : {"Init", "Menu", "Game"}) {
            // The builder holds this, so it must not run once the fixture is gone.
            SceneManager::Register(name, [this, n = std::string(name)] {
                ++builds_;
                MakeRecorder(n + "Object");
            });
        }
        SceneManager::AddSceneLoaded([this](const std::string& s) { loaded_.push_back(s); });
    }

    // Names of the live objects, in creation order.
    static std::vector<std::string> Live() {
        // The names are copied, so the list stays valid after a load destroys the objects.
        std::vector<std::string> names;
        for (GameObject* o : TheScene().Objects()) names.push_back(o->name);
        return names;
    }

    // Counts builds of Init, Menu and Game; the steps of "Arena" count in steps_ instead.
    int builds_ = 0;
    std::vector<std::string> loaded_;
};

TEST_F(SceneManagerTest, LoadsByNameAndBuildPositionAtTheEndOfTheFrame) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Init"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Init");
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 0);
    // Uses up frame 1, so the asker's first frame is the frame 2 it waits for.
    RunFrames(1);

    HookRecorder* asker = MakeRecorder("Asker");
    // The load destroys the asker, so the raw pointer is no use afterwards; the reference can
    // still be asked whether its object lives.
    const ObjectRef askerRef = asker->objectRef();
    asker->onUpdate = [](HookRecorder&) {
        // The request comes before the Record in the same update, which must still see Init as
        // active.
        if (Frame() == 2) SceneManager::LoadScene("Game");
        Record("scene during frame: " + SceneManager::ActiveSceneName());
    };
    RunFrames(1);
    EXPECT_EQ(EventsWith("scene during").back(), "scene during frame: Init");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 2);
    EXPECT_FALSE(askerRef.Alive());
    EXPECT_EQ(Live(), std::vector<std::string>{"GameObject"});

    // True means the request was accepted, not that the scene is loaded: it stays pending until a
    // frame ends.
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
    // Same name, but a new identity: an old reference must not match the rebuilt object.
    EXPECT_NE(rebuilt->Ref(), first);
    // One build for the first load and one for the reload, which runs the builder again.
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
    // Parent first: the mark set through the child reaches the keeper only if the two are already
    // one tree.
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
    // Kept objects were created earlier, so they come before those of the new scene.
    EXPECT_EQ(Live(), (std::vector<std::string>{"InitObject", "KeeperChild", "MenuObject"}));
    EXPECT_EQ(EventsWith("InitObject.Start").size(), 1u);
    EXPECT_EQ(EventsWith("InitObject.OnDestroy").size(), 0u);
    // Two frames before the loads plus one for each of three loads: the frame that ends in a load
    // still updates.
    EXPECT_EQ(EventsWith("InitObject.Update").size(), 5u);
    // Only the last load, from Game to Menu, removes a GameObject.
    EXPECT_EQ(EventsWith("GameObject.OnDestroy").size(), 1u);
}

TEST_F(SceneManagerTest, TimedRemovalOfAPersistentObjectOutlivesALoad) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Init"));
    GameObject* keeper = TheScene().Find("InitObject");
    DontDestroyOnLoad(keeper);
    const ObjectRef ref = keeper->Ref();
    // At 60 frames a second this is due after 30 frames. The check after 5 + 1 frames comes at 0.1
    // s, the last one after 36 frames at 0.6 s.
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
    // The listener writes to a local by reference, so it must be removed before the test returns.
    const int id = SceneManager::AddSceneLoaded([&](const std::string& s) { heard.push_back(s); });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Init"));
    SceneManager::RemoveSceneLoaded(id);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    EXPECT_EQ(heard, std::vector<std::string>{"Init"});
    // Removing by id leaves the fixture's own listener in place.
    EXPECT_EQ(loaded_, (std::vector<std::string>{"Init", "Menu"}));
}

TEST_F(SceneManagerTest, TimeSinceLoadStartsOverWithEachLoad) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Init"));
    RunFrames(30);
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.5f, 1e-4f);
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    RunFrames(1);
    // The swap comes at the end of the frame, so none of that frame's time counts for the new
    // scene.
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.0f, 1e-6f);
    RunFrames(6);
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.1f, 1e-4f);
    // The overall clock runs on across loads: 30 + 1 + 6 = 37 frames.
    EXPECT_NEAR(Time::time, 37.0 / 60.0, 1e-4);
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndIgnored) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // Valid positions are 0 to 2, so 3 is the first past the end.
    EXPECT_FALSE(SceneManager::LoadScene(3));
    EXPECT_FALSE(SceneManager::LoadScene(-1));
    EXPECT_FALSE(SceneManager::LoadSceneNow("Elsewhere"));
    // A refused request queues nothing, so the frame below leaves Menu as it was.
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

// A scene of four build steps; the old scene's "Loader" starts the background load in its
// first frame, with activation held back.
class BackgroundLoadTest : public SceneManagerTest {
  protected:
    void SetUp() override {
        SceneManagerTest::SetUp();
        std::vector<SceneManager::Builder> steps;
        for (int k = 0; k < 4; ++k)
            steps.push_back([this, k] {
                // k is captured by value, as the steps run long after the loop has ended.
                ++steps_;
                // Staged objects can't be found through the live scene, so these references are
                // how a test follows them.
                built_.push_back(MakeRecorder("Part" + std::to_string(k))->objectRef());
            });
        SceneManager::Register("Arena", std::move(steps));
        // Init must be loaded before the Loader is made, or this load would destroy it.
        ASSERT_TRUE(SceneManager::LoadSceneNow("Init"));
        HookRecorder* loader = MakeRecorder("Loader");
        // Starting from a hook rather than here lets a test register its own "Arena" before the
        // first frame. Start also runs ahead of the first Update, so op_ is set when progress is
        // read.
        loader->onStart = [this](HookRecorder&) {
            op_ = SceneManager::LoadSceneAsync("Arena");
            op_.SetAllowSceneActivation(false);
        };
        loader->onUpdate = [this](HookRecorder&) { seen_.push_back(op_.Progress()); };
    }

    int steps_ = 0;
    std::vector<ObjectRef> built_;
    AsyncOperation op_;
    std::vector<float> seen_;  // progress as the old scene saw it, frame by frame
};

TEST_F(BackgroundLoadTest, ProgressClimbsWithTheStepsAndHoldsAtNinetyPercent) {
    RunFrames(7);
    EXPECT_EQ(steps_, 4);
    // The steps share 0.9, so each adds 0.9 / 4 = 0.225. One runs per frame after the Loader's
    // Update, which therefore sees it a frame later: 0 in frame 1, 0.9 from frame 5 on.
    const std::vector<float> expected{0.0f, 0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f};
    ASSERT_EQ(seen_.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(seen_[i], expected[i], 1e-6f) << "frame " << i + 1;
    EXPECT_FALSE(op_.IsDone());
    EXPECT_EQ(op_.SceneName(), "Arena");
    // Fully built but held back still counts as loading.
    EXPECT_TRUE(SceneManager::IsLoadingInBackground());
}

TEST_F(BackgroundLoadTest, TheOldSceneRunsOnAndSeesNothingOfTheNewOne) {
    // Four frames to build, then two in which the finished scene waits.
    RunFrames(6);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Init");
    EXPECT_EQ(EventsWith("Loader.Update").size(), 6u);
    EXPECT_EQ(EventsWith("InitObject.Update").size(), 6u);
    EXPECT_EQ(EventsWith("Part"), std::vector<std::string>{}) << "nothing built wakes early";
    // The live scene's lookup leaves out staged objects, though build steps can find them through
    // Scene::Current().
    EXPECT_EQ(TheScene().Find("Part0"), nullptr);
    EXPECT_EQ(Live(), (std::vector<std::string>{"InitObject", "Loader"}));
}

TEST_F(BackgroundLoadTest, ActivationComesAtTheEndOfTheFrameThatAllowsIt) {
    RunFrames(6);
    // Permission given as late as LateUpdate still counts for the same frame, since activation is
    // decided after it.
    TheScene().Find("Loader")->GetComponent<HookRecorder>()->onLateUpdate = [this](HookRecorder&) {
        if (Frame() == 7) op_.SetAllowSceneActivation(true);
    };
    // Leaves only frame 7 in the list, so the single LateUpdate below is the old scene's last.
    Events().clear();
    RunFrames(1);
    EXPECT_TRUE(op_.IsDone());
    EXPECT_FLOAT_EQ(op_.Progress(), 1.0f);
    EXPECT_FALSE(SceneManager::IsLoadingInBackground());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Arena");
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 3);
    EXPECT_EQ(Live(), (std::vector<std::string>{"Part0", "Part1", "Part2", "Part3"}));
    EXPECT_EQ(loaded_, (std::vector<std::string>{"Init", "Arena"}));
    // The old scene's last frame, then the new scene wakes in creation order.
    EXPECT_EQ(EventsWith("Loader.LateUpdate").size(), 1u);
    EXPECT_EQ(EventsWith("Loader.OnDestroy").size(), 1u);
    // Each object gets Awake and OnEnable before the next one wakes. No Start appears, as that
    // waits for the next frame.
    EXPECT_EQ(EventsWith("Part"),
              (std::vector<std::string>{"Part0.Awake", "Part0.OnEnable", "Part1.Awake",
                                        "Part1.OnEnable", "Part2.Awake", "Part2.OnEnable",
                                        "Part3.Awake", "Part3.OnEnable"}));
    Events().clear();
    RunFrames(1);
    EXPECT_EQ(EventsWith("Part3.").front(), "Part3.Start");
    EXPECT_EQ(EventsWith("Part0.Update").size(), 1u);
    // The scene's clock counts from activation, not from the frames spent building.
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), kFrame, 1e-5f);
}

TEST_F(BackgroundLoadTest, PersistentObjectsKeepRunningAndBuildStepsFindThem) {
    GameObject* keeper = TheScene().Find("InitObject");
    keeper->tag = "MusicPlayer";
    DontDestroyOnLoad(keeper);
    const ObjectRef keeperRef = keeper->Ref();
    std::vector<bool> stepFound;
    // Replaces the fixture's steps, and must do so before the first frame, when the Loader starts
    // the load.
    SceneManager::Register("Arena",
                           std::vector<SceneManager::Builder>{
                               [&] {
                                   // as a scene makes its music player only once
                                   stepFound.push_back(Scene::Current().FindWithTag("MusicPlayer"));
                                   // Made in the first step so that the second can show that steps
                                   // see what earlier ones staged.
                                   MakeRecorder("Part0");
                               },
                               [&] { stepFound.push_back(Scene::Current().Find("Part0")); }});
    RunFrames(4);
    // Allowed between frames: the first frame below ends with the swap, the second runs the new
    // scene.
    op_.SetAllowSceneActivation(true);
    RunFrames(2);
    EXPECT_EQ(stepFound, (std::vector<bool>{true, true}));
    EXPECT_TRUE(keeperRef.Alive());
    EXPECT_EQ(Live(), (std::vector<std::string>{"InitObject", "Part0"}));
    EXPECT_EQ(TheScene().FindWithTag("MusicPlayer"), keeper);
    EXPECT_EQ(EventsWith("InitObject.Update").size(), 6u) << "not one frame missed";
    EXPECT_EQ(EventsWith("InitObject.Start").size(), 1u);
}

TEST_F(BackgroundLoadTest, TweensOfStagedObjectsWaitForActivation) {
    // Lies outside the tween's 0 to 1, so reading 0 later proves that the start value was applied.
    float value = -1.0f;
    SceneManager::Register("Arena", [&] {
        // a panel that starts its pop-in as it is built
        GameObject* panel = Scene::Current().CreateObject("Panel");
        EXPECT_TRUE(panel->IsStaged());
        TweenValue(panel, 0.0f, 1.0f, 0.5f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    });
    // Tweens advance a frame's time per update, whoever runs it.
    const auto advanceTweens = [](int times) {
        for (int i = 0; i < times; ++i) Tweens::Update();
    };
    RunFrames(10);
    // Without the wait, these 15 updates would already bring the value to 0.5.
    advanceTweens(15);
    EXPECT_FLOAT_EQ(value, 0.0f) << "the start shows, nothing plays";
    op_.SetAllowSceneActivation(true);
    RunFrames(1);  // activation at the end of this frame
    ASSERT_NE(TheScene().Find("Panel"), nullptr);
    EXPECT_FALSE(TheScene().Find("Panel")->IsStaged());
    EXPECT_FLOAT_EQ(value, 0.0f);
    // 15 updates of 1/60 s make 0.25 s, half of the 0.5 s tween, and linear easing turns that into
    // 0.5.
    advanceTweens(15);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
}

TEST_F(BackgroundLoadTest, AnImmediateLoadDropsTheBackgroundOne) {
    // Three of the four steps have run, leaving three staged objects to clean up.
    RunFrames(3);
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    RunFrames(3);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    EXPECT_EQ(Live(), std::vector<std::string>{"MenuObject"});
    EXPECT_FALSE(op_.IsDone());
    EXPECT_FALSE(SceneManager::IsLoadingInBackground());
    // Objects that were never woken go without any hook, OnDestroy included.
    EXPECT_EQ(EventsWith("Part"), std::vector<std::string>{});
    EXPECT_TRUE(Logged(LogLevel::Info, "in place of \"Arena\""));
    // the staged objects are gone, not lingering in the object table
    ASSERT_EQ(built_.size(), 3u);
    for (const ObjectRef& ref : built_) EXPECT_FALSE(ref.Alive());
}

TEST_F(BackgroundLoadTest, UnknownSceneGivesAHandleThatNeverFinishes) {
    // Lets the Loader start "Arena", so the bad request arrives while a good load is under way.
    RunFrames(1);
    AsyncOperation nowhere = SceneManager::LoadSceneAsync("Nowhere");
    RunFrames(3);
    EXPECT_FALSE(nowhere.IsDone());
    EXPECT_FLOAT_EQ(nowhere.Progress(), 0.0f);
    EXPECT_TRUE(Logged(LogLevel::Error, "Nowhere"));
    EXPECT_TRUE(SceneManager::IsLoadingInBackground()) << "the good load goes on";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Init");
}

TEST_F(SceneManagerTest, ResetForgetsTheActiveScene) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
    FrameLoop::ResetEngine();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
    // The same -1 that an unknown name gives, here meaning that no scene is active.
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), -1);
    EXPECT_EQ(TheScene().ObjectCount(), 0u);
}

}  // namespace
}  // namespace Engine::Testing
