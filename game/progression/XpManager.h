#pragma once
// The experience calculator: turns the saved experience total ("PlayerCurrentXP") into a level
// and the total of the next level, and holds the unit of a match's experience reward. It lives
// for the whole run: created once, it survives every scene load. With the development switch,
// keypad plus and minus add or take 150 points and R clears them; the active scene then
// reloads so its displays show the new level.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Coilrush {

class XpManager : public Engine::Component {
  public:
    static inline Engine::Handle<XpManager> instance;
    static inline int baseXpReward = 50;  // points of a match reward

    // The points the development keys add or take.
    static constexpr int kDevXpStep = 150;

    // levels
    static int GetLevelByXP(int currentXP);
    static int GetNextLevelXP(int currentXP);

    // lifecycle
    void Awake() override;
    void Update() override;  // the development keys

    // Back to the values the process started with (tests).
    static void ResetStatics();

  private:
    // Logs the new total and reloads the active scene.
    static void ReloadWithTotal(int total);
};

}  // namespace Coilrush
