#pragma once
// The animated loading screen: it builds the next scene in the background while a progress
// bar, partly simulated so it always moves, fills over at least a few seconds; at 100 % it
// holds, says "COMPLETED!" and lets the new scene in.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Routine.h"
#include "platform/ui/Ease.h"

namespace Engine {
class CanvasGroup;
class UIImage;
class UIText;
}  // namespace Engine

// One of the three scene helpers that live outside the game's namespace.
class Loading : public Engine::Component {
  public:
    std::string sceneToLoad = "Island";

    // scene-set: the screen
    Engine::Handle<Engine::CanvasGroup> loadingCanvas;
    Engine::Handle<Engine::UIImage> loadingFill;
    Engine::Handle<Engine::UIText> loadingText;
    Engine::Handle<Engine::UIText> percentageText;
    Engine::ObjectRef loadingElementsParent;  // optional: slides up into place
    // scene-set: timing, seconds
    float fadeInDuration = 0.8f;
    float elementsSlideDuration = 1.2f;
    float minLoadingDuration = 3.0f;  // from the start of loading to the completion steps
    float fakeLoadBuffer = 0.4f;      // after loading begins, before the bar moves
    float progressSmoothing = 2.0f;   // 1/s: how fast the shown value follows the target
    float completedHoldTime = 0.5f;   // at 100 % before "COMPLETED!"
    // scene-set: the opening emblem (optional)
    Engine::ObjectRef startAnimationObject;
    float startAnimDuration = 2.0f;
    float startAnimScale = 1.5f;  // overshoot before settling at 1
    Engine::EaseCurve startAnimCurve;

    float targetProgress = 0.0f;
    float currentProgress = 0.0f;
    bool startAnimationCompleted = false;
    bool loadingStarted = false;

    // Slide start of the element group, layout units below its place.
    static constexpr float kElementsDrop = -200.0f;
    static constexpr float kEmblemShrinkSeconds = 0.3f;
    static constexpr float kCompletedSeconds = 0.3f;  // "COMPLETED!" shows this long

    // ---- lifecycle ----
    void Start() override;   // resets the screen and starts the opening animation
    void Update() override;  // StartLoading, so loading begins in the first frame

    // Begins the loading sequence once; later calls do nothing.
    void StartLoading();

    // The background load (tests).
    const Engine::AsyncOperation& operation() const { return op_; }

  private:
    void ShowLoadingScreen();
    Engine::Routine LoadSceneCo();
    void Redraw(float progress);
    void SetElementsY(float y);

    Engine::AsyncOperation op_;
};
