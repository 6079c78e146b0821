#include <gtest/gtest.h>

#include <string>

#include "game/common/DevKeys.h"
#include "game/common/DevMode.h"
#include "platform/input/Input.h"

namespace Coilrush {
namespace {

std::string RowName(const DevKey& row) {
    return std::string(row.owner) + " action " + std::to_string(static_cast<int>(row.action));
}

// A second action on a key already in use is only allowed when both rows say so, and a row
// that says so must really share its key (else the mark hides the next real double).
TEST(DevKeyTableTest, AKeyAnswersTwoActionsOnlyWhereBothRowsSaySo) {
    int shared = 0;
    for (const DevKey& row : kDevKeys) {
        int others = 0;
        for (const DevKey& other : kDevKeys)
            if (&other != &row && other.key == row.key) ++others;
        EXPECT_EQ(row.sharedKey, others > 0) << RowName(row);
        EXPECT_LE(others, 1) << RowName(row) << ": three actions on one key";
        shared += row.sharedKey ? 1 : 0;
    }
    // I: the leaderboard refresh and the magnets; R: the arena reload and the experience reset
    EXPECT_EQ(shared, 4);
    EXPECT_TRUE(DevKeyOf(DevAction::RefreshLeaderboard).sharedKey);
    EXPECT_EQ(DevKeyOf(DevAction::RefreshLeaderboard).key, DevKeyOf(DevAction::AddMagnet).key);
}

struct PressCase {
    const char* name;
    DevAction action;
    bool devSwitch;
    bool firesOnPress;  // the frame the key goes down
    bool firesHeld;     // the next frame, key still held
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class DevKeyPressTest : public testing::TestWithParam<PressCase> {
  protected:
    void TearDown() override {
        DevMode::enabled = false;
        Engine::Input::Reset();
    }
};

TEST_P(DevKeyPressTest, FiresByItsTriggerAndOnlyInTheBuildsItIsFor) {
    const PressCase& c = GetParam();
    DevMode::enabled = c.devSwitch;
    Engine::Input::Reset();
    Engine::Input::BeginFrame();
    Engine::Input::SetKey(DevKeyOf(c.action).key, true);
    EXPECT_EQ(DevKeyPressed(c.action), c.firesOnPress);
    Engine::Input::BeginFrame();
    EXPECT_EQ(DevKeyPressed(c.action), c.firesHeld);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DevKeyPressTest,
    testing::Values(
        PressCase{"dev_only_without_the_switch", DevAction::ShakeCamera, false, false, false},
        PressCase{"dev_only_with_the_switch", DevAction::ShakeCamera, true, true, false},
        PressCase{"every_build_without_the_switch", DevAction::ToggleInterface, false, true, false},
        PressCase{"held_with_the_switch", DevAction::EatFakeFood, true, true, true},
        PressCase{"held_without_the_switch", DevAction::EatFakeFood, false, false, false}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Coilrush
