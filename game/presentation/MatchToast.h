#pragma once
// A short line of text over the arena that pops in, holds for a moment and fades: what just
// happened, said once ("You took out Kraken!", "Level 7!"). A new line replaces the one
// showing. It runs on unscaled time, so the slowed end of a match does not hold it on screen;
// a pause hides it and holds it where it was.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vec.h"

namespace Engine {
class CanvasGroup;
class UIRect;
class UIText;
}  // namespace Engine

namespace Coilrush {

// seconds
constexpr float kToastPopSeconds = 0.15f;
constexpr float kToastSeconds = 1.8f;  // from the pop to gone
constexpr float kToastFadeSeconds = 0.45f;

// Where the toast's rectangle sits on its canvas: anchor (also the pivot), position from it and
// size, in layout units.
struct ToastSpot {
    Engine::Vec2 anchor{0.5f, 0.0f};
    Engine::Vec2 position{};
    Engine::Vec2 size{760.0f, 56.0f};
};

// The toast's transparency and scale at age seconds after it was shown.
struct ToastLook {
    float alpha = 0.0f;
    float scale = 1.0f;
};
ToastLook ToastLookAt(float age);

class MatchToast : public Engine::Component {
  public:
    static inline Engine::Handle<MatchToast> instance;
    static void ResetStatics() { instance.Reset(); }

    // ---- scene-set ----
    Engine::Handle<Engine::CanvasGroup> group;  // fades the whole toast
    Engine::Handle<Engine::UIText> text;
    // Where the line sits: while the match runs, and once the game-over card fills the middle
    // of the screen: beside the card on a wide screen, under it on a tall one.
    Engine::Handle<Engine::UIRect> box;
    ToastSpot running;
    ToastSpot besideCard;
    ToastSpot underCard;

    // ---- lifecycle ----
    void Awake() override;
    void Update() override;

    void Show(const std::string& line, Engine::Color color);
    bool Showing() const { return showing_; }
    const std::string& Line() const;

  private:
    void Apply();
    float age_ = 0.0f;
    bool showing_ = false;
};

}  // namespace Coilrush
