/*
 * Runs the skin shop against the preference store, which holds the lasting balance, ownership and
 * selection, while playerCoins is a copy used for display and price checks. Awake seeds a new
 * profile and loads that copy. A sale or selection is written to the store first and announced
 * through OnPurchaseItem afterwards, because the items answer by reading the store again. The coin
 * gift writes the store and reloads the active scene instead.
 */
#include "game/progression/ShopController.h"

#include <string>

#include "game/art/Sounds.h"
#include "game/common/SceneServices.h"
#include "game/progression/DemoSnake.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/ShopItemController.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

}  // namespace

// ---- lifecycle ----

void ShopController::Awake() {
    if (Engine::GameObject* panel = notEnoughCoinsPanel.Get()) panel->SetActive(false);
    instance = this;
    // A match that ran out of time leaves the clock slowed; the shop runs at full speed.
    Engine::Time::timeScale = 1.0f;
    Engine::Time::targetFrameRate = 60;
    cheatClickCounter = 0;

    PreferenceStore& prefs = PreferenceStore::Instance();
    // The flag limits these defaults to a profile's first visit; without it each visit would put
    // the three selections back to 0, 100 and 200.
    if (prefs.GetInt(PrefKeys::kShopIsInited, 0) == 0) {
        prefs.SetInt(PrefKeys::kSelectedTableID, 0);
        prefs.SetInt(PrefKeys::kSelectedBallID, 100);
        prefs.SetInt(PrefKeys::kSelectedCupID, 200);
        prefs.SetInt(PrefKeys::kShopIsInited, 1);
        Engine::Log::Info("Shop is inited successfuly!");
    }
    UpdatePlayerCoinsUI();
}

// ---- buttons ----

void ShopController::PurchaseItem(ShopItemController& itemDetail) {
    const std::string typeName = ItemTypeName(itemDetail.itemType);
    Engine::Log::Info("Purchase command received: ItemName: " + itemDetail.itemName +
                      "\r\nItemType: " + typeName +
                      "\r\nItemID: " + std::to_string(itemDetail.itemID) +
                      "\r\nItemPrice: " + std::to_string(itemDetail.itemPrice) +
                      "\r\nPlayerCoins: " + std::to_string(playerCoins) +
                      "\r\nItemIsPurchased: " + TrueFalse(itemDetail.isPurchased) +
                      "\r\nItemIsSelected: " + TrueFalse(itemDetail.isSelected));

    // The preview shows the clicked skin whatever follows: a look before buying.
    PreviewSelectedSnake(itemDetail.itemID);

    PreferenceStore& prefs = PreferenceStore::Instance();
    // isPurchased is what the item last worked out from the store. A price of 0 also sets it, so a
    // free item is selected here without an ownership key being written.
    if (itemDetail.isPurchased) {
        Engine::Log::Info("Item is Selected: " + itemDetail.itemName);
        prefs.SetInt(PrefKeys::kSelectedSkinID, itemDetail.itemID);
        OnPurchaseItem.Raise();
        SceneServices::Get().Sound(SfxID::kClick, 1.0f);
        return;
    }
    // an equal balance is enough
    if (playerCoins >= itemDetail.itemPrice) {
        Engine::Log::Info("Item is purchased: " + itemDetail.itemName);
        // CheckItemStatus must build the same key to find the purchase: item 3 gives
        // Skin_3_IsPurchased.
        prefs.SetInt(typeName + "_" + std::to_string(itemDetail.itemID) + "_IsPurchased", 1);
        prefs.SetInt(PrefKeys::kSelectedSkinID, itemDetail.itemID);  // a bought skin is worn
        SceneServices::Get().Sound(SfxID::kPurchase, 1.0f);
        // The balance is stored before the news: each item's button shows whether the coins
        // left still buy it.
        prefs.SetInt(PrefKeys::kPlayerCoins, playerCoins - itemDetail.itemPrice);
        // During this call playerCoins still holds the old balance: with 700 coins and a price of
        // 500, listeners find 200 in the store while PlayerCoins() returns 700 until the next
        // line.
        OnPurchaseItem.Raise();
        UpdatePlayerCoinsUI();
        return;
    }
    // A refusal stores nothing and raises nothing: 499 coins against a price of 500 end here.
    if (Engine::GameObject* panel = notEnoughCoinsPanel.Get()) panel->SetActive(true);
    Engine::Log::Info("Not enough coin to purchase this item.");
    SceneServices::Get().Sound(SfxID::kPurchaseFailed, 1.0f);
}

void ShopController::PreviewItem(ShopItemController& itemDetail) {
    PreviewSelectedSnake(itemDetail.itemID);
    SceneServices::Get().Sound(SfxID::kClick, 1.0f);
}

void ShopController::CheatClick() {
    // Presses one to five stop here and the sixth goes on. There is no time limit between presses,
    // and the count returns to zero after the gift.
    if (++cheatClickCounter < kCheatClicksNeeded) return;
    SceneServices::Get().Sound(SfxID::kBoostStart, 1.0f);
    cheatClickCounter = 0;
    // from the store, not the cached balance
    PreferenceStore& prefs = PreferenceStore::Instance();
    prefs.SetInt(PrefKeys::kPlayerCoins, prefs.GetInt(PrefKeys::kPlayerCoins, 0) + kCheatCoins);
    // The rebuilt shop shows the new balance.
    Engine::SceneManager::LoadScene(Engine::SceneManager::ActiveSceneName());
}

void ShopController::LoadMenu() {
    Engine::SceneManager::LoadScene("Menu");
}

void ShopController::NEC_Close_Btn() {
    if (Engine::GameObject* panel = notEnoughCoinsPanel.Get()) panel->SetActive(false);
}

// ---- display ----

void ShopController::UpdatePlayerCoinsUI() {
    playerCoins = PreferenceStore::Instance().GetInt(PrefKeys::kPlayerCoins, 0);
    if (Engine::UIText* coins = playerCoinsUI.Get()) coins->text = std::to_string(playerCoins);
}

void ShopController::PreviewSelectedSnake(int skinID) {
    Engine::GameObject* go = demoSnake.Get();
    // Without the preview object or its DemoSnake just the preview is lost; PurchaseItem carries
    // on.
    if (!go) return;
    if (auto* snake = go->GetComponent<DemoSnake>()) snake->PreviewSkin(skinID);
}

}  // namespace Coilrush
