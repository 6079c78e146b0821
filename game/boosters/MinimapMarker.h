#pragma once
// Something the minimap shows at its object's arena position while the object is active: an
// arena pickup's marker, for example. The minimap lists the markers it draws.
#include "platform/core/Component.h"
#include "platform/math/Vec.h"
#include "platform/render/Texture.h"

namespace Coilrush {

class MinimapMarker : public Engine::Component {
  public:
    Engine::Sprite icon;                                  // drawn over the backdrop
    Engine::Color backdropColor{1.0f, 1.0f, 1.0f, 0.0f};  // a disc behind the icon
    float size = 18.0f;                                   // layout units of the minimap
};

}  // namespace Coilrush
