#include "game/input/TouchDemoFinger.h"

#include <cmath>

#include "game/common/DevMode.h"
#include "game/common/MatchData.h"
#include "game/input/IngameJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"
#include "platform/ui/UIRect.h"

namespace Coilrush {
namespace {

// Where the finger rests in the joystick's area (0..1 of its screen rectangle, y down) and
// how far it pushes the stick (share of the base's radius).
constexpr Engine::Vec2 kRestPoint{0.45f, 0.7f};
constexpr float kPush = 0.7f;

bool MatchRuns() {
    return MatchData::state.isGameStarted && !MatchData::state.isGameFinished &&
           MatchData::GetMainPlayer();
}

}  // namespace

void TouchDemoFinger::Update() {
    const IngameJoystick* stick = joystick.Get();
    if (!stick || !stick->gameObject().activeInHierarchy() || !MatchRuns()) {
        Lift();
        return;
    }
    const Engine::UIRect* area = stick->GetComponent<Engine::UIRect>();
    if (!area) return;
    const Engine::Rect r = area->ScreenRect();
    const Engine::Vec2 rest{r.x + r.w * kRestPoint.x, r.y + r.h * kRestPoint.y};
    if (!down_) {
        // Lands at rest, so the base appears there; the sweep starts next frame.
        at_ = rest;
        Engine::Input::TouchDown(kFingerId, at_);
        down_ = true;
        return;
    }

    float radius = 0.0f;  // screen pixels
    if (const Engine::UIRect* base = stick->background.Get()) {
        const Engine::UIFrame f = base->ComputeFrame();
        radius = f.size.x * 0.5f * f.scale.x * kPush;
    }
    float degrees = sweepAngle_;
    if (Autopilot::enabled) {
        degrees = MatchData::GetMainPlayer()->transform.rotationZ();
    } else {
        sweepAngle_ = std::fmod(sweepAngle_ + sweepSpeed * Engine::Time::deltaTime, 360.0f);
    }
    const float a = degrees * Engine::kDeg2Rad;
    // Screen y points down, the arena's up.
    at_ = {rest.x + std::cos(a) * radius, rest.y - std::sin(a) * radius};
    Engine::Input::TouchMove(kFingerId, at_);
}

void TouchDemoFinger::OnDisable() {
    Lift();
}

void TouchDemoFinger::Lift() {
    if (!down_) return;
    Engine::Input::TouchUp(kFingerId, at_);
    down_ = false;
}

}  // namespace Coilrush
