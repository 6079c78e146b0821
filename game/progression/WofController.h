#pragma once
// The wheel of fortune on its menu panel: one free spin, then a cooldown measured by the UTC
// clock against the time stamp "LastSpinTime" in the saved profile. A spin picks one of the 16
// slices at random, fakes a fast rotation for two seconds while ticking, sweeps the wheel body
// to the chosen slice with sparser ticks, then shows the prize and adds it to the profile.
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
    // Raised once a prize is in the store, so displays of the balance or stock can re-read it.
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
    void OnEnable() override;  // each time the panel opens
    void Update() override;    // the development key

    // ---- spinning ----
    void CheckFreeSpinCondition();
    void UpdateSpinButton();
    void SpinTheWheel();
    void StopTheWheel();
    Engine::Routine StopTheWheelCo(float from, float to);
    Engine::Routine PlayWheelSpinSfxCo();
    Engine::Routine PlayFinalWheelSpinSfxCo(float extraSpinData);

    // ---- the result ----
    void DisplaySpinResult();
    void CloseWheelResultPanel();
    void CloseWheelResultPanelDelayed();

    WheelItemData GetItemDataByType(WheelItemTypes itemType) const;

    // The stamp of the last free-spin check (tests, snapshot).
    std::int32_t CurrentTime() const { return currentTime; }

    static void ResetStatics();

  private:
    WheelItemTypes TypeOfSlice(int slice) const;

    std::int32_t currentTime = 0;
};

}  // namespace Coilrush
