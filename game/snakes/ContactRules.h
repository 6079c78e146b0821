#pragma once
// The arithmetic of eating, killing and dying, over plain numbers, so the rules can be checked
// without a scene. The snakes' contact handlers and Snake::Die apply them.
namespace Coilrush {

// Body parts a killer gains for a snake of killedSnakeSize parts: a tenth, at least one.
int KillPrizeParts(int killedSnakeSize);

// Whether the food item that brought the shared counter to eatenCount completes a new body
// part, for a kind that needs itemsPerPart items per part (a setting of 0 or less: every item).
bool CompletesBodypart(int eatenCount, int itemsPerPart);

// Ghost food a dead snake of totalParts parts leaves: one on every even-indexed part.
int GhostFoodLeftBy(int totalParts);

// Volume of the death sound for a snake dying distance world units from the player, or a
// negative value when it is too far (or too early in the scene) to be heard.
float DeathSoundVolume(float distance, float maxDistance, float timeSinceSceneLoad);

}  // namespace Coilrush
