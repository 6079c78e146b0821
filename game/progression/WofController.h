#pragma once
// The wheel of fortune on its menu panel: one free spin, then a cooldown measured by the UTC
// clock against the time stamp "LastSpinTime" in the saved profile, counted down on the locked
// spin button every second. A spin is decided and paid the moment it starts: it picks one of
// the 16 slices at random, adds the prize to the profile and saves it with the spin's stamp.
// Then it only shows what was decided: a fake fast rotation for two seconds while ticking, a
// sweep of the wheel body to the chosen slice with sparser ticks, and the prize. A spin cut
// short by the panel closing shows its prize when the panel opens again.
// With the development switch, W spins at once whenever the previous spin has finished.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/common/Notification.h"
#include "game/progression/WheelItemData.h"
#include "game/progression/WheelItemTypes.h"
#include "game/progression/WheelRules.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/time/Routine.h"

namespace Engine {
class UIAnimator;
class UIButton;
class UIImage;
class UIText;
}  // namespace Engine

namespace Coilrush {

class WofController : public Engine::Component {
  public:
    using WheelItemData = Coilrush::WheelItemData;

    static inline Engine::Handle<WofController> instance;
    static inline bool canSpinTheWheel = false;
    static constexpr int totalWheelItems = kWheelSlices;
    static inline int spinResult = -1;  // the chosen slice; -1 before the first spin
    static inline std::optional<WheelItemData> selectedItemData;
    // Raised when a prize is shown; the store has had it since its spin began. Displays of the
    // balance or stock re-read it.
    static inline Notification OnPrizeStored;

    // built when created: the slices in wheel order (slice k sits at +22.5 k degrees)
    std::vector<Engine::ObjectRef> wheelItems;

    // scene-set
    std::vector<WheelItemData> wheelItemDatas;  // by WheelItemTypes value, 0 to 7
    Engine::ObjectRef wheelBody;
    Engine::ObjectRef wheelIndicator;
    Engine::Handle<Engine::UIAnimator> wheelAnimator;  // enabled only while the fake spin runs
    Engine::Handle<Engine::UIAnimator> wheelIndicatorAnimator;
    Engine::Handle<Engine::UIButton> spinButtonUI;
    Engine::ObjectRef spinButtonReadyLabel;
    Engine::Handle<Engine::UIText> spinButtonNotreadyLabel;
    Engine::ObjectRef ResultPanel;
    Engine::Handle<Engine::UIImage> resultIconUI;
    Engine::Handle<Engine::UIText> resultValueUI;
    Engine::Handle<Engine::UIText> resultDescriptionUI;
    int spinCooldown = kDefaultSpinCooldown;  // seconds

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;   // each time the panel opens
    void OnDisable() override;  // the panel closes: a spin under way stops showing
    void Update() override;     // the countdown, a cut-short spin's prize, the development key

    // ---- spinning ----
    void CheckFreeSpinCondition();
    void UpdateSpinButton();
    void SpinTheWheel();
    void StopTheWheel();
    Engine::Routine StopTheWheelCo(float from, float to);
    Engine::Routine PlayWheelSpinSfxCo();
    Engine::Routine PlayFinalWheelSpinSfxCo(float extraSpinData);

    // ---- the result ----
    // Shows the result of the spin (its prize was stored when it began).
    void DisplaySpinResult();
    void CloseWheelResultPanel();
    void CloseWheelResultPanelDelayed();

    WheelItemData GetItemDataByType(WheelItemTypes itemType) const;

    // The stamp the spin button's state was last worked out at (tests, snapshot).
    std::int32_t CurrentTime() const { return currentTime; }
    // A spin has started and its result has not been shown yet.
    bool ResultPending() const { return resultPending_; }

    static void ResetStatics();

  private:
    WheelItemTypes TypeOfSlice(int slice) const;
    void StorePrize();
    // The spin cut short by a closed panel: the wheel where it would have stopped, the prize.
    void ShowCutShortResult();
    // Once a second while locked: the time left, or the button ready once it has run out.
    void TickCountdown();

    std::int32_t currentTime = 0;
    bool spinShowing_ = false;    // the fake spin or the sweep runs
    bool resultPending_ = false;  // decided and paid, not yet shown
    bool countingDown_ = false;   // the button is locked and shows the time left
};

}  // namespace Coilrush
