#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/GameLayers.h"
#include "game/match/GameController.h"
#include "game/snakes/BodypartController.h"
#include "game/snakes/Snake.h"
#include "platform/physics/Collider.h"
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

    static GameObject* Part(const Snake& s, int i) { return s.bodyParts.at(i).Get(); }
    static BodypartController& Follow(const Snake& s, int i) {
        return *Part(s, i)->GetComponent<BodypartController>();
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
        EXPECT_EQ(Follow(*s, 0).bodyShape->sprite, Testing::BodyOf(2));
    }
}

TEST_F(SnakeBodyTest, PartsSpawnAtTheTailAndFollowTheirPredecessor) {
    Snake* s = BuiltSnake("Bot-1", {3.0f, 4.0f, 0.0f});
    GameObject* holder = s->bodyPartsHolder.Get();

    s->AddBodypartMain();
    GameObject* first = Part(*s, 0);
    EXPECT_EQ(first->transform.position().XY(), (Engine::Vec2{3.0f, 4.0f}));
    EXPECT_EQ(Follow(*s, 0).target(), s->headPart.Get());

    first->transform.localPosition = {5.0f, 6.0f, first->transform.localPosition.z};
    s->AddBodypartMain();
    GameObject* second = Part(*s, 1);
    EXPECT_EQ(second->transform.position().XY(), (Engine::Vec2{5.0f, 6.0f}));
    EXPECT_EQ(Follow(*s, 1).target(), first);

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        GameObject* p = Part(*s, i);
        EXPECT_EQ(p->name, "Body-" + std::to_string(i));
        EXPECT_EQ(p->transform.parent(), &holder->transform);
        EXPECT_FLOAT_EQ(p->transform.localPosition.z, 0.0001f * static_cast<float>(i + 1));
        EXPECT_FLOAT_EQ(p->transform.localRotationX, 90.0f);
        EXPECT_EQ(p->tag, "BotBody");
        EXPECT_EQ(p->layer, kSnakeLayer);
        EXPECT_EQ(Follow(*s, i).partIndex, i);
        EXPECT_EQ(Follow(*s, i).owner(), &s->gameObject());
        EXPECT_EQ(Follow(*s, i).ownerSnake(), s);
    }
    EXPECT_EQ(s->lastBodypart, second->Ref());
}

TEST_F(SnakeBodyTest, GrowthRoutinesAddOnePartPerFrameEach) {
    struct Case {
        const char* name;
        std::vector<int> routines;
        std::vector<int> counts;  // right after starting, then after each frame
    };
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
    const Engine::ObjectRef tail = s->lastBodypart;

    s->RemoveBodypart();
    EXPECT_EQ(s->totalBodyParts, 2);
    EXPECT_EQ(s->GetBodypartsCount(), 2);
    EXPECT_EQ(s->lastBodypart.Get()->name, "Body-1");
    RunFrames(1);  // removal happens at the end of the frame
    EXPECT_FALSE(tail.Alive());

    s->AddBodypartMain();
    EXPECT_EQ(s->lastBodypart.Get()->name, "Body-2");
    EXPECT_EQ(Follow(*s, 2).partIndex, 2);
    EXPECT_EQ(Follow(*s, 2).target(), Part(*s, 1));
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
    EXPECT_FLOAT_EQ(head.x, 3.0f);
    EXPECT_FLOAT_EQ(head.y, 3.0f);
    EXPECT_FLOAT_EQ(head.z, 6.0f);
    for (int i : {0, 250, 599}) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Part(*s, i)->transform.localScale.x, 3.0f);
        EXPECT_FLOAT_EQ(Part(*s, i)->transform.localScale.y, 3.0f);
    }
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
    for (const Case c : {Case{0, 8.0f}, Case{600, 7.1f}, Case{4666, 1.001f}, Case{4667, 1.0f},
                         Case{100000, 1.0f}}) {
        SCOPED_TRACE(c.totalBodyParts);
        s->totalBodyParts = c.totalBodyParts;
        s->UpdateSize(10);
        EXPECT_NEAR(s->moveSpeed, c.speed, 1e-4f);
        EXPECT_FLOAT_EQ(Part(*s, 0)->transform.localScale.x, 1.1f);  // scale from the argument
    }
}

TEST_F(SnakeBodyTest, GrowthAfterDeathAddsNothing) {
    Snake* s = BuiltSnake("Bot-1", {});
    s->AddBodypart(5);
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
    const Engine::ObjectRef self = s->gameObject().Ref();
    const Engine::ObjectRef holder = s->bodyPartsHolder;
    const Engine::ObjectRef tail = s->lastBodypart;
    s->Die();
    RunFrames(1);
    EXPECT_FALSE(self.Alive());
    EXPECT_FALSE(holder.Alive());
    EXPECT_FALSE(tail.Alive());
}

TEST_F(SnakeBodyTest, KillPrizeIsATenthOfTheVictimAtLeastOne) {
    struct Case {
        int killedSize;
        int prize;
    };
    int n = 0;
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
    int second = 0;
    n.Subscribe([&] { calls.push_back(1); });
    second = n.Subscribe([&] {
        calls.push_back(2);
        n.Unsubscribe(second);
    });
    n.Subscribe([&] { calls.push_back(3); });
    n.Raise();
    n.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
}

}  // namespace
}  // namespace Coilrush
