#pragma once
// The tutorial on the menu's help panel: a row of slides moved sideways by next and previous
// buttons, a page number, and a close button that a first-time reader only gets on the last
// slide. The slide position lives as long as the scene, so reopening shows where the reader
// left off.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/time/Routine.h"

namespace Engine {
class UIButton;
class UIRect;
class UIText;
}  // namespace Engine

namespace Coilrush {

class HelpPanel : public Engine::Component {
  public:
    static constexpr float kSlideSpacing = 2000.0f;  // layout units between two slides
    static constexpr float kMoveRate = 4.0f;         // 1/s: a move lasts a quarter second

    // scene-set
    Engine::Handle<Engine::UIRect> masterSlideHolder;  // carries all slides side by side
    Engine::Handle<Engine::UIText> pageNumberUI;
    Engine::ObjectRef closeButton;
    // Shown disabled where they would do nothing: back on the first slide, next on the last.
    Engine::Handle<Engine::UIButton> previousButton;
    Engine::Handle<Engine::UIButton> nextButton;

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;

    // ---- buttons ----
    void NextSlide();
    void PreviousSlide();
    // dir -1 shows the next slide, +1 the previous one.
    void MoveSlides(int dir);
    Engine::Routine MoveSlidesCo(int dir);

    // what the panel shows (tests, snapshot)
    int CurrentSlideNumber() const { return currentSlideNumber; }
    int TotalSlides() const { return totalSlides; }
    bool CanSlide() const { return canSlide; }

  private:
    void RefreshNavButtons();

    int totalSlides = 4;
    int currentSlideNumber = 1;  // 1-based
    bool canSlide = true;        // no move is running
};

}  // namespace Coilrush
