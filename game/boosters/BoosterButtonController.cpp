/*
 * Keeps one booster button in step with the saved stock and turns a click into a running booster.
 * The stock is read again on waking, after each use and on each stock notification, so
 * availableAmount is only a working copy of the stored number. Enabling and disabling open and
 * close the subscription that brings those notifications.
 */
#include "game/boosters/BoosterButtonController.h"

#include <string>

#include "game/art/Sounds.h"
#include "game/boosters/BoostersController.h"
#include "game/common/SceneServices.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace Coilrush {

// ---- lifecycle ----

void BoosterButtonController::Awake() {
    UpdateBoosterStatus();
}

void BoosterButtonController::OnEnable() {
    // A second enable without a disable keeps the first subscription; overwriting its id would
    // leave nothing to unsubscribe it with.
    if (subscription_ != 0) return;
    subscription_ = BoostersController::OnBoosterAmountUpdateAction.Subscribe(
        [self = Engine::Handle<BoosterButtonController>(this)] {
            if (BoosterButtonController* b = self.Get()) b->UpdateBoosterStatus();
        });
}

void BoosterButtonController::OnDisable() {
    if (subscription_ == 0) return;
    BoostersController::OnBoosterAmountUpdateAction.Unsubscribe(subscription_);
    subscription_ = 0;
}

// ---- operations ----

void BoosterButtonController::UpdateBoosterStatus() {
    availableAmount = BoostersController::GetBoosterAmount(ID());
    if (Engine::UIText* text = amountUI.Get()) text->text = std::to_string(availableAmount);
    if (Engine::UIImage* fill = boosterFillUI.Get()) fill->fillAmount = 0.0f;
    const bool ready = availableAmount > 0;
    MakeInteractable(ready);
    if (Engine::CanvasGroup* group = boosterIconCanvasGroup.Get())
        group->alpha = ready ? 1.0f : kEmptyIconAlpha;
}

void BoosterButtonController::UseThisBooster() {
    // While the view returns from an Unzoom, a click does nothing at all.
    if (!BoostersController::canUseBoosters) return;
    SceneServices::Get().Sound(SfxID::kBoosterActivated, 1.0f);
    // Comes before the activation because the redraw sets the fill to 0, while a newly started
    // countdown fills it in this same frame.
    ConsumeBooster();
    if (BoostersController* boosters = BoostersController::instance.Get())
        boosters->ActivateBoosterIngame(ID());
}

void BoosterButtonController::ConsumeBooster() {
    --availableAmount;
    if (availableAmount == 0) MakeInteractable(false);
    // Saved before the redraw, since UpdateBoosterStatus reads the number back: from a stock of 3,
    // 2 is written and then shown.
    PreferenceStore::Instance().SetInt(PrefKeys::BoosterStockKey(ID()), availableAmount);
    UpdateBoosterStatus();
}

void BoosterButtonController::MakeInteractable(bool state) {
    if (Engine::UIButton* button = buttonReference.Get()) button->interactable = state;
}

void BoosterButtonController::RunTimerUI(float remTime, float maxTime) {
    // With 2.5 of 10 s left the fill is 0.25; a maximum of 0 gives an empty fill instead of a
    // division by zero.
    if (Engine::UIImage* fill = boosterFillUI.Get())
        fill->fillAmount = maxTime > 0.0f ? remTime / maxTime : 0.0f;
}

}  // namespace Coilrush
