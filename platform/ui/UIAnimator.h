#pragma once
// Named animation states of an interface object ("ProfilePopIn", "ProfilePopOut"...): each is
// a preset of scale, position offset and transparency, tweened from its start values to its
// end values. Play(name) jumps to the state's start values and runs it; a state played while
// another runs replaces it. The animator's speed scales how fast its states run.
//
// An object switched off keeps the end values of its last state until it is switched on
// again; then it shows as it was before any state moved it (its rest pose), until the next
// state plays. A panel closed by a fade-out and shown again without an opening state is
// therefore seen, not left at the transparency its fade ended on.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vec.h"
#include "platform/ui/Ease.h"
#include "platform/ui/Tween.h"

namespace Engine {

struct UIAnimState {
    std::string name;
    float duration = 0.3f;  // seconds
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    bool unscaledTime = false;

    bool animateScale = false;
    Vec3 scaleFrom{1.0f, 1.0f, 1.0f};
    Vec3 scaleTo{1.0f, 1.0f, 1.0f};

    // Layout units added to the rectangle's rest position (its anchoredPosition at first Play).
    bool animateOffset = false;
    Vec2 offsetFrom{};
    Vec2 offsetTo{};

    // Transparency of the object's canvas group (added when missing).
    bool animateAlpha = false;
    float alphaFrom = 1.0f;
    float alphaTo = 1.0f;

    // Degrees about z of the object's transform (a graphic that draws turned reads it).
    bool animateRotation = false;
    float rotationFrom = 0.0f;
    float rotationTo = 0.0f;

    // Starts again from its start values each time it ends, until another state replaces it or
    // the animator is switched off.
    bool loop = false;

    // presets: panels that grow in and shrink away, fades and slides
    static UIAnimState PopIn(std::string name, float duration = 0.35f);
    static UIAnimState PopOut(std::string name, float duration = 0.25f);
    static UIAnimState FadeIn(std::string name, float duration = 0.3f);
    static UIAnimState FadeOut(std::string name, float duration = 0.3f);
    static UIAnimState SlideIn(std::string name, Vec2 fromOffset, float duration = 0.4f);
    static UIAnimState SlideOut(std::string name, Vec2 toOffset, float duration = 0.3f);
};

class UIAnimator : public Component {
  public:
    std::vector<UIAnimState> states;

    UIAnimState& AddState(UIAnimState state);
    bool HasState(std::string_view stateName) const;
    // Starts the named state; an unknown name is logged and changes nothing.
    bool Play(std::string_view stateName);
    // The state last played (empty before any).
    const std::string& currentState() const { return current_; }
    bool IsPlaying() const { return running_.IsActive(); }
    // Where the offsets are measured from; taken from the rectangle at the first Play.
    void SetRestPosition(Vec2 anchored);
    // State seconds per second of game time: 1 normal, 0 holds the running state where it is.
    // Applies to the running state and to those played later.
    void SetSpeed(float speed);
    float speed() const { return speed_; }

    // Back at the rest pose: each value a state has moved returns to what it was before the
    // first state that moved it.
    void OnEnable() override;
    // A panel switched off mid-animation is left at the state's end values; a looping state
    // stops there too.
    void OnDisable() override;

  private:
    bool PlayState(const UIAnimState& state);
    // Keeps the values a state is about to move, the first time each is moved.
    void KeepRestPose(const UIAnimState& state);

    std::string current_;
    float speed_ = 1.0f;
    bool stopping_ = false;
    Sequence running_;
    Vec2 rest_{};
    bool restKnown_ = false;
    // the rest pose of the other values, each once a state has moved it
    Vec3 restScale_{1.0f, 1.0f, 1.0f};
    float restAlpha_ = 1.0f;
    float restRotation_ = 0.0f;
    bool scaleMoved_ = false, alphaMoved_ = false, rotationMoved_ = false, offsetMoved_ = false;
};

}  // namespace Engine
