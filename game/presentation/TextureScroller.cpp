/*
 * Finds the sprite renderer once in Awake, then derives its offset from total game time instead of
 * adding a step per frame, so no error builds up between frames.
 */
#include "game/presentation/TextureScroller.h"

#include "game/common/RenderQuality.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

constexpr double kSecondsPerWidth = 15.0;
constexpr double kSecondsPerHeight = 25.0;

}  // namespace

// At t = 30 the offset is {-2, -1.2}; the division runs in double and is narrowed last.
Engine::Vec2 ScrollOffset(double t) {
    return {static_cast<float>(-t / kSecondsPerWidth), static_cast<float>(-t / kSecondsPerHeight)};
}

void TextureScroller::Awake() {
    r = GetComponent<Engine::SpriteRenderer>();
    if (!r)
        Engine::Log::Warning("scroller: \"" + gameObject().name +
                             "\" has no sprite renderer, nothing scrolls");
}

void TextureScroller::Update() {
    if (RenderQuality::low) return;  // low quality keeps the ground still
    if (Engine::SpriteRenderer* sprite = r.Get())
        sprite->textureOffset = ScrollOffset(Engine::Time::time);
}

}  // namespace Coilrush
