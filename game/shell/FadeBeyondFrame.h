#pragma once
// Fades a sliding page as it leaves the frame it is read in: the interface draws no clip, so a
// slide or swipe page on its way out would otherwise cross the dimmed screen beside its card.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Engine {
class UIRect;
class CanvasGroup;
}  // namespace Engine

namespace Coilrush {

class FadeBeyondFrame : public Engine::Component {
  public:
    // scene-set
    Engine::Handle<Engine::UIRect> frame;       // where the page reads in full
    Engine::Handle<Engine::CanvasGroup> group;  // the page's; its alpha is set every frame

    // After the moves of the frame's routines and tweens, before drawing.
    void LateUpdate() override;

    // The page's opacity when its centre is `offset` screen pixels beside the frame's centre,
    // for a frame `width` pixels wide: whole in the middle, gone half a frame further out.
    static float AlphaAt(float offset, float width);
};

}  // namespace Coilrush
