#include "game/snakes/ContactRules.h"

#include <algorithm>

namespace Coilrush {
namespace {

// Deaths in the first seconds of a scene are the arena settling, not something to hear.
constexpr float kDeathSoundQuietSeconds = 2.0f;

}  // namespace

int KillPrizeParts(int killedSnakeSize) {
    return std::max(1, killedSnakeSize / 10);
}

bool CompletesBodypart(int eatenCount, int itemsPerPart) {
    if (itemsPerPart <= 0) return true;
    return eatenCount % itemsPerPart == 0;
}

int GhostFoodLeftBy(int totalParts) {
    return totalParts > 0 ? (totalParts + 1) / 2 : 0;
}

float DeathSoundVolume(float distance, float maxDistance, float timeSinceSceneLoad) {
    if (!(distance < maxDistance) || maxDistance <= 0.0f) return -1.0f;
    if (!(timeSinceSceneLoad > kDeathSoundQuietSeconds)) return -1.0f;
    return 1.0f - distance / maxDistance;
}

}  // namespace Coilrush
