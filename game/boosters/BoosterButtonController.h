#pragma once
// One in-match booster button: shows the saved stock of its booster, uses one unit per click
// and switches the booster on, and shows the running booster's countdown as a fill. It looks
// empty (not interactable, faded icon) while the stock is 0.
#include "game/boosters/BoosterTypes.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Engine {
class UIButton;
class CanvasGroup;
class UIText;
class UIImage;
}  // namespace Engine

namespace Coilrush {

class BoosterButtonController : public Engine::Component {
  public:
    static constexpr float kEmptyIconAlpha = 0.3f;

    // ---- scene-set ----
    BoosterTypes boosterID = BoosterTypes::Unzoom;
    // Its click runs UseThisBooster (bound by the scene).
    Engine::Handle<Engine::UIButton> buttonReference;
    Engine::Handle<Engine::CanvasGroup> boosterIconCanvasGroup;  // faded while empty
    Engine::Handle<Engine::UIText> amountUI;
    Engine::Handle<Engine::UIImage> boosterFillUI;  // fill 0..1: the running booster's share left

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;  // listens for stock changes
    void OnDisable() override;

    // ---- operations ----
    // Reloads the stock and redraws the button.
    void UpdateBoosterStatus();
    // The click: uses one unit and switches the booster on, unless boosters are blocked.
    void UseThisBooster();
    void ConsumeBooster();
    void MakeInteractable(bool state);
    void RunTimerUI(float remTime, float maxTime);

    int AvailableAmount() const { return availableAmount; }
    int ID() const { return static_cast<int>(boosterID); }

  private:
    int availableAmount = 0;
    int subscription_ = 0;  // 0 while not listening
};

}  // namespace Coilrush
