#include "game/input/TouchSnapshot.h"

#include "game/common/MatchData.h"
#include "platform/core/Scene.h"

namespace Coilrush {

// Where the touch steering target is (null without one) and which controls the match chose.
void AddTouchSnapshot(nlohmann::json& root) {
    const Engine::GameObject* helper =
        Engine::Scene::Current().FindWithTag("JoystickPositionController");
    if (helper) {
        const Engine::Vec3 p = helper->transform.position();
        root["joystickHelper"] = PointJson(p);
    } else {
        root["joystickHelper"] = nullptr;
    }
    root["controlType"] = MatchData::state.controlType;
}

}  // namespace Coilrush
