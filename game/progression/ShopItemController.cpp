/*
 * Keeps one shop item's display in step with the preference store. Start builds the item's key and
 * does the first read; after that, each OnPurchaseItem raised while the item is enabled runs
 * CheckItemStatus again. That method refreshes the ownership, selection and affordability flags,
 * and State() turns the first two into the look of the button.
 */
#include "game/progression/ShopItemController.h"

#include "game/common/Translate.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/ShopController.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace Coilrush {

const char* ItemTypeName(ItemTypes type) {
    switch (type) {
        case ItemTypes::Skin:
            return "Skin";
    }
    return "Skin";
}

const char* ItemStateName(ItemState state) {
    switch (state) {
        case ItemState::Buy:
            return "buy";
        case ItemState::Use:
            return "use";
        case ItemState::InUse:
            return "in use";
    }
    return "buy";
}

// ---- lifecycle ----

void ShopItemController::OnEnable() {
    subscription_ = ShopController::OnPurchaseItem.Subscribe([this] { CheckItemStatus(); });
}

void ShopItemController::OnDisable() {
    // The callback captures this and the notification is static, so a subscription left behind
    // could call into an item that is gone.
    ShopController::OnPurchaseItem.Unsubscribe(subscription_);
    subscription_ = 0;
}

void ShopItemController::Start() {
    // The key must exist before the first check: with an empty stem the lookup would miss the
    // purchase, and a priced item would show as unowned.
    itemPrefsKey = std::string(ItemTypeName(itemType)) + "_" + std::to_string(itemID);
    CheckItemStatus();
}

// ---- state ----

ItemState ShopItemController::State() const {
    // Ownership is tested first, so a selected skin that was never bought still gives Buy.
    if (!isPurchased) return ItemState::Buy;
    return isSelected ? ItemState::InUse : ItemState::Use;
}

void ShopItemController::CheckItemStatus() {
    const PreferenceStore& prefs = PreferenceStore::Instance();
    // Only exactly 1 counts: anything else in the file is not a purchase.
    isPurchased = prefs.GetInt(itemPrefsKey + "_IsPurchased", 0) == 1 || itemPrice == 0;
    // The skin in use counts as selected even when it was never bought (skin 0 on a fresh
    // profile), so that item shows "Buy" and still wears the highlight of the one in use.
    isSelected = prefs.GetInt(std::string("Selected") + ItemTypeName(itemType) + "ID", 0) == itemID;

    if (Engine::UIText* name = itemNameUI.Get()) name->text = Tr(itemName);
    Engine::UIText* price = itemPriceUI.Get();
    if (price) price->text = std::to_string(itemPrice);

    canAfford = prefs.GetInt(PrefKeys::kPlayerCoins, 0) >= itemPrice;

    const ItemState state = State();
    // The state's number indexes the sprites, tints and labels alike, so all three must keep the
    // enum's order.
    const auto look = static_cast<std::size_t>(state);
    // Only an unowned item fades: with 200 coins left, an owned item priced 500 keeps its normal
    // colours.
    const bool shortOfCoins = state == ItemState::Buy && !canAfford;
    if (Engine::UIButton* button = itemButtonUI.Get())
        if (auto* image = button->gameObject().GetComponent<Engine::UIImage>()) {
            image->sprite = buttonSprites[look];
            image->color = shortOfCoins ? unaffordableColor : buttonColors[look];
        }
    const char* labels[] = {"Buy", "Use", "In Use"};
    if (Engine::UIText* label = itemButtonTextUI.Get()) {
        label->text = Tr(labels[look]);
        label->color = shortOfCoins ? unaffordableLabelColor : Engine::Color::White();
    }
    // Replaces the number written above, for free items too.
    if (isPurchased && price) price->text = "<color=cyan>" + Tr("Purchased") + "</color>";
    if (Engine::GameObject* coin = buyBlockCoinIcon.Get()) coin->SetActive(!isPurchased);
    if (Engine::GameObject* mark = selectedMark.Get()) mark->SetActive(state == ItemState::InUse);
}

}  // namespace Coilrush
