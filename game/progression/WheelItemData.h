#pragma once
// A wheel prize record: its picture, the amount it adds and the line that describes it. The
// wheel hands out copies; its own list never changes.
#include <string>

#include "platform/render/Texture.h"

namespace Coilrush {

struct WheelItemData {
    Engine::Sprite wheelItemIcon;
    int wheelItemValue = 0;
    std::string wheelItemDescription;
};

}  // namespace Coilrush
