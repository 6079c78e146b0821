/*
 * On Start, has the Snake on its own object build its body; without one, nothing happens.
 */
#include "game/snakes/BuildSnakeOnStart.h"

#include "game/snakes/Snake.h"
#include "platform/core/GameObject.h"

namespace Coilrush {

void BuildSnakeOnStart::Start() {
    if (Snake* snake = GetComponent<Snake>()) snake->CreateSnake(gameObject(), false);
}

}  // namespace Coilrush
