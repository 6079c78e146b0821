/*
 * Processes pointer events first and then updates the tweens.
 */
#include "platform/ui/UIRuntime.h"

#include "platform/ui/Tween.h"
#include "platform/ui/UIEventSystem.h"

namespace Engine {

void UIRuntime::Update() {
    UIEventSystem::Process();
    Tweens::Update();
}

}  // namespace Engine
