// The arena's quality: the saved setting applied while the match scene lives, and Auto's watch
// over the frames.
#include "game/scenes/GameSceneParts.h"
#include "game/shell/QualityController.h"
#include "platform/core/Scene.h"

namespace Coilrush {

void BuildQualityContent() {
    Engine::Scene::Current().CreateObject("Quality")->AddComponent<QualityController>();
}

}  // namespace Coilrush
