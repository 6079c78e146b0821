/*
 * Turns match events into a translated line, a colour and, except for the shield, a sound. Kill,
 * LevelUp and NewBest go through Cheer; ShieldUp hands its line straight to the toast.
 */
#include "game/presentation/MatchFeedback.h"

#include "game/art/Sounds.h"
#include "game/common/SceneServices.h"
#include "game/common/Translate.h"
#include "game/presentation/MatchToast.h"

namespace Coilrush::MatchFeedback {
namespace {

constexpr Engine::Color kKillColour{1.0f, 0.86f, 0.35f, 1.0f};
constexpr Engine::Color kLevelColour{0.45f, 0.92f, 1.0f, 1.0f};
constexpr Engine::Color kBestColour{1.0f, 0.78f, 0.2f, 1.0f};
constexpr Engine::Color kShieldColour{0.55f, 0.95f, 1.0f, 1.0f};  // the ring's

// The sound comes first and does not depend on the toast, so a scene without one still plays it.
void Cheer(int sfxID, const std::string& line, Engine::Color colour) {
    SceneServices::Get().Sound(sfxID, 1.0f);
    if (MatchToast* toast = MatchToast::instance.Get()) toast->Show(line, colour);
}

}  // namespace

std::string KillLine(const std::string& victim) {
    // An empty name would read "You took out !", so it gets a sentence of its own.
    return victim.empty() ? Tr("You took out a snake!") : TrFormat("You took out {0}!", {victim});
}

std::string LevelUpLine(int level) {
    return TrFormat("Level {0}!", {std::to_string(level)});
}

std::string NewBestLine(int score) {
    return TrFormat("New best: {0}!", {std::to_string(score)});
}

std::string ShieldLine(int secondsLeft) {
    // Filling {0} lets a translation put the number where its word order needs it.
    return TrFormat("Shielded for {0} s - a boost ends it", {std::to_string(secondsLeft)});
}

void ShieldUp(int secondsLeft) {
    if (MatchToast* toast = MatchToast::instance.Get())
        toast->Show(ShieldLine(secondsLeft), kShieldColour);
}

void Kill(const std::string& victim) {
    Cheer(SfxID::kKill, KillLine(victim), kKillColour);
}

void LevelUp(int level) {
    Cheer(SfxID::kLevelUp, LevelUpLine(level), kLevelColour);
}

void NewBest(int score) {
    Cheer(SfxID::kNewBest, NewBestLine(score), kBestColour);
}

}  // namespace Coilrush::MatchFeedback
