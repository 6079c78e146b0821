#include "game/progression/ShopSnapshot.h"

#include <vector>

#include "game/progression/ShopController.h"
#include "game/progression/ShopItemController.h"
#include "platform/core/Scene.h"

namespace Coilrush {

// The balance the shop works with and each item as its button shows it, in scene order.
void AddShopSnapshot(nlohmann::json& root) {
    const ShopController* shop = ShopController::instance.Get();
    if (!shop) return;
    std::vector<ShopItemController*> items;
    Engine::Scene::Current().FindObjectsOfType(items);
    nlohmann::json list = nlohmann::json::array();
    for (const ShopItemController* item : items)
        list.push_back({{"id", item->itemID},
                        {"price", item->itemPrice},
                        {"state", ItemStateName(item->State())},
                        {"affordable", item->canAfford}});
    root["shop"] = {{"playerCoins", shop->PlayerCoins()}, {"items", std::move(list)}};
}

}  // namespace Coilrush
