/*
 * Loads a small headless "Game" scene and checks what creating its GameController leaves in the
 * static match state, in FoodSpawner's food limit and in the visibility of four HUD objects.
 * CreateArena stores the mode as a preference and then loads the scene, whose builder attaches the
 * controller. Because the state is static it outlives a scene load, so the tests either reset it
 * to imitate a fresh process or dirty it with PlayAMatch to see what the next creation puts back.
 * The plain tests at the end draw from seeded random streams and check the bounds of lengths and
 * positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/food/FoodSpawner.h"
#include "game/match/GameController.h"
#include "game/progression/PreferenceStore.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"
#include "tests/snakes/SnakeTestScene.h"

namespace Coilrush {
namespace {

using GC = GameController;

// What a creation leaves behind for the rest of the arena to read.
struct MatchValues {
    int initialSnakeCount = 0;
    int initialBodyParts = 0;
    // Read from FoodSpawner, not from the controller's own state, though creating the controller
    // sets it.
    int maximumFoods = 0;
    bool ghostFood = false;
    bool foodFromEatenFood = false;
    bool respawnBots = false;
    float remainingGameTime = 0.0f;
    float timeSpentInGame = 0.0f;
    // Written by mode 4 alone, so in the other modes it shows whatever the previous match left.
    int remainingEnemiesCount = 0;
    bool scoreShown = false;
    bool eliminationShown = false;
    // Compares the two clocks exactly as well, so an expected row must hold the very value that
    // was stored.
    bool operator==(const MatchValues&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// MatchValues; otherwise a failed comparison would print raw bytes.
void PrintTo(const MatchValues& v, std::ostream* os) {
    *os << "{snakes " << v.initialSnakeCount << ", parts " << v.initialBodyParts << ", foods "
        << v.maximumFoods << ", ghost " << v.ghostFood << ", newFood " << v.foodFromEatenFood
        << ", respawn " << v.respawnBots << ", remaining " << v.remainingGameTime << ", spent "
        << v.timeSpentInGame << ", enemies " << v.remainingEnemiesCount << ", score shown "
        << v.scoreShown << ", elimination shown " << v.eliminationShown << "}";
}

class MatchSettingsTest : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        // The builder runs again on each load and refills the fixture's object pointers, so a
        // pointer taken before a second CreateArena must not be used after it.
        Engine::SceneManager::Register("Game", [this] { BuildArena(); });
    }

    // The arena's controller with every optional reference it hides or shows.
    void BuildArena() {
        Engine::Scene& scene = Engine::Scene::Current();
        auto make = [&](const char* name) { return scene.CreateObject(name); };
        gameoverPanel_ = make("GameoverPanel");
        joystick_ = make("Joystick");
        scoreGroup_ = make("ScoreGroup");
        eliminationGroup_ = make("EliminationGroup");
        // Both groups start opposite to what modes 0 to 3 end with, so in those modes a controller
        // that did nothing would fail the comparison.
        scoreGroup_->SetActive(false);  // the controller decides, not the scene
        eliminationGroup_->SetActive(true);
        // The references are assigned after AddComponent returns, so the controller has to act on
        // them in a later step of the load.
        auto* gc = make("GameController")->AddComponent<GC>();
        // The objects still exist without references, which lets a test see that the controller
        // left them alone.
        if (!withReferences_) return;
        gc->gameoverPanel = gameoverPanel_->Ref();
        gc->joystickController = joystick_->Ref();
        gc->scoreGroup = scoreGroup_->Ref();
        gc->eliminationGroup = eliminationGroup_->Ref();
    }

    void CreateArena(int modeID) {
        // Must come before the load, since the controller takes its mode from this preference
        // while it is being created.
        PreferenceStore::Instance().SetInt("GameModeID", modeID);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
    }

    // What a match in between changes: everything a creation must put back, and the clocks.
    static void PlayAMatch() {
        GC::state.isGameStarted = true;
        GC::state.isGameFinished = true;
        GC::state.minimumSnakeBodyparts = 9;
        GC::state.speedBoostButtonIsPressed = true;
        // 33 parts, 3 snakes and 7 foods belong to no mode, so a value that creation failed to
        // rewrite stands out.
        GC::state.initialBodyParts = 33;
        GC::state.initialSnakeCount = 3;
        FoodSpawner::maximumFoods = 7;
        // Neither 42 nor 17 is a value that creation stores, which tells a clock that was carried
        // over from one that was reset.
        GC::state.remainingGameTime = 42.0f;
        GC::state.timeSpentInGame = 17.0f;
        GC::state.remainingEnemiesCount = 3;
        Engine::Time::timeScale = 0.1f;
    }

    // The values are matched to MatchValues by position, and the three neighbouring flags would
    // swap without a compile error. Call it after CreateArena, as it reads both groups.
    MatchValues Values() const {
        return {GC::state.initialSnakeCount,
                GC::state.initialBodyParts,
                FoodSpawner::maximumFoods,
                GC::state.canTurnDeadSnakesIntoGhostfood,
                GC::state.canSpawnNewFoodFromPickedupFoods,
                GC::state.canRespawnDeadBots,
                GC::state.remainingGameTime,
                GC::state.timeSpentInGame,
                GC::state.remainingEnemiesCount,
                scoreGroup_->activeSelf(),
                eliminationGroup_->activeSelf()};
    }

    // Takes effect in BuildArena, so a test has to change it before CreateArena.
    bool withReferences_ = true;
    Engine::GameObject* gameoverPanel_ = nullptr;
    Engine::GameObject* joystick_ = nullptr;
    Engine::GameObject* scoreGroup_ = nullptr;
    Engine::GameObject* eliminationGroup_ = nullptr;
};

TEST_F(MatchSettingsTest, EachModeFromAFreshProcess) {
    struct Case {
        int mode;
        MatchValues expected;
    };
    // Modes 1 and 4 run the elapsed clock and leave the countdown at its static default.
    const std::vector<Case> cases = {
        {0, {25, 5, 600, true, true, true, 120.0f, 0.0f, 0, true, false}},
        {1, {25, 5, 600, true, true, true, 0.0f, 0.0f, 0, true, false}},
        {2, {25, 100, 0, false, false, true, 120.0f, 0.0f, 0, true, false}},
        {3, {25, 5, 300, false, false, true, 120.0f, 0.0f, 0, true, false}},
        {4, {80, 5, 500, true, false, false, 0.0f, 0.0f, 80, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        // Without this, mode 1 would inherit the 120 s countdown of mode 0 instead of showing the
        // static default of 0.
        ResetGameStatics();
        CreateArena(c.mode);
        EXPECT_EQ(GC::state.gameModeID, c.mode);
        EXPECT_EQ(Values(), c.expected);
        EXPECT_EQ(GC::GetInitialBodyparts(), c.expected.initialBodyParts);
    }
}

TEST_F(MatchSettingsTest, ModeSequencesCarryOnlyWhatCreationDoesNotReset) {
    struct Case {
        const char* name;
        int first;
        int second;
        MatchValues expected;  // after the second creation
    };
    // PlayAMatch leaves 42 s on the countdown, 17 s elapsed and 3 enemies between the two.
    const std::vector<Case> cases = {
        {"elimination then timed",
         4,
         0,
         {25, 5, 600, true, true, true, 120.0f, 17.0f, 3, true, false}},
        {"big start then endless",
         2,
         1,
         {25, 5, 600, true, true, true, 42.0f, 0.0f, 3, true, false}},
        {"timed then elimination",
         0,
         4,
         {80, 5, 500, true, false, false, 42.0f, 0.0f, 80, false, true}},
        // an unknown mode keeps the previous match's flags and clocks
        {"big start then mode 7",
         2,
         7,
         {25, 5, 600, false, false, true, 42.0f, 17.0f, 3, true, false}},
        {"elimination then mode 7",
         4,
         7,
         {25, 5, 600, true, false, false, 42.0f, 17.0f, 3, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameStatics();
        CreateArena(c.first);
        PlayAMatch();
        // No reset of the statics here: "big start then endless" keeps the 42 s countdown and 3
        // enemies of the match in between, while mode 1 sets the elapsed clock back from 17 to 0.
        CreateArena(c.second);
        EXPECT_EQ(Values(), c.expected);
        EXPECT_EQ(GC::GetInitialBodyparts(), c.expected.initialBodyParts);
    }
}

TEST_F(MatchSettingsTest, UnknownModeWarnsAndAppliesNothing) {
    CreateArena(7);
    EXPECT_EQ(GC::state.gameModeID, 7);
    // Compares the whole list, so a second warning would fail as well as a missing one.
    EXPECT_EQ(Testing::Warnings(),
              std::vector<std::string>{"match: game mode 7 unknown, no mode rules applied"});
}

TEST_F(MatchSettingsTest, RestartCountsEveryCreationAndRepeatsTheFirst) {
    PreferenceStore::Instance().SetInt("GamesPlayed", 40);
    CreateArena(2);
    const MatchValues first = Values();
    PlayAMatch();
    // a player object that outlives the scene must still be forgotten
    Engine::GameObject* survivor = Engine::Scene::Current().CreateObject("Survivor");
    // Keeps the object alive across the load, so its reference would still resolve; a null main
    // player afterwards can only come from creation clearing it.
    Engine::DontDestroyOnLoad(survivor);
    GC::SetMainPlayer(survivor);
    CreateArena(2);  // the restart reloads the same scene in the same mode

    // 40 stored plus two creations gives 42.
    EXPECT_EQ(PreferenceStore::Instance().GetInt("GamesPlayed"), 42);
    MatchValues second = Values();
    // Mode 2 leaves the 17 s and the 3 enemies of PlayAMatch in place, so these two fields are
    // levelled before everything else is compared.
    second.timeSpentInGame = first.timeSpentInGame;  // not rewritten by a countdown mode
    second.remainingEnemiesCount = first.remainingEnemiesCount;  // nor this, outside mode 4
    EXPECT_EQ(second, first);
    EXPECT_EQ(GC::state.minimumSnakeBodyparts, 0);
    EXPECT_FALSE(GC::state.speedBoostButtonIsPressed);
    EXPECT_FALSE(GC::state.isGameStarted);
    EXPECT_FALSE(GC::state.isGameFinished);
    EXPECT_EQ(GC::GetMainPlayer(), nullptr);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale, 1.0f);
    EXPECT_EQ(Engine::Time::targetFrameRate, 60);
}

TEST_F(MatchSettingsTest, CreationHidesThePanelsAndReadsThePlatform) {
    for (bool mobile : {true, false}) {
        SCOPED_TRACE(mobile ? "mobile" : "desktop");
        // Set before the load, because creation copies it into the match state and picks the
        // control type from it.
        Engine::Input::isMobilePlatform = mobile;
        CreateArena(0);
        EXPECT_EQ(GC::state.isRunningOnMobilePlatform, mobile);
        EXPECT_EQ(GC::state.controlType, mobile ? 0 : 1);
        EXPECT_FALSE(gameoverPanel_->activeSelf());
        EXPECT_FALSE(joystick_->activeSelf());
        EXPECT_TRUE(GC::instance.Get() != nullptr);
        // On the second pass this also shows that the instance has moved on to the new scene's
        // controller.
        EXPECT_EQ(&GC::instance->gameObject(), Engine::Scene::Current().Find("GameController"));
    }
}

TEST_F(MatchSettingsTest, MissingReferencesAreSkipped) {
    withReferences_ = false;
    CreateArena(4);
    // The mode's rules are applied in full even when there is nothing to hide or show.
    EXPECT_EQ(GC::state.initialSnakeCount, 80);
    EXPECT_TRUE(Testing::Warnings().empty());
    // untouched by the controller, which holds no reference to them
    EXPECT_TRUE(gameoverPanel_->activeSelf());
    EXPECT_FALSE(scoreGroup_->activeSelf());
}

TEST_F(MatchSettingsTest, MainPlayerIsForgottenWhenItsObjectGoes) {
    CreateArena(0);
    Engine::GameObject* player = Engine::Scene::Current().CreateObject("Player");
    GC::SetMainPlayer(player);
    EXPECT_EQ(GC::GetMainPlayer(), player);
    Engine::Destroy(player);
    // Destruction is not relied on until a frame has run.
    RunFrames(1);
    EXPECT_EQ(GC::GetMainPlayer(), nullptr);
}

TEST(RandomInitialBodyparts, RangeByTheUniformValue) {
    struct Case {
        float v;
        IntRange expected;
    };
    // The upper ends are exclusive when a length is drawn: {1, 12} yields 1 to 11 and {30, 80}
    // yields 30 to 79, the bounds the next test uses.
    const std::vector<Case> cases = {
        {0.0f, {1, 12}},     {0.5f, {1, 12}},  {0.98f, {1, 12}},  // exactly 0.98 is not above it
        {0.9801f, {30, 80}}, {1.0f, {30, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(RandomInitialBodypartRange(c.v), c.expected);
    }
}

TEST(RandomInitialBodyparts, DrawsStayInsideBothRanges) {
    Engine::Random::Seed(7);
    int small = 0, large = 0, smallest = 1000, largest = 0;
    for (int i = 0; i < 20000; ++i) {
        const int n = GameController::GetRandomInitialBodyparts();
        ASSERT_TRUE((n >= 1 && n <= 11) || (n >= 30 && n <= 79)) << n;
        (n <= 11 ? small : large) += 1;
        smallest = std::min(smallest, n);
        largest = std::max(largest, n);
    }
    // Both extremes must turn up: about 400 draws spread over the 50 large lengths give 79 roughly
    // eight times, and the fixed seed keeps the outcome repeatable.
    EXPECT_EQ(smallest, 1);
    EXPECT_EQ(largest, 79);
    // about one in fifty
    EXPECT_GT(large, 200);
    // The large range is taken above 0.98, so 20000 draws should give about 400; 200 and 600 leave
    // wide room around that.
    EXPECT_LT(large, 600);
}

TEST(RandomPositionInMap, StaysInsideTheFieldOnEachAxis) {
    GameController::ResetStatics();
    struct Field {
        float minX, maxX, minY, maxY;
    };
    // the second field is lopsided, so a swapped axis shows
    for (Field f : {Field{-93.0f, 93.0f, -93.0f, 93.0f}, Field{-10.0f, 0.0f, 50.0f, 60.0f}}) {
        // The field limits are static settings, hence the reset before the first field and after
        // the last.
        GameController::settings.minimumFieldX = f.minX;
        GameController::settings.maximumFieldX = f.maxX;
        GameController::settings.minimumFieldY = f.minY;
        GameController::settings.maximumFieldY = f.maxY;
        Engine::Random::Seed(3);
        float loX = 1e9f, hiX = -1e9f, loY = 1e9f, hiY = -1e9f;
        for (int i = 0; i < 20000; ++i) {
            const Engine::Vec3 p = GameController::GetRandomPositionInMap();
            ASSERT_GE(p.x, f.minX);
            ASSERT_LE(p.x, f.maxX);
            ASSERT_GE(p.y, f.minY);
            ASSERT_LE(p.y, f.maxY);
            ASSERT_EQ(p.z, 0.0f);
            loX = std::min(loX, p.x), hiX = std::max(hiX, p.x);
            loY = std::min(loY, p.y), hiY = std::max(hiY, p.y);
        }
        const float spanX = f.maxX - f.minX, spanY = f.maxY - f.minY;
        // The draws must also reach within 1% of each edge. For the lopsided field x spans 10, so
        // the lowest must fall below -9.9 and the highest above -0.1; about 200 of 20000 even
        // draws land in each margin.
        EXPECT_LT(loX, f.minX + 0.01f * spanX);
        EXPECT_GT(hiX, f.maxX - 0.01f * spanX);
        EXPECT_LT(loY, f.minY + 0.01f * spanY);
        EXPECT_GT(hiY, f.maxY - 0.01f * spanY);
    }
    GameController::ResetStatics();
}

}  // namespace
}  // namespace Coilrush
