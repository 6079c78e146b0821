/*
 * Reads delay once, in Start, so it must be set before then.
 */
#include "game/presentation/FastDestroy.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Coilrush {

void FastDestroy::Start() {
    Engine::Destroy(&gameObject(), delay);
}

}  // namespace Coilrush
