// Length lost to boosting depends on boosted time, not on how many frames it took: the player
// and a hunting bot lose their first part after 100/60 s and three in five seconds, whatever
// the frame rate.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/snakes/PlayerController.h"
#include "tests/bots/BotTestScene.h"

namespace Coilrush::Testing {
namespace {

class BoostTimeTest : public BotScene {
  protected:
    // Frames of 1/fps s until the game clock has moved seconds on.
    static void RunSecondsAt(int fps, double seconds) {
        const long frames = std::lround(seconds * fps);
        for (long i = 0; i < frames; ++i)
            Engine::FrameLoop::RunFrame(1.0f / static_cast<float>(fps));
    }
};

struct Rate {
    int fps;
};
const std::vector<Rate> kRates = {{30}, {60}, {120}, {144}};

TEST_F(BoostTimeTest, PlayerLosesAPartPerHundredSixtiethsOfBoostAtEveryFrameRate) {
    for (const Rate r : kRates) {
        SCOPED_TRACE(testing::Message() << r.fps << " fps");
        SetUp();  // a fresh arena for each rate
        GameController::state.initialBodyParts = 20;
        PlayerController* p = SpawnPlayer();
        GrowTo(*p, 20);
        StartMatch();
        Engine::Input::SetKey(Engine::Key::Space, true);

        RunSecondsAt(r.fps, 1.6);  // 96 ticks
        EXPECT_EQ(p->GetBodypartsCount(), 20);
        RunSecondsAt(r.fps, 0.1);  // 102
        EXPECT_EQ(p->GetBodypartsCount(), 19);
        Engine::Input::SetKey(Engine::Key::Space, false);
        RunSecondsAt(r.fps, 1.0);  // a pause in the boost costs nothing
        EXPECT_EQ(p->GetBodypartsCount(), 19);
        Engine::Input::SetKey(Engine::Key::Space, true);
        RunSecondsAt(r.fps, 3.35);  // 5.05 s boosted, 303 ticks
        EXPECT_EQ(p->GetBodypartsCount(), 17);
        Engine::Input::SetKey(Engine::Key::Space, false);
    }
}

TEST_F(BoostTimeTest, HuntingBotPaysByTimeNotByFrame) {
    for (const Rate r : kRates) {
        SCOPED_TRACE(testing::Message() << r.fps << " fps");
        SetUp();  // a fresh arena for each rate
        BotController* bot = GrownBot("Bot-1", {0.0f, 0.0f, 0.0f});
        SetSize(*bot, 12);
        SpawnPlayer({0.0f, 400.0f, 0.0f});  // far enough never to be reached
        RunFrames(2);
        StartMatch();
        bot->bodyReduceCounter = 0;
        bot->PerformCrazyMove();  // a boost start every frame for 15 s
        RunSecondsAt(r.fps, 1.6);
        EXPECT_EQ(bot->GetBodypartsCount(), 12);
        RunSecondsAt(r.fps, 3.45);  // 5.05 s
        EXPECT_EQ(bot->GetBodypartsCount(), 9);
        EXPECT_TRUE(bot->isCrazy);
    }
}

}  // namespace
}  // namespace Coilrush::Testing
