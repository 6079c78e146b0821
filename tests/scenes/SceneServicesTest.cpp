// The scene's services as the game installs them: every call that a component low in the
// folder stack makes (a sound, an effect, a shake, the boost button, a snake's death) reaches
// the real component of the arena that does it, a scene without that component passes the call
// over quietly, and without the game's services a snake still goes, saying why.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/art/EffectArt.h"
#include "game/art/Sounds.h"
#include "game/common/SceneServices.h"
#include "game/match/GameController.h"
#include "game/presentation/CameraShaker.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/GameServices.h"
#include "game/shell/SfxPlayer.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

class ServicesScene : public PlayerScene {
  protected:
    // The arena's match controller and shaking camera, as its builder makes them, beside the
    // fixture's effect factory and sound player.
    static void BuildMatch() {
        Engine::Scene& scene = Engine::Scene::Current();
        scene.BeginBuild();
        MakeGameSceneContext();
        scene.EndBuild();
        RunFrames(1);
        ASSERT_TRUE(GameController::instance);
        ASSERT_TRUE(CameraShaker::instance);
    }
    static bool LoopPlaying() {
        const Engine::AudioSource* looped = SfxPlayer::instance->loopedAso.Get();
        return looped && looped->isPlaying();
    }
    static int Warnings() {
        int n = 0;
        for (const Engine::LogLine& l : Engine::Log::Lines())
            n += l.level == Engine::LogLevel::Warning;
        return n;
    }
};

struct ServiceCase {
    const char* name;
    std::function<void()> ask;
    std::function<bool()> done;  // what the arena shows once the call arrived
};

TEST_F(ServicesScene, EachCallReachesTheArenaComponentThatAnswersIt) {
    BuildMatch();
    SceneServices& services = SceneServices::Get();
    const ServiceCase cases[] = {
        {"a sound plays at its volume", [&] { services.Sound(SfxID::kEat, 0.5f); },
         [] {
             return SfxPlayer::requestLog == SoundLog{{SfxID::kEat, 0.5f}};
         }},
        {"the boost hiss starts", [&] { services.LoopedSound(SfxID::kBoostLoop); },
         [] { return LoopPlaying(); }},
        {"the boost hiss stops", [&] { services.StopLoopedSound(); },
         [] { return !LoopPlaying(); }},
        {"an effect appears where asked",
         [&] {
             services.Particle(EffectID::kHitBurst, {2.0f, 3.0f, 0.0f});
         },
         [] {
             return Effects() == std::vector<Effect>{{EffectID::kHitBurst, {2.0f, 3.0f}}};
         }},
        {"the camera shakes", [&] { services.CameraShake(1.2f, 0.25f); },
         [] { return CameraShaker::instance->IsShaking(); }},
        {"the boost button holds the match's boost", [&] { services.BoostButton(true); },
         [] { return GameController::state.speedBoostButtonIsPressed; }},
        {"its last finger lets the boost go", [&] { services.BoostButton(false); },
         [] { return !GameController::state.speedBoostButtonIsPressed; }},
    };
    for (const ServiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.ask();
        EXPECT_TRUE(c.done());
        RunFrames(1);
    }
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(ServicesScene, ASceneWithoutTheAnsweringComponentsPassesCallsOver) {
    // The menu has no effect factory, no shaker and no match: asking there changes nothing.
    for (Engine::GameObject* o : Engine::Scene::Current().Objects()) Engine::Destroy(o);
    RunFrames(1);
    ASSERT_EQ(Engine::Scene::Current().ObjectCount(), 0u);
    SceneServices& services = SceneServices::Get();
    services.Sound(SfxID::kEat, 1.0f);
    services.LoopedSound(SfxID::kBoostLoop);
    services.StopLoopedSound();
    services.Particle(EffectID::kHitBurst, {});
    services.CameraShake(1.0f, 1.0f);
    services.BoostButton(true);
    RunFrames(1);
    EXPECT_EQ(Engine::Scene::Current().ObjectCount(), 0u);
    EXPECT_TRUE(SfxPlayer::requestLog.empty());
    EXPECT_FALSE(GameController::state.speedBoostButtonIsPressed);
    EXPECT_EQ(Warnings(), 0);
}

struct DeathCase {
    const char* name;
    bool gameServices;
    bool matchHearsIt;  // the leaderboard's notification of a death
    int warnings;
};

void PrintTo(const DeathCase& c, std::ostream* os) {
    *os << c.name;
}

class DeathRouteTest : public ServicesScene, public testing::WithParamInterface<DeathCase> {};

TEST_P(DeathRouteTest, ASnakeGoesWhoeverTakesItsDeath) {
    const DeathCase c = GetParam();
    if (!c.gameServices) SceneServices::Install(nullptr);
    int raised = 0;
    Snake::OnUpdateLeaderboard.Subscribe([&raised] { ++raised; });
    Snake* bot = SpawnStillBot("Bot", {}, 4);
    RunFrames(1);
    const Engine::ObjectRef head = bot->gameObject().Ref();
    const Engine::ObjectRef holder = bot->bodyPartsHolder;
    raised = 0;
    bot->Die();
    RunFrames(1);
    EXPECT_FALSE(head.Alive());
    EXPECT_FALSE(holder.Alive());
    EXPECT_EQ(raised > 0, c.matchHearsIt);
    EXPECT_EQ(Warnings(), c.warnings);
    InstallGameServices();
}

INSTANTIATE_TEST_SUITE_P(Routes, DeathRouteTest,
                         testing::Values(DeathCase{"the match takes it", true, true, 0},
                                         DeathCase{"nobody takes it", false, false, 1}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

}  // namespace
}  // namespace Coilrush::Testing
