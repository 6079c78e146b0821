/*
 * Awake puts the panel up, Start launches the timed hiding, and the routine ends by calling
 * onPanelHidden.
 */
#include "game/shell/IntroLoadingController.h"

#include "game/common/MatchData.h"
#include "platform/ui/UIAnimator.h"

namespace Coilrush {

void IntroLoadingController::ResetStatics() {
    instance.Reset();
}

void IntroLoadingController::Awake() {
    instance = this;
    if (Engine::GameObject* panel = loadingPanel.Get()) {
        // The panel may be saved hidden in the scene; it is switched on here.
        panel->SetActive(true);
        lpAnimator = panel->GetComponent<Engine::UIAnimator>();
    }
}

void IntroLoadingController::Start() {
    StartCoroutine(HideLoadingPanel());
}

Engine::Routine IntroLoadingController::HideLoadingPanel() {
    co_await Engine::WaitForSeconds(MatchData::settings.loadingDelay);
    if (Engine::UIAnimator* anim = lpAnimator.Get()) anim->Play("HideLoadingPanel");
    co_await Engine::WaitForSeconds(kLoadingPanelHideSeconds);
    if (Engine::GameObject* panel = loadingPanel.Get()) panel->SetActive(false);
    // Runs even when there is no panel or animator, so the match start does not depend on them.
    if (onPanelHidden) onPanelHidden();
}

}  // namespace Coilrush
