/*
 * Maps a pointer position to a value and the value back to the fill and the knob. Every new value
 * goes through Clean, then ShowValue, and SetValue alone adds the listeners. Fill and knob are
 * refreshed when a value is set, so changing the range by itself does not move them.
 */
#include "platform/ui/UISlider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace Engine {

// Also accepts a reversed range. Snapping counts steps from the lower bound, and the second clamp
// catches a step past the end: for 0 to 1 with step 0.6, an input of 1 rounds to 2 steps, or 1.2,
// and is held at 1. NaN would pass through clamp, so it becomes the lower bound.
float UISlider::Clean(float v) const {
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (step > 0.0f) v = std::clamp(lo + std::round((v - lo) / step) * step, lo, hi);
    return v;
}

void UISlider::SetValueWithoutNotify(float v) {
    value_ = Clean(v);
    ShowValue();
}

void UISlider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    // Compared after snapping, so a drag within one step stays silent.
    if (value_ == before) return;
    // A listener may add listeners: walk by index.
    for (std::size_t i = 0; i < onValueChanged.size(); ++i)
        if (auto listener = onValueChanged[i]) listener(value_);
}

void UISlider::Step(int steps) {
    if (!interactable || !GroupsAllowInteraction(gameObject())) return;
    const float unit = step > 0.0f ? step : (maxValue - minValue) * 0.1f;
    SetValue(value_ + unit * static_cast<float>(steps));
}

float UISlider::ValueAt(Vec2 screen) const {
    const UIRect* rect = GetComponent<UIRect>();
    if (!rect) return value_;
    const Rect r = rect->ScreenRect();
    if (r.w <= 0.0f) return value_;
    const float t = std::clamp((screen.x - r.x) / r.w, 0.0f, 1.0f);
    return Clean(minValue + (maxValue - minValue) * t);
}

void UISlider::OnPointerDown(PointerEvent& e) {
    if (e.button != 0 || !interactable || !GroupsAllowInteraction(gameObject())) return;
    SetValue(ValueAt(e.position));
}

void UISlider::OnDrag(PointerEvent& e) {
    OnPointerDown(e);
}

void UISlider::ShowValue() {
    const float span = maxValue - minValue;
    // Works for a reversed range too: from 10 to 0, a value of 2 gives -8 / -10 = 0.8. An empty
    // range shows 0 rather than dividing by zero.
    const float t = span != 0.0f ? std::clamp((value_ - minValue) / span, 0.0f, 1.0f) : 0.0f;
    if (UIImage* f = fill.Get()) f->fillAmount = t;
    const UIRect* rect = GetComponent<UIRect>();
    if (UIRect* knob = handle.Get(); knob && rect) {
        knob->SetAnchors({t, 0.5f}, {t, 0.5f});
        knob->anchoredPosition = {};
    }
}

}  // namespace Engine
