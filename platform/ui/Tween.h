#pragma once
// Tweens: a value of an object eased from where it is to a target over time, and sequences of
// them. A tween starts advancing in the frame after it was made; it reads its start value when
// it begins (after any delay), so a tween appended after another starts from where that one
// ended. A tween whose target object is removed stops at once, without its callback.
//
//   TweenScale(logo.transform, 1.5f, 1.4f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Sequence s = Sequence::Create();
//   s.Append(TweenAlpha(group, 1.0f, 0.8f)).Join(TweenLocalPositionY(parent, 0.0f, 1.2f));
//
// Tweens advance in Tweens::Update(), which the frame loop calls once per frame after routines,
// in scaled game time unless SetUnscaled. The default ease is OutQuad for tweens and Linear for
// sequences.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/math/Vec.h"
#include "platform/ui/Ease.h"

namespace Engine {

class GameObject;
class Transform;
class UIRect;
class CanvasGroup;
class UIGraphic;
class UIImage;

// A handle to a tween or a sequence; a finished or killed one answers inactive and ignores
// every call.
class Tween {
  public:
    Tween() = default;

    bool IsActive() const;
    float Duration() const;  // without the delay; a sequence's whole length
    float Elapsed() const;   // seconds since it was first advanced, delay included

    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseCurve curve);
    // Set before appending to a sequence: the sequence places the tween by its length then.
    Tween& SetDelay(float seconds);
    Tween& SetUnscaled(bool unscaled = true);
    // Seconds of the tween's own time per second of the clock it follows (1: normal, 0: held
    // where it is). A tween inside a sequence follows the sequence's.
    Tween& SetTimeScale(float scale);
    // Ties the tween to an object: it stops when the object is removed, and KillTweensOf finds it.
    Tween& SetTarget(const GameObject* target);
    // Fixes the start value and applies it now (a value of one component fills x).
    Tween& SetFrom(Vec3 from);
    Tween& SetFrom(float from) { return SetFrom(Vec3{from, 0.0f, 0.0f}); }
    Tween& OnComplete(std::function<void()> callback);

    // Stops it; with complete, first jumps to the end and runs the callbacks due on the way.
    void Kill(bool complete = false);

    bool operator==(const Tween&) const = default;

  protected:
    friend class Sequence;
    friend class Tweens;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// Tweens and callbacks on one timeline. A tween put in a sequence belongs to it.
class Sequence : public Tween {
  public:
    static Sequence Create();

    // After everything so far.
    Sequence& Append(Tween tween);
    // At the start of the last appended item, running alongside it.
    Sequence& Join(Tween tween);
    // At a time from the sequence's start.
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    Sequence& SetEase(Ease ease) {
        Tween::SetEase(ease);
        return *this;
    }
    Sequence& SetEase(EaseCurve curve) {
        Tween::SetEase(std::move(curve));
        return *this;
    }
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetUnscaled(bool unscaled = true) {
        Tween::SetUnscaled(unscaled);
        return *this;
    }
    Sequence& SetTimeScale(float scale) {
        Tween::SetTimeScale(scale);
        return *this;
    }
    Sequence& SetTarget(const GameObject* target) {
        Tween::SetTarget(target);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> callback) {
        Tween::OnComplete(std::move(callback));
        return *this;
    }

  private:
    Sequence& Place(float at, Tween tween, bool join);
};

class Tweens {
  public:
    // Advances every tween by this frame's time. Call it once per frame.
    static void Update();
    // Kills every tween (engine reset, tests).
    static void KillAll();
    // Kills the tweens of an object, and the sequences holding one; returns how many.
    static int KillTweensOf(const GameObject* target, bool complete = false);
    // Tweens and sequences still running (parts of sequences not counted).
    static std::size_t ActiveCount();
};

inline int KillTweensOf(const GameObject* target, bool complete = false) {
    return Tweens::KillTweensOf(target, complete);
}

// generic: values of one to three components travel as a Vec3
Tween TweenTo(const GameObject* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
              Vec3 to, float duration);
Tween TweenFloat(const GameObject* target, std::function<float()> get,
                 std::function<void(float)> set, float to, float duration);
// A value of nobody's from one number to another (counters, custom drawing).
Tween TweenValue(const GameObject* target, float from, float to, float duration,
                 std::function<void(float)> set);

// shortcuts
Tween TweenScale(Transform& t, Vec3 to, float duration);
Tween TweenScale(Transform& t, float uniform, float duration);
Tween TweenLocalPosition(Transform& t, Vec3 to, float duration);
Tween TweenLocalPositionY(Transform& t, float y, float duration);
Tween TweenAnchoredPosition(UIRect& r, Vec2 to, float duration);
Tween TweenAnchoredPositionX(UIRect& r, float x, float duration);
Tween TweenAnchoredPositionY(UIRect& r, float y, float duration);
Tween TweenAlpha(CanvasGroup& g, float to, float duration);
Tween TweenAlpha(UIGraphic& g, float to, float duration);
Tween TweenColor(UIGraphic& g, Color to, float duration);
Tween TweenFillAmount(UIImage& image, float to, float duration);

}  // namespace Engine
