#pragma once
// The skin shop: the coin display, the rules that buy or select an item, the panel shown when
// the coins fall short, and a hidden coin gift (six presses on a control of the scene's choice).
// Every successful purchase or selection is announced, so each item shows its new state.
#include "game/common/Notification.h"
#include "platform/core/GameObject.h"

namespace Engine {
class UIText;
}

namespace Coilrush {

class ShopItemController;

class ShopController : public Engine::Component {
  public:
    static inline Engine::Handle<ShopController> instance;
    // Raised after every successful purchase or selection.
    static inline Notification OnPurchaseItem;

    static constexpr int kCheatClicksNeeded = 6;
    static constexpr int kCheatCoins = 5000;

    // scene-set
    Engine::Handle<Engine::UIText> playerCoinsUI;
    Engine::ObjectRef demoSnake;  // carries the preview snake
    Engine::ObjectRef notEnoughCoinsPanel;

    // ---- lifecycle ----
    void Awake() override;

    // ---- buttons ----
    // An item's button: selects an owned item, buys an affordable one, refuses the rest.
    void PurchaseItem(ShopItemController& itemDetail);
    // A press on an item's card: the preview snake tries the skin on; nothing is stored.
    void PreviewItem(ShopItemController& itemDetail);
    void CheatClick();
    void LoadMenu();
    void NEC_Close_Btn();

    // ---- display ----
    // Re-reads the balance and shows it.
    void UpdatePlayerCoinsUI();
    // Dresses the preview snake in a skin; stores nothing.
    void PreviewSelectedSnake(int skinID);

    int PlayerCoins() const { return playerCoins; }  // as last read from the store

    static void ResetStatics() {
        instance.Reset();
        OnPurchaseItem.Clear();
    }

  private:
    int playerCoins = 0;
    int cheatClickCounter = 0;
};

}  // namespace Coilrush
