/*
 * Runs a state as one sequence of parallel tweens over scale, offset, alpha and rotation,
 * whichever it animates. Playing kills the running sequence, keeps the values about to move as the
 * rest pose if not yet kept, writes the start values and builds the new sequence. OnDisable drives
 * the running sequence to its end values, and OnEnable puts the rest pose back. A loop is the
 * completion callback playing the state again by name, which stopping_ holds back during
 * OnDisable.
 */
#include "platform/ui/UIAnimator.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIRect.h"

namespace Engine {

UIAnimState UIAnimState::PopIn(std::string name, float duration) {
    UIAnimState s;
    s.name = std::move(name);
    s.duration = duration;
    s.ease = Ease::OutBack;
    s.animateScale = true;
    s.scaleFrom = {0.6f, 0.6f, 1.0f};
    s.animateAlpha = true;
    s.alphaFrom = 0.0f;
    return s;
}

// The start values stay at their defaults of 1, so played over a half-finished PopIn it first
// jumps to full size and opacity, then shrinks.
UIAnimState UIAnimState::PopOut(std::string name, float duration) {
    UIAnimState s;
    s.name = std::move(name);
    s.duration = duration;
    s.ease = Ease::InBack;
    s.animateScale = true;
    s.scaleTo = {0.6f, 0.6f, 1.0f};
    s.animateAlpha = true;
    s.alphaTo = 0.0f;
    return s;
}

UIAnimState UIAnimState::FadeIn(std::string name, float duration) {
    UIAnimState s;
    s.name = std::move(name);
    s.duration = duration;
    s.ease = Ease::Linear;
    s.animateAlpha = true;
    s.alphaFrom = 0.0f;
    return s;
}

UIAnimState UIAnimState::FadeOut(std::string name, float duration) {
    UIAnimState s = FadeIn(std::move(name), duration);
    s.alphaFrom = 1.0f;
    s.alphaTo = 0.0f;
    return s;
}

// offsetTo stays zero, so the slide ends on the rest position: with fromOffset (0, -100) and a
// rest of (10, 20) it runs from (10, -80) to (10, 20).
UIAnimState UIAnimState::SlideIn(std::string name, Vec2 fromOffset, float duration) {
    UIAnimState s;
    s.name = std::move(name);
    s.duration = duration;
    s.ease = Ease::OutCubic;
    s.animateOffset = true;
    s.offsetFrom = fromOffset;
    s.animateAlpha = true;
    s.alphaFrom = 0.0f;
    return s;
}

UIAnimState UIAnimState::SlideOut(std::string name, Vec2 toOffset, float duration) {
    UIAnimState s;
    s.name = std::move(name);
    s.duration = duration;
    s.ease = Ease::InCubic;
    s.animateOffset = true;
    s.offsetTo = toOffset;
    s.animateAlpha = true;
    s.alphaTo = 0.0f;
    return s;
}

// A state with a known name is overwritten in place. The returned reference points into the
// vector, so don't keep it across another AddState.
UIAnimState& UIAnimator::AddState(UIAnimState state) {
    for (UIAnimState& s : states)
        if (s.name == state.name) return s = std::move(state);
    states.push_back(std::move(state));
    return states.back();
}

bool UIAnimator::HasState(std::string_view stateName) const {
    for (const UIAnimState& s : states)
        if (s.name == stateName) return true;
    return false;
}

void UIAnimator::SetRestPosition(Vec2 anchored) {
    rest_ = anchored;
    restKnown_ = true;
}

void UIAnimator::SetSpeed(float speed) {
    // Written so that NaN fails the test too and, like a negative speed, becomes 0.
    speed_ = speed >= 0.0f ? speed : 0.0f;
    running_.SetTimeScale(speed_);
}

bool UIAnimator::Play(std::string_view stateName) {
    const UIAnimState* state = nullptr;
    for (const UIAnimState& s : states)
        if (s.name == stateName) state = &s;
    if (!state) {
        Log::Warning("animator: \"" + gameObject().name + "\" has no state \"" +
                     std::string(stateName) + "\"");
        return false;
    }
    return PlayState(*state);
}

bool UIAnimator::PlayState(const UIAnimState& stateRef) {
    const UIAnimState* state = &stateRef;
    // Killed without completing, so a replaced loop's callback does not run and start the old
    // state again.
    running_.Kill();
    current_ = state->name;
    // Must come before any start value is written, or the state's own start would be kept as the
    // rest pose.
    KeepRestPose(*state);

    // Start values show at once, in this very frame.
    Sequence seq = Sequence::Create();
    // Removing the object then stops the sequence without its callback, which holds a pointer to
    // this animator.
    seq.SetTarget(&gameObject());
    if (state->animateScale) {
        transform().localScale = state->scaleFrom;
        // The ease sits on the tween; the sequence keeps its Linear default, so the curve is not
        // applied twice.
        seq.Join(TweenScale(transform(), state->scaleTo, state->duration).SetEase(state->ease));
    }
    if (state->animateOffset) {
        if (UIRect* rect = GetComponent<UIRect>()) {
            if (!restKnown_) SetRestPosition(rect->anchoredPosition);
            rect->anchoredPosition = rest_ + state->offsetFrom;
            seq.Join(TweenAnchoredPosition(*rect, rest_ + state->offsetTo, state->duration)
                         .SetEase(state->ease));
        } else {
            Log::Warning("animator: \"" + gameObject().name + "\" moves state \"" + current_ +
                         "\" but has no rectangle");
        }
    }
    if (state->animateAlpha) {
        CanvasGroup* group = GetComponent<CanvasGroup>();
        if (!group) group = gameObject().AddComponent<CanvasGroup>();
        group->alpha = state->alphaFrom;
        seq.Join(TweenAlpha(*group, state->alphaTo, state->duration).SetEase(state->ease));
    }
    if (state->animateRotation) {
        Transform& t = transform();
        t.localRotationZ = state->rotationFrom;
        seq.Join(TweenFloat(
                     &gameObject(), [&t] { return t.localRotationZ; },
                     [&t](float v) { t.localRotationZ = v; }, state->rotationTo, state->duration)
                     .SetEase(state->ease));
    }
    seq.InsertCallback(state->duration, nullptr);  // a state without tracks still lasts its time
    seq.SetDelay(state->delay).SetUnscaled(state->unscaledTime).SetTimeScale(speed_);
    // Each round goes through PlayState again, so it repeats the delay and picks up a state that
    // AddState has replaced under the same name.
    if (state->loop) {
        // Played again by name: the state list may have grown since, moving the states.
        seq.OnComplete([this, name = state->name] {
            if (!stopping_ && isActiveAndEnabled() && current_ == name) Play(name);
        });
    }
    running_ = seq;
    return true;
}

void UIAnimator::KeepRestPose(const UIAnimState& state) {
    // The flag is never cleared, so a second state played halfway through the first cannot store a
    // half-animated scale as the rest.
    if (state.animateScale && !scaleMoved_) {
        restScale_ = transform().localScale;
        scaleMoved_ = true;
    }
    if (state.animateOffset && !offsetMoved_) {
        if (const UIRect* rect = GetComponent<UIRect>()) {
            if (!restKnown_) SetRestPosition(rect->anchoredPosition);
            offsetMoved_ = true;
        }
    }
    if (state.animateAlpha && !alphaMoved_) {
        const CanvasGroup* group = GetComponent<CanvasGroup>();
        // Without a group the object counts as opaque; PlayState adds the missing group only after
        // this.
        restAlpha_ = group ? group->alpha : 1.0f;
        alphaMoved_ = true;
    }
    if (state.animateRotation && !rotationMoved_) {
        restRotation_ = transform().localRotationZ;
        rotationMoved_ = true;
    }
}

// The flags stay set, so each switch-on also overwrites what other code wrote meanwhile to a value
// some state once moved.
void UIAnimator::OnEnable() {
    // Nothing runs here: the last state ended when the object was switched off.
    if (scaleMoved_) transform().localScale = restScale_;
    if (offsetMoved_)
        if (UIRect* rect = GetComponent<UIRect>()) rect->anchoredPosition = rest_;
    if (alphaMoved_)
        if (CanvasGroup* group = GetComponent<CanvasGroup>()) group->alpha = restAlpha_;
    if (rotationMoved_) transform().localRotationZ = restRotation_;
}

void UIAnimator::OnDisable() {
    stopping_ = true;  // a looping state must not start again from its own end
    running_.Kill(true);
    stopping_ = false;
}

}  // namespace Engine
