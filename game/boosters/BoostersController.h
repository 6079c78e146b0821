#pragma once
// The match's booster inventory and timed effects. Buttons and arena pickups switch a booster
// on through ActivateBoosterIngame; each booster then runs for 10 s of game time (a second
// activation restarts the 10 s, it never adds up), and its state sits in the statics of
// BoosterData (game/common) so the snakes, the camera and the buttons read it without a
// reference.
#include <array>

#include "game/boosters/BoosterTypes.h"
#include "game/common/BoosterData.h"
#include "game/common/Notification.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/time/Routine.h"

namespace Coilrush {

class BoosterButtonController;

class BoostersController : public Engine::Component, public BoosterData {
  public:
    static inline Engine::Handle<BoostersController> instance;
    // Raised when a stock count changes through IncreaseBoosterAmountByType.
    static inline Notification OnBoosterAmountUpdateAction;

    // Seconds the buttons stay blocked after the Unzoom countdown ends.
    static constexpr float kUnzoomClosingSeconds = 2.0f;

    // ---- scene-set ----
    // The button objects, index = booster ID; each carries a BoosterButtonController.
    std::array<Engine::ObjectRef, kBoosterTypeCount> availableIngameBoosterButtons{};
    Engine::ObjectRef ingameBoostersParent;  // parent of the arena pickups

    // Back to the values the process started with (tests).
    static void ResetStatics();

    // ---- lifecycle ----
    void Awake() override;
    void Update() override;  // development keys

    // ---- switching boosters on ----
    // The single entry point, for the buttons and the player's pickup contact.
    void ActivateBoosterIngame(int boosterID);
    void ActivateBoosterIngame(BoosterTypes type) { ActivateBoosterIngame(static_cast<int>(type)); }
    void UnzoomGameCamera();
    void EnableMagnetEffect();
    void EnableScoreMultiplierBooster();
    void EnableExtraSpeedBooster();

    // ---- timed routines ----
    Engine::Routine PerformUnzoomCo();
    Engine::Routine EnableMagnetEffectCo();
    Engine::Routine EnableScoreMultiplierBoosterCo();
    Engine::Routine EnableExtraSpeedBoosterCo();
    // The last step of Unzoom, run by name kUnzoomClosingSeconds after its countdown ends.
    void EndUnzoomBoosterFlag();

    // ---- stock ----
    // Adds amount to the saved stock of boosterID and tells the buttons.
    static void IncreaseBoosterAmountByType(int boosterID, int amount);
    static int GetBoosterAmount(int boosterID);  // the saved stock, 0 when absent

    // Shows the arena pickups (activates ingameBoostersParent); the scene calls it.
    void DisplayInitialBoostersAtStart();

    // The button for a booster ID, or null when the scene has none.
    BoosterButtonController* ButtonFor(int boosterID) const;

  private:
    // The shared countdown step: the remaining time and the button's fill after one frame.
    void StepCountdown(int boosterID, float& remaining, float maxTime);
};

}  // namespace Coilrush
