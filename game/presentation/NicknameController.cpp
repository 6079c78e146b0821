#include "game/presentation/NicknameController.h"

#include "platform/core/Scene.h"

namespace Coilrush {

void NicknameController::UpdateNicknameData(Engine::GameObject* _actor, const std::string& _name) {
    targetToFollow = _actor ? _actor->Ref() : Engine::ObjectRef{};
    nameToDisplay = _name;
    if (!_actor) return;
    if (WorldText* text = nameUI.Get()) text->text = nameToDisplay;
}

void NicknameController::LateUpdate() {
    const Engine::GameObject* target = targetToFollow.Get();
    if (!target) {
        Engine::Destroy(&gameObject());
        return;
    }
    // No smoothing and no regard to the snake's size: the label stays glued to the head.
    transform().SetPosition(target->transform.position() +
                            Engine::Vec3{0.0f, kNicknameHeight, 0.0f});
}

}  // namespace Coilrush
