// The "Smart" bot skill in the arena's real bots: what a smart bot heads for when a head comes
// at it, when a smaller snake or a small player is near, and when another head is nearer to
// the food it could eat; and that a classic bot still does as it always did.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/match/GameController.h"
#include "platform/math/MathUtil.h"
#include "tests/bots/BotTestScene.h"

namespace Coilrush::Testing {
namespace {

using Engine::Vec3;

class SmartBotScene : public BotScene {
  public:  // the table's set-ups build with it
    // A grown bot of `parts` parts at pos, heading `rotation`, with the given skill.
    BotController* Bot(const std::string& name, Vec3 pos, float rotation, int parts, bool smart) {
        BotController* b = GrownBot(name, pos, rotation);
        SetSize(*b, parts);
        b->smart = smart;
        b->transform().SetPosition(pos);
        b->transform().SetRotationZ(rotation);
        return b;
    }
    // One frame of a running match, with the physics grid where the objects are.
    static void Think() {
        GameController::state.isGameStarted = true;
        SyncPhysics();
        RunFrames(1);
    }
};

TEST_F(SmartBotScene, SmartBotsSwerveCutOffAndHuntWhereClassicOnesDoNot) {
    struct Case {
        const char* name;
        // builds the situation around the bot under test (at the origin, heading +x)
        std::function<void(SmartBotScene&)> around;
        int parts;  // the bot's own size
        // what the smart bot's target must satisfy, given the bot
        std::function<bool(const BotController&)> smartTarget;
        bool classicToo = false;  // a classic bot meets it as well
    };
    auto angleOff = [](const BotController& b) {
        const Vec3 d = b.botTargetPoint - b.transform().position();
        return std::fabs(std::atan2(d.y, d.x) * Engine::kRad2Deg);
    };
    const Case kCases[] = {
        {"a head coming head-on: a side step, no boost",
         [](SmartBotScene& s) {
             s.Bot("Other", {3.5f, 0.3f, 0.0f}, 180.0f, 20, false);
         },
         20,
         [&](const BotController& b) {
             return angleOff(b) > 60.0f && angleOff(b) < 100.0f && b.moveSpeedBoost == 1.0f &&
                    Engine::Distance(b.botTargetPoint, b.transform().position()) < 4.5f;
         }},
        {"a smaller snake crossing ahead: cut off in front of its head",
         [](SmartBotScene& s) {
             s.Bot("Small", {6.0f, 4.0f, 0.0f}, 0.0f, 8, false);
         },
         30,
         [](const BotController& b) {
             return b.botTargetPoint.x > 8.0f && std::fabs(b.botTargetPoint.y - 4.0f) < 0.5f;
         }},
        {"a small player further off: hunted",
         [](SmartBotScene& s) {
             Snake* p = s.SpawnStillBot("Player", {12.0f, 0.0f, 0.0f}, 6, "PlayerBody");
             p->gameObject().tag = "PlayerHead";
             p->transform().SetRotationZ(90.0f);
         },
         30,
         [](const BotController& b) {
             return std::fabs(b.botTargetPoint.x - 12.0f) < 0.5f && b.botTargetPoint.y > 2.0f;
         }},
        {"a player grown large: left alone",
         [](SmartBotScene& s) {
             Snake* p = s.SpawnStillBot("Player", {12.0f, 0.0f, 0.0f}, 40, "PlayerBody");
             p->gameObject().tag = "PlayerHead";
             p->transform().SetRotationZ(90.0f);
         },
         60,
         [](const BotController& b) {
             return Engine::Distance(b.botTargetPoint, {12.0f, 0.0f, 0.0f}) > 4.0f;
         },
         true},
        {"food another head is nearer to: the other food",
         [](SmartBotScene& s) {
             s.PlaceFood({3.0f, 0.0f, 0.0f});
             s.PlaceFood({-3.5f, 0.0f, 0.0f});
             s.Bot("Rival", {5.5f, 0.0f, 0.0f}, 0.0f, 20, false);  // heading away, as big
         },
         20,
         [](const BotController& b) {
             return std::fabs(b.botTargetPoint.x + 3.5f) < 0.01f &&
                    std::fabs(b.botTargetPoint.y) < 0.01f;
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        for (bool smart : {true, false}) {
            SCOPED_TRACE(smart ? "smart" : "classic");
            ResetAll();
            SetUp();
            BotController* bot = Bot("Me", {}, 0.0f, c.parts, smart);
            c.around(*this);
            Think();
            // A classic bot near another snake runs for a random point, or takes the nearest
            // food: never what the smart one chose.
            EXPECT_EQ(c.smartTarget(*bot), smart || c.classicToo);
        }
    }
}

}  // namespace
}  // namespace Coilrush::Testing
