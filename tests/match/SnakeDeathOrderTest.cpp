// The order of a death, seen from the real components of a headless arena: at each moment the
// death can be watched from outside (a ghost food item being made, the leaderboard being told,
// the death done) the test records what the match, the spawners, the leaderboard and the
// camera show, and compares the recording with a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/art/Sounds.h"
#include "game/bots/BotSpawner.h"
#include "game/match/IngameLeaderboardManager.h"
#include "game/progression/PrefKeys.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

// What the arena shows at one moment of a death.
struct Moment {
    std::string at;
    bool triggerOff = false;
    bool rankFrozen = false;
    bool foodSaved = false;  // "CollectedFood" holds the player's count
    bool gameOver = false;
    int ghosts = 0;
    bool shaking = false;
    bool deathSound = false;
    bool listed = true;  // still in the bot spawner's list
    bool removing = false;
    bool operator==(const Moment&) const = default;
};

void PrintTo(const Moment& m, std::ostream* os) {
    *os << "{" << m.at << ": trigger off " << m.triggerOff << ", rank frozen " << m.rankFrozen
        << ", food saved " << m.foodSaved << ", game over " << m.gameOver << ", ghosts " << m.ghosts
        << ", shaking " << m.shaking << ", death sound " << m.deathSound << ", listed " << m.listed
        << ", removing " << m.removing << "}";
}

constexpr int kEaten = 7;  // food the dying snake ate in this match

class SnakeDeathOrderTest : public PlayerScene {
  protected:
    using Board = IngameLeaderboardManager;

    void SetUp() override {
        PlayerScene::SetUp();
        BotSpawner::ResetStatics();
        Board::ResetStatics();
        Engine::Scene& scene = Engine::Scene::Current();
        scene.CreateObject("GameController")->AddComponent<GameController>();
        GameController::state.initialSnakeCount = 0;
        GameController::state.initialBodyParts = 3;
        FoodSpawner::maximumFoods = 0;
        food_ = AddFoodSpawner();
        // Each ghost item is made from the template: the moment to look.
        food_->availableFoods = {[this] {
            Record("ghost food made");
            return FoodTemplate(FoodSkinsFromArt())();
        }};
        bots_ = scene.CreateObject("BotSpawner")->AddComponent<BotSpawner>();
        board_ = scene.CreateObject("Leaderboard")->AddComponent<Board>();
        shaker_ = scene.CreateObject("Shaker")->AddComponent<CameraShaker>();
        Snake::OnUpdateLeaderboard.Subscribe([this] { Record("leaderboard told"); });
        player_ = SpawnPlayer();
        // Past the first 2 s of the scene, so a death near the player sounds.
        while (Engine::Time::TimeSinceLevelLoad() < 2.5f) RunFrames(1);
        SfxPlayer::requestLog.clear();
    }
    void TearDown() override {
        BotSpawner::ResetStatics();
        Board::ResetStatics();
        PlayerScene::TearDown();
    }

    // Kills snake and returns what was seen along the way.
    std::vector<Moment> RecordDeath(Snake& snake) {
        dying_ = &snake;
        snake.currentFoodToBodypartCounter = kEaten;
        // The spawner lists bots only; the player is put on the list too, to see when a
        // death leaves it.
        bots_->AddBot(&snake.gameObject());
        moments_.clear();
        snake.Die();
        Record("after the death");
        return moments_;
    }

    void Record(const std::string& at) {
        if (!dying_) return;
        const Engine::GameObject& self = dying_->gameObject();
        const auto& listed = bots_->availableBotsInGame;
        Moment m;
        m.at = at;
        m.triggerOff = !self.GetComponent<Engine::Collider>()->enabled();
        m.rankFrozen = Board::playerRank != 0;
        m.foodSaved = PreferenceStore::Instance().GetInt(PrefKeys::kCollectedFood, 0) == kEaten;
        m.gameOver = GameController::state.isGameFinished;
        m.ghosts = food_->GetGhostFoodsInScene();
        m.shaking = shaker_->IsShaking();
        m.deathSound = std::any_of(SfxPlayer::requestLog.begin(), SfxPlayer::requestLog.end(),
                                   [](const auto& s) { return s.first == SfxID::kDeath; });
        m.listed = std::find(listed.begin(), listed.end(), self.Ref()) != listed.end();
        m.removing = self.IsBeingDestroyed();
        moments_.push_back(m);
    }

    FoodSpawner* food_ = nullptr;
    BotSpawner* bots_ = nullptr;
    Board* board_ = nullptr;
    CameraShaker* shaker_ = nullptr;
    PlayerController* player_ = nullptr;
    Snake* dying_ = nullptr;
    std::vector<Moment> moments_;
};

TEST_F(SnakeDeathOrderTest, ThePlayersDeathEndsTheMatchBeforeItsBodyTurnsToGhostFood) {
    ASSERT_EQ(player_->GetBodypartsCount(), 3);
    // trigger, rank, food, game over | ghosts | shake, sound | listed, removing
    const std::vector<Moment> expected = {
        {"ghost food made", true, true, true, true, 0, false, false, true, false},
        {"ghost food made", true, true, true, true, 1, false, false, true, false},
        {"leaderboard told", true, true, true, true, 2, true, true, true, false},
        {"after the death", true, true, true, true, 2, true, true, false, true},
    };
    EXPECT_EQ(RecordDeath(*player_), expected);
}

TEST_F(SnakeDeathOrderTest, ABotsDeathNearThePlayerShakesBeforeTheLeaderboardIsTold) {
    // 10 units from the player, wherever its snake has got to
    const Engine::Vec3 near = player_->transform().position() + Engine::Vec3{10.0f, 0.0f, 0.0f};
    Snake* bot = SpawnStillBot("Bot-1", near, 3);
    const std::vector<Moment> expected = {
        {"ghost food made", true, false, false, false, 0, false, false, true, false},
        {"ghost food made", true, false, false, false, 1, false, false, true, false},
        {"leaderboard told", true, false, false, false, 2, true, true, true, false},
        {"after the death", true, false, false, false, 2, true, true, false, true},
    };
    EXPECT_EQ(RecordDeath(*bot), expected);
}

}  // namespace
}  // namespace Coilrush::Testing
