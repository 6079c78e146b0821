/*
 * Plays an emblem opening, fades in a loading screen and then loads sceneToLoad behind a smoothed
 * progress bar. Start prepares the hidden screen and the opening; Update calls StartLoading, whose
 * first call moves on to ShowLoadingScreen, directly or after shrinking the emblem. When the fade
 * and slide are over, LoadSceneCo starts the load and holds back activation until the bar is full
 * and the closing waits have passed. The steps are chained by tween callbacks, so each begins only
 * when the one before has finished.
 */
#include "game/shell/Loading.h"

#include "game/common/SceneRefs.h"
#include "game/common/Translate.h"
#include "game/shell/ShellRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

using namespace Coilrush;

// ---- lifecycle ----

void Loading::Start() {
    // Invisible and not catching input until ShowLoadingScreen turns it on.
    if (Engine::CanvasGroup* group = loadingCanvas.Get()) {
        group->alpha = 0.0f;
        group->blocksRaycasts = false;
        group->interactable = false;
    }
    if (Engine::UIImage* fill = loadingFill.Get()) fill->fillAmount = 0.0f;
    targetProgress = currentProgress = 0.0f;
    // The starting point of the slide that ShowLoadingScreen brings back to 0.
    SetElementsY(kElementsDrop);

    Engine::GameObject* emblem = startAnimationObject.Get();
    if (!emblem) {
        // With no emblem there is nothing to wait for; the first StartLoading goes straight to the
        // screen.
        startAnimationCompleted = true;
        return;
    }
    Engine::Transform& t = emblem->transform;
    t.localScale = {0.0f, 0.0f, 0.0f};
    // Grows to startAnimScale and settles at 1: a duration of 1 s splits into 0.7 s and 0.3 s. The
    // emblem is set as target so that StartLoading can stop the sequence with KillTweensOf.
    Engine::Sequence grow = Engine::Sequence::Create();
    grow.Append(Engine::TweenScale(t, startAnimScale, 0.7f * startAnimDuration))
        .Append(Engine::TweenScale(t, 1.0f, 0.3f * startAnimDuration))
        .SetTarget(emblem)
        .OnComplete([this] {
            startAnimationCompleted = true;
            SetShown(startAnimationObject, false);
            if (!loadingStarted) ShowLoadingScreen();
        });
    if (startAnimCurve) grow.SetEase(startAnimCurve);
}

void Loading::Update() {
    StartLoading();
}

void Loading::StartLoading() {
    // Update calls this every frame; the flag lets only the first call through, or screens and
    // loads would pile up.
    if (loadingStarted) return;
    loadingStarted = true;
    Engine::GameObject* emblem = startAnimationObject.Get();
    if (startAnimationCompleted || !emblem) {
        ShowLoadingScreen();
        return;
    }
    // The opening is cut short: the emblem shrinks away and the screen follows.
    Engine::KillTweensOf(emblem, false);
    Engine::TweenScale(emblem->transform, 0.0f, kEmblemShrinkSeconds)
        .SetTarget(emblem)
        .OnComplete([this] {
            SetShown(startAnimationObject, false);
            ShowLoadingScreen();
        });
}

// ---- the screen ----

void Loading::ShowLoadingScreen() {
    Engine::Sequence show = Engine::Sequence::Create();
    if (Engine::CanvasGroup* group = loadingCanvas.Get()) {
        group->blocksRaycasts = true;
        group->interactable = true;
        show.Append(Engine::TweenAlpha(*group, 1.0f, fadeInDuration));
    } else {
        // Without a canvas group an equal pause stands in for the fade, so the load still starts
        // no sooner.
        show.AppendInterval(fadeInDuration);
    }
    // Joined to the fade, so both run together. OutBack carries the elements a little past 0
    // before they settle.
    if (Engine::GameObject* elements = loadingElementsParent.Get()) {
        if (Engine::UIRect* rect = elements->GetComponent<Engine::UIRect>())
            show.Join(Engine::TweenAnchoredPositionY(*rect, 0.0f, elementsSlideDuration)
                          .SetEase(Engine::Ease::OutBack));
        else
            show.Join(Engine::TweenLocalPositionY(elements->transform, 0.0f, elementsSlideDuration)
                          .SetEase(Engine::Ease::OutBack));
    }
    show.SetTarget(&gameObject()).OnComplete([this] { StartCoroutine(LoadSceneCo()); });
}

Engine::Routine Loading::LoadSceneCo() {
    const double startTime = Engine::Time::time;
    op_ = Engine::SceneManager::LoadSceneAsync(sceneToLoad);
    // Held back so that the new scene cannot replace this one before the bar has filled; the loop
    // below relies on the load not being done until then.
    op_.SetAllowSceneActivation(false);
    targetProgress = 0.15f;
    co_await Engine::WaitForSeconds(fakeLoadBuffer);

    while (!op_.IsDone()) {
        // the load reports at most 0.9 while activation is held
        const float real = op_.Progress() / 0.9f;
        // A reported 0.45 becomes 0.5 and lifts a lower target. While the load is not ahead of the
        // target, small random steps may raise it, so the bar need not stand still.
        if (real > targetProgress) {
            targetProgress = real;
        } else if (LoadingMayCreep(targetProgress, Engine::Random::Value())) {
            targetProgress += Engine::Random::Range(LoadingCreep::kMinStep, LoadingCreep::kMaxStep);
        }
        currentProgress = SmoothProgress(currentProgress, targetProgress, Engine::Time::deltaTime,
                                         progressSmoothing);
        Redraw(currentProgress);

        // Smoothing can close in on 1 without reaching it, so 0.99 counts as full and the bar is
        // snapped to the end.
        if (currentProgress >= 0.99f) {
            currentProgress = 1.0f;
            Redraw(currentProgress);
            const double elapsed = Engine::Time::time - startTime;
            // Tops the load up to its minimum length: with a minimum of 3 s and 2 s gone, it waits
            // 1 s more. The fade-in is not counted, as startTime is taken after it.
            if (elapsed < minLoadingDuration)
                co_await Engine::WaitForSeconds(static_cast<float>(minLoadingDuration - elapsed));
            co_await Engine::WaitForSeconds(completedHoldTime);
            // Written after the last Redraw, which would put a status line in its place.
            SetText(loadingText, "COMPLETED!");
            co_await Engine::WaitForSeconds(kCompletedSeconds);
            op_.SetAllowSceneActivation(true);
        }
        co_await Engine::NextFrame();
    }
}

void Loading::Redraw(float progress) {
    if (Engine::UIImage* fill = loadingFill.Get()) fill->fillAmount = progress;
    SetText(percentageText, LoadingPercentText(progress));
    if (Engine::UIText* status = loadingText.Get())
        status->text = Tr(LoadingStatusLine(progress, status->text));
}

void Loading::SetElementsY(float y) {
    Engine::GameObject* elements = loadingElementsParent.Get();
    if (!elements) return;
    // A layout rect changes only its y; a plain transform also has its local x and z set to 0.
    if (Engine::UIRect* rect = elements->GetComponent<Engine::UIRect>())
        rect->anchoredPosition.y = y;
    else
        elements->transform.localPosition = {0.0f, y, 0.0f};
}
