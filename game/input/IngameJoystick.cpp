#include "game/input/IngameJoystick.h"

#include <algorithm>

#include "game/common/MatchData.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIRect.h"

namespace Coilrush {
namespace {

constexpr int kMouseControl = 1;
constexpr int kPrimaryButton = 0;

void ShowBase(const Engine::Handle<Engine::UIRect>& base, bool shown) {
    if (Engine::UIRect* r = base.Get()) r->gameObject().SetActive(shown);
}

// Where the base's middle goes for a finger landing at `finger` (screen pixels): under it, or
// as near as lets the whole base show inside the screen's safe area, `margin` layout units in.
Engine::Vec2 BaseCentreFor(Engine::Vec2 finger, const Engine::UIRect& base, float margin) {
    const Engine::UIFrame f = base.ComputeFrame();
    const Engine::Vec2 keep{(f.size.x * 0.5f + margin) * f.scale.x,
                            (f.size.y * 0.5f + margin) * f.scale.y};
    const Engine::ScreenInsets in = Engine::Screen::SafeInsetsPixels();
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    // a screen too small for the base gets it in the middle of the room there is
    auto within = [](float v, float lo, float hi) {
        return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) * 0.5f;
    };
    return {within(finger.x, in.left + keep.x, w - in.right - keep.x),
            within(finger.y, in.top + keep.y, h - in.bottom - keep.y)};
}

}  // namespace

void IngameJoystick::Start() {
    Joystick::Start();
    ShowBase(background, false);
    if (MatchData::state.controlType == kMouseControl) gameObject().SetActive(false);
}

void IngameJoystick::OnDisable() {
    held_ = false;
    input_ = {};
}

void IngameJoystick::OnPointerDown(Engine::PointerEvent& e) {
    if (e.button != kPrimaryButton || held_) return;
    held_ = true;
    pointerId_ = e.pointerId;
    finger_ = e.position;
    if (Engine::UIRect* base = background.Get())
        base->anchoredPosition =
            ScreenPointToAnchoredPosition(BaseCentreFor(e.position, *base, edgeMargin));
    ShowBase(background, showsBase);
    Joystick::OnPointerDown(e);
}

// A drag by any pointer but the one holding the stick (another button, another finger) must
// not move it.
void IngameJoystick::OnDrag(Engine::PointerEvent& e) {
    if (!Holds(e)) return;
    finger_ = e.position;
    Joystick::OnDrag(e);
}

void IngameJoystick::OnPointerUp(Engine::PointerEvent& e) {
    if (!Holds(e)) return;
    held_ = false;
    ShowBase(background, false);
    Joystick::OnPointerUp(e);
}

}  // namespace Coilrush
