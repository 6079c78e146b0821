#pragma once
// A horizontal slider: a press or a drag anywhere on its rectangle sets the value from where
// the pointer is along it, between minValue (left) and maxValue (right), in whole steps when
// asked. It moves its handle and the fill under it, and runs onValueChanged with each new
// value. Keys and game pads reach it through buttons beside it that call Step.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/PointerEvent.h"

namespace Engine {

class UIRect;
class UIImage;

class UISlider : public Component, public IPointerHandler {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float step = 0.0f;  // 0: any value; else values snap to minValue + k * step
    bool interactable = true;
    Handle<UIImage> fill;   // a filled image across the track, shown up to the value
    Handle<UIRect> handle;  // the knob, a child of the slider's rectangle
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    // Held to the range and snapped; runs the listeners when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // Moves by `steps` steps (a tenth of the range without a step).
    void Step(int steps);
    // The value the slider would take for a pointer at this screen point.
    float ValueAt(Vec2 screen) const;

    void Start() override { ShowValue(); }

    std::uint32_t PointerEvents() const override {
        return kPointerDown | kPointerBeginDrag | kPointerDrag | kPointerEndDrag;
    }
    bool UsesDragThreshold() const override { return false; }
    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;

  private:
    float Clean(float v) const;
    void ShowValue();
    float value_ = 0.0f;
};

}  // namespace Engine
