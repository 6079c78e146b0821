#include "game/progression/WheelSnapshot.h"

#include "game/progression/WofController.h"
#include "game/progression/WofItemController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIText.h"

namespace Coilrush {

// Whether a spin may start, the slice of the last one, what the locked button says (empty
// while it is ready or the wheel was never opened), each slice's prize type, and the prize of
// the last spin.
void AddWheelSnapshot(nlohmann::json& root) {
    using W = WofController;
    nlohmann::json wheel = {
        {"canSpinTheWheel", W::canSpinTheWheel},
        {"spinResult", W::spinResult},
        {"cooldownText", ""},
    };
    nlohmann::json slices = nlohmann::json::array();
    if (const W* w = W::instance.Get()) {
        if (const Engine::UIText* label = w->spinButtonNotreadyLabel.Get();
            label && label->gameObject().activeInHierarchy())
            wheel["cooldownText"] = label->text;
        for (const Engine::ObjectRef& ref : w->wheelItems) {
            const Engine::GameObject* go = ref.Get();
            const auto* item = go ? go->GetComponent<WofItemController>() : nullptr;
            slices.push_back(WheelItemTypeName(item ? item->itemType : NoPrize));
        }
    }
    wheel["slices"] = std::move(slices);
    if (W::selectedItemData) {
        wheel["prizeValue"] = W::selectedItemData->wheelItemValue;
        wheel["prizeDescription"] = W::selectedItemData->wheelItemDescription;
    }
    root["wheel"] = std::move(wheel);
}

}  // namespace Coilrush
