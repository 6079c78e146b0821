/*
 * Drives real Snake objects through headless frames to check how a body is built, grown, shrunk,
 * resized and torn down. Most tests take a snake with an empty body and grow it either with
 * AddBodypartMain, whose new part can be read at once, or with an AddBodypart routine that needs
 * RunFrames to move on. Results are read back from part positions, the snake's part counts and the
 * chain collider on its holder. GameController::state is shared, so a test sets it before building
 * the snake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/GameLayers.h"
#include "game/match/GameController.h"
#include "game/snakes/Snake.h"
#include "platform/physics/ChainCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/snakes/SnakeTestScene.h"

namespace Coilrush {
namespace {

using Engine::GameObject;
using Engine::Vec3;

class SnakeBodyTest : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        skins_ = Testing::AddSkinCatalogue(4);
    }

    // A snake with an empty body: no growth routine runs unless a test starts one.
    Snake* BuiltSnake(const std::string& name, Vec3 pos, int skinID = 0) {
        Snake* s = Testing::AddBareSnake(name, pos, skinID);
        s->CreateSnake(s->gameObject(), false);
        return s;
    }

    static Engine::Vec2 Part(const Snake& s, int i) { return s.PartPosition(i).XY(); }
    // The collider that files the snake's parts for contacts.
    static const Engine::ChainCollider* Chain(const Snake& s) {
        return s.bodyPartsHolder.Get()->GetComponent<Engine::ChainCollider>();
    }

    SkinManager* skins_ = nullptr;
};

TEST_F(SnakeBodyTest, CreateSnakeBuildsItsHolderAndStartingBody) {
    GameController::state.initialBodyParts = 5;
    GameController::state.minimumSnakeBodyparts = 2;
    int raised = 0;
    Snake::OnUpdateLeaderboard.Subscribe([&] { ++raised; });

    struct Case {
        const char* name;
        bool isBot;
    };
    for (const Case c : {Case{"Player", false}, Case{"Bot-3", true}}) {
        SCOPED_TRACE(c.name);
        raised = 0;
        Snake* s = Testing::AddBareSnake(c.name, {2.0f, 1.0f, 0.0f}, 2);
        // a bot's extra size is the match's random draw, taken right when it is built
        Engine::Random::Seed(11);
        const int expected = 7 + (c.isBot ? GameController::GetRandomInitialBodyparts() : 0);
        // The draw above used up the first number, so the seed is set again and CreateSnake draws
        // that same one. The expected size is 5 + 2 = 7 for the player and 7 plus the draw for the
        // bot.
        Engine::Random::Seed(11);
        s->CreateSnake(s->gameObject(), c.isBot);

        GameObject* holder = s->bodyPartsHolder.Get();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->name, std::string(c.name) + "-BodyPartsHolder");
        EXPECT_EQ(Engine::Scene::Current().Find(holder->name), holder);
        EXPECT_EQ(s->headShape->sprite, Testing::HeadOf(2));
        EXPECT_EQ(raised, 1);

        RunFrames(expected + 2);
        EXPECT_EQ(s->GetBodypartsCount(), expected);
        EXPECT_EQ(s->totalBodyParts, expected);
        EXPECT_EQ(s->BodyShape()->sprite, Testing::BodyOf(2));
    }
}

TEST_F(SnakeBodyTest, PartsSpawnAtTheTailAndFollowTheirPredecessor) {
    Snake* s = BuiltSnake("Bot-1", {3.0f, 4.0f, 0.0f});
    GameObject* holder = s->bodyPartsHolder.Get();

    s->AddBodypartMain();
    EXPECT_EQ(Part(*s, 0), (Engine::Vec2{3.0f, 4.0f}));

    // Moving the tail away from the head tells the two apart: the next part has to appear at (5,
    // 6), not at the head's (3, 4).
    s->SetPartPosition(0, {5.0f, 6.0f, 0.0f});
    s->AddBodypartMain();
    EXPECT_EQ(Part(*s, 1), (Engine::Vec2{5.0f, 6.0f}));

    // every part is drawn and met through the holder, which names the snake it belongs to
    EXPECT_EQ(holder->tag, "BotBody");
    EXPECT_EQ(holder->layer, kSnakeLayer);
    ASSERT_NE(Chain(*s), nullptr);
    EXPECT_EQ(Chain(*s)->owner.Get(), &s->gameObject());
    EXPECT_EQ(Snake::BodyOwnerOf(*Chain(*s)), s);
    EXPECT_EQ(Chain(*s)->count, 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(s->PartPosition(i).z, 0.0001f * static_cast<float>(i + 1));
    }
    // the first part trails the head, the second the first
    s->transform().SetPosition({3.0f, 10.0f, 0.0f});
    s->bodypartsFollowDelay = 0.12f;
    RunFrames(1);
    EXPECT_GT(Part(*s, 0).y, 4.0f);
    // Both parts start at (5, 6), so part 1 can leave x 5 in one frame only if its target has
    // already moved left, towards the head at x 3.
    EXPECT_LT(Part(*s, 1).x, 5.0f);
}

TEST_F(SnakeBodyTest, GrowthRoutinesAddOnePartPerFrameEach) {
    struct Case {
        const char* name;
        std::vector<int> routines;
        std::vector<int> counts;  // right after starting, then after each frame
    };
    // A routine adds its first part in the call itself, then one per frame. With 2 and 3 started
    // together that gives 1 + 1 = 2 at once, 4 after a frame, then 5 when only the longer one
    // still runs. The repeated last count shows that growth ends.
    const std::vector<Case> cases = {
        {"three", {3}, {1, 2, 3, 3, 3}},
        {"none", {0}, {0, 0, 0}},
        {"two at once", {2, 3}, {2, 4, 5, 5}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Snake* s = BuiltSnake("Bot-" + std::to_string(++n), {});
        for (int amount : c.routines) s->AddBodypart(amount);
        std::vector<int> seen{s->GetBodypartsCount()};
        while (seen.size() < c.counts.size()) {
            RunFrames(1);
            seen.push_back(s->GetBodypartsCount());
        }
        EXPECT_EQ(seen, c.counts);
    }
}

TEST_F(SnakeBodyTest, RemovedTailNameComesBack) {
    Snake* s = BuiltSnake("Bot-1", {});
    for (int i = 0; i < 3; ++i) s->AddBodypartMain();
    s->SetPartPosition(1, {2.0f, 0.0f, 0.0f});
    s->SetPartPosition(2, {7.0f, 0.0f, 0.0f});

    s->RemoveBodypart();
    EXPECT_EQ(s->totalBodyParts, 2);
    EXPECT_EQ(s->GetBodypartsCount(), 2);
    EXPECT_EQ(Chain(*s)->count, 2);
    // Brings the collider positions up to date without running a frame, so the query below sees
    // the shortened body.
    Engine::PhysicsWorld::Instance().SyncTransforms();
    EXPECT_FALSE(
        Engine::PhysicsWorld::Instance().CheckSphere({7.0f, 0.0f, 0.0f}, 0.1f, Engine::kAllLayers));

    s->AddBodypartMain();
    EXPECT_EQ(s->GetBodypartsCount(), 3);
    EXPECT_EQ(Part(*s, 2), (Engine::Vec2{2.0f, 0.0f}));  // where the tail now lies
    EXPECT_FLOAT_EQ(s->PartPosition(2).z, 0.0003f);
}

TEST_F(SnakeBodyTest, RemovingFromAnEmptyBodyWarns) {
    Snake* s = BuiltSnake("Bot-1", {});
    s->RemoveBodypart();
    EXPECT_EQ(s->totalBodyParts, 0);
    EXPECT_EQ(Testing::Warnings(),
              std::vector<std::string>{"snake: Bot-1 has no body part to remove"});
}

TEST_F(SnakeBodyTest, SixHundredPartsAreCappedInScaleButKeepSlowing) {
    Snake* s = Testing::AddBareSnake("Bot-1", {});
    s->headPart.Get()->transform.localScale = {0.5f, 0.5f, 1.0f};  // the snake's base scale
    s->CreateSnake(s->gameObject(), false);
    for (int i = 0; i < 600; ++i) s->AddBodypartMain();

    EXPECT_EQ(s->GetBodypartsCount(), 600);
    const Vec3 head = s->headPart.Get()->transform.localScale;
    // The values fit a growth of 0.01 of the base scale per part, held at 500 parts: a factor of 1
    // + 5 = 6 turns 0.5 into 3 and the z of 1 into 6.
    EXPECT_FLOAT_EQ(head.x, 3.0f);
    EXPECT_FLOAT_EQ(head.y, 3.0f);
    EXPECT_FLOAT_EQ(head.z, 6.0f);
    // one scale for every part, kept once
    EXPECT_FLOAT_EQ(s->bodyScale.x, 3.0f);
    EXPECT_FLOAT_EQ(s->bodyScale.y, 3.0f);
    EXPECT_FLOAT_EQ(s->BodyShape()->scale.x, 3.0f);
    EXPECT_FLOAT_EQ(s->BodyShape()->scale.y, 3.0f);
    EXPECT_FLOAT_EQ(Chain(*s)->PartRadius(), 3.0f * Chain(*s)->radius);
    // Speed is not held at 500 parts: 8 - 600 * 0.0015 = 7.1.
    EXPECT_FLOAT_EQ(s->moveSpeed, 7.1f);
    // once per resize beyond the cap: parts 501 to 600
    EXPECT_EQ(Testing::CountLog("Maximum scale reached!"), 100);
}

TEST_F(SnakeBodyTest, SpeedFollowsThePartCountNotTheResizeArgument) {
    Snake* s = BuiltSnake("Bot-1", {});
    s->AddBodypartMain();
    struct Case {
        int totalBodyParts;
        float speed;
    };
    // The speeds fit a drop of 0.0015 per part from 8 to a floor of 1: 4666 parts give 8 - 6.999 =
    // 1.001, while 4667 would give 0.9995 and are held at 1.
    for (const Case c : {Case{0, 8.0f}, Case{600, 7.1f}, Case{4666, 1.001f}, Case{4667, 1.0f},
                         Case{100000, 1.0f}}) {
        SCOPED_TRACE(c.totalBodyParts);
        s->totalBodyParts = c.totalBodyParts;
        s->UpdateSize(10);
        EXPECT_NEAR(s->moveSpeed, c.speed, 1e-4f);
        EXPECT_FLOAT_EQ(s->bodyScale.x, 1.1f);  // scale from the argument
    }
}

TEST_F(SnakeBodyTest, GrowthAfterDeathAddsNothing) {
    Snake* s = BuiltSnake("Bot-1", {});
    s->AddBodypart(5);
    // One part came with the call and four are still due; without the holder neither the routine
    // nor a direct call may add any.
    Engine::Destroy(s->bodyPartsHolder.Get());
    RunFrames(1);
    s->AddBodypartMain();
    EXPECT_EQ(s->GetBodypartsCount(), 1);

    s->Die();
    RunFrames(3);
    EXPECT_EQ(Engine::Scene::Current().Find("Bot-1"), nullptr);
}

TEST_F(SnakeBodyTest, DieRemovesTheBodyAndTheSnake) {
    Snake* s = BuiltSnake("Bot-1", {});
    for (int i = 0; i < 4; ++i) s->AddBodypartMain();
    // The snake pointer must not be used once the frame has removed it; these references can still
    // be asked whether their objects live.
    const Engine::ObjectRef self = s->gameObject().Ref();
    const Engine::ObjectRef holder = s->bodyPartsHolder;
    s->Die();
    RunFrames(1);
    EXPECT_FALSE(self.Alive());
    EXPECT_FALSE(holder.Alive());
    EXPECT_FALSE(Engine::PhysicsWorld::Instance().CheckSphere({}, 1.0f, Engine::kAllLayers));
}

TEST_F(SnakeBodyTest, KillPrizeIsATenthOfTheVictimAtLeastOne) {
    struct Case {
        int killedSize;
        int prize;
    };
    int n = 0;
    // Whole-number division by ten with a floor of one: 57 / 10 = 5, while 9 / 10 = 0 becomes 1.
    for (const Case c : {Case{0, 1}, Case{9, 1}, Case{10, 1}, Case{57, 5}, Case{250, 25}}) {
        SCOPED_TRACE(c.killedSize);
        Snake* s = BuiltSnake("Bot-" + std::to_string(++n), {});
        s->ConvertKillPrizeToBodyparts(c.killedSize);
        RunFrames(c.prize + 2);
        EXPECT_EQ(s->GetBodypartsCount(), c.prize);
    }
}

TEST_F(SnakeBodyTest, RandomSkinIdsCoverTheCatalogue) {
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 400; ++i) {
        const int id = Snake::GetRandomSkinID();
        ASSERT_GE(id, 0);
        ASSERT_LT(id, 4);
        ++seen[id];
    }
    // With even draws the chance that 400 of them miss one of four ids is about 4 * 0.75^400, far
    // too small to fail by luck.
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST_F(SnakeBodyTest, MagnetCircleShowsOnRequest) {
    Snake* s = BuiltSnake("Bot-1", {});
    GameObject* circle = s->magnetCircle.Get();
    EXPECT_FALSE(circle->activeSelf());
    s->EnableMagnetCircle(true);
    EXPECT_TRUE(circle->activeSelf());
    s->EnableMagnetCircle(false);
    EXPECT_FALSE(circle->activeSelf());
}

TEST(Notification, ListenersMayLeaveWhileItIsRaised) {
    Notification n;
    std::vector<int> calls;
    // The id is known only after Subscribe returns, so the listener captures this variable by
    // reference and reads it when raised.
    int second = 0;
    n.Subscribe([&] { calls.push_back(1); });
    second = n.Subscribe([&] {
        calls.push_back(2);
        n.Unsubscribe(second);
    });
    n.Subscribe([&] { calls.push_back(3); });
    n.Raise();
    n.Raise();
    // Listener 2 leaves during the first round, and 3 must still be called in it; the second round
    // goes to 1 and 3.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
}

}  // namespace
}  // namespace Coilrush
