#include "game/progression/WofItemController.h"

#include <string>

#include "game/common/SceneRefs.h"
#include "game/progression/WofController.h"
#include "platform/ui/UIImage.h"

namespace Coilrush {

void WofItemController::UpdateItemState() {
    WofController* wheel = WofController::instance.Get();
    if (!wheel) return;
    itemData = wheel->GetItemDataByType(itemType);
    if (Engine::UIImage* icon = itemIconUI.Get()) icon->sprite = itemData.wheelItemIcon;
    SetText(itemValueUI, "x" + std::to_string(itemData.wheelItemValue));
}

}  // namespace Coilrush
