/*
 * Draws random starting sizes and positions; the position bounds come from the shared settings, so
 * a test that changes those moves the area too.
 */
#include "game/common/MatchData.h"

#include "platform/core/Random.h"

namespace Coilrush {

IntRange RandomInitialBodypartRange(float v) {
    if (v > 0.98f) return {30, 80};
    return {1, 12};
}

int MatchData::GetRandomInitialBodyparts() {
    // The first draw picks the range, the second a size in it: 0.99 gives 30 to 79, exactly 0.98
    // still gives 1 to 11.
    const IntRange r = RandomInitialBodypartRange(Engine::Random::Value());
    return Engine::Random::Range(r.min, r.maxExclusive);
}

Engine::Vec3 MatchData::GetRandomPositionInMap() {
    const float x = Engine::Random::Range(settings.minimumFieldX, settings.maximumFieldX);
    const float y = Engine::Random::Range(settings.minimumFieldY, settings.maximumFieldY);
    return {x, y, 0.0f};
}

}  // namespace Coilrush
