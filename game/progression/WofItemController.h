#pragma once
// One slice of the wheel: its prize type, and the icon and "x" amount it shows, fetched from
// the live wheel before its first frame. Its object carries the tag "WheelItem".
#include "game/progression/WheelItemData.h"
#include "game/progression/WheelItemTypes.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Engine {
class UIImage;
class UIText;
}  // namespace Engine

namespace Coilrush {

inline constexpr const char* kWheelItemTag = "WheelItem";

class WofItemController : public Engine::Component {
  public:
    // scene-set
    WheelItemTypes itemType = NoPrize;
    int itemID = 0;  // nothing reads it
    Engine::Handle<Engine::UIImage> itemIconUI;
    Engine::Handle<Engine::UIText> itemValueUI;

    WheelItemData itemData;  // this slice's copy of its prize record

    void Start() override { UpdateItemState(); }
    void UpdateItemState();
};

}  // namespace Coilrush
