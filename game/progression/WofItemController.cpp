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
    // append, not literal + temporary: GCC 12 warns falsely on that (-Wrestrict)
    SetText(itemValueUI, std::string("x").append(std::to_string(itemData.wheelItemValue)));
}

}  // namespace Coilrush
