#pragma once
// The death of a snake, the player's or a bot's, in one place and in its order: what the
// match, the spawners, the leaderboard and the camera make of it. Snake::Die makes sure it
// runs once per snake and reaches it through SceneServices, since the snakes may not know the
// match.
namespace Coilrush {

class Snake;

// The whole death of snake, top to bottom; its objects go at the end of the frame.
void RunSnakeDeath(Snake& snake);

}  // namespace Coilrush
