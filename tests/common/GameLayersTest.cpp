/*
 * Checks that the game's layers can be named twice without a log line, and that looking up a name
 * gives the same numbers and masks as the game's constants.
 */
#include <gtest/gtest.h>

#include "game/bots/BotSensorController.h"
#include "game/common/GameLayers.h"
#include "platform/log/Log.h"

namespace Coilrush {
namespace {

TEST(GameLayersTest, TheGameNamesSnakeEightAndFood) {
    Engine::Log::SetEcho(false);
    Engine::Log::Clear();
    DefineGameLayers();
    DefineGameLayers();  // every fixture and restart names them again: no complaint
    EXPECT_TRUE(Engine::Log::Lines().empty());
    EXPECT_EQ(Engine::Layers::NameToLayer("Snake"), 8);
    // Layer 8 is bit 8, so the mask is 1 << 8 = 256.
    EXPECT_EQ(Engine::Layers::Mask({"Snake"}), 256u);
    EXPECT_EQ(Engine::Layers::Mask({"Snake"}), kBotSensorMask);
    EXPECT_EQ(Engine::Layers::NameToLayer("Food"), kFoodLayer);
    EXPECT_EQ(Engine::Layers::Mask({"Food"}), kFoodLayerMask);
    EXPECT_EQ(Engine::Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Engine::Layers::NameToLayer("snake"), -1);
}

}  // namespace
}  // namespace Coilrush
