#include "game/scenes/DailyTwists.h"

#include <algorithm>
#include <iterator>

#include "game/common/MatchData.h"
#include "game/common/Translate.h"
#include "game/food/FoodSpawner.h"
#include "game/scenes/UiKit.h"
#include "platform/log/Log.h"

namespace Coilrush {
namespace {

bool AnyMode(int) {
    return true;
}
bool HasFood(int mode) {
    return mode != kBigStartMode;
}
bool HasCountdown(int mode) {
    return mode == kTimedMode || mode == kBigStartMode || mode == kLimitedFoodMode;
}
bool Respawns(int mode) {
    return mode != kEliminationMode;
}

void DoubleFood() {
    FoodSpawner::maximumFoods *= 2;
}

void Crowd() {
    // Half as many snakes again; Elimination counts them down from the larger number.
    MatchData::state.initialSnakeCount += MatchData::state.initialSnakeCount / 2;
    if (MatchData::state.gameModeID == kEliminationMode)
        MatchData::state.remainingEnemiesCount = MatchData::state.initialSnakeCount;
}

void SmallArena() {
    // Three quarters of the width and height: about half the floor. The food cap shrinks with
    // it so the floor is no more crowded with food than usual.
    MatchSettings& s = MatchData::settings;
    s.minimumFieldX *= 0.75f;
    s.maximumFieldX *= 0.75f;
    s.minimumFieldY *= 0.75f;
    s.maximumFieldY *= 0.75f;
    FoodSpawner::maximumFoods = FoodSpawner::maximumFoods * 9 / 16;
}

void FastSnakes() {
    MatchData::settings.moveSpeedMax *= 1.25f;
}

void LongStart() {
    MatchData::state.initialBodyParts += 25;
}

void ShortClock() {
    MatchData::state.remainingGameTime = 90.0f;
}

constexpr DailyTwist kTwists[] = {
    {"Double food", "Twice the food on the floor", HasFood, DoubleFood},
    {"Crowded", "Half as many snakes again", AnyMode, Crowd},
    {"Small arena", "Walls closer in on every side", AnyMode, SmallArena},
    {"Fast snakes", "Everyone moves a quarter faster", AnyMode, FastSnakes},
    {"Long start", "Every snake starts 25 longer", Respawns, LongStart},
    {"Short clock", "Ninety seconds on the clock", HasCountdown, ShortClock},
};

}  // namespace

const DailyTwist& TwistOf(const DailyArenaPick& pick) {
    constexpr std::size_t n = std::size(kTwists);
    for (std::size_t i = 0; i < n; ++i) {
        const DailyTwist& t = kTwists[(pick.twistRoll + i) % n];
        if (t.fits(pick.mode)) return t;
    }
    return kTwists[1];  // a crowd suits every mode
}

std::string DailyArenaTitle(const DailyArenaPick& pick) {
    return Tr(UiKit::ModeName(pick.mode)) + " + " + Tr(TwistOf(pick).name);
}

void (*DailyTwistApplier(const DailyArenaPick& pick))() {
    Engine::Log::Info("daily: " + DailyArenaTitle(pick));
    return TwistOf(pick).apply;
}

}  // namespace Coilrush
