#pragma once
// One item of the skin shop: its name, its price or the purchased mark, and a button whose look
// and label say what a press does (buy it, use it, or nothing more: it is in use). It reads
// ownership and the skin in use from the saved profile whenever the shop announces a change.
#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"

namespace Engine {
class UIText;
class UIButton;
class UIImage;
}  // namespace Engine

namespace Coilrush {

// What a shop item sells; its name builds the item's preference keys.
enum class ItemTypes : int { Skin = 0 };
const char* ItemTypeName(ItemTypes type);

// The three looks of an item's button, also the index of its sprite and tint.
enum class ItemState : int { Buy = 0, Use = 1, InUse = 2 };
// "buy", "use", "in use"
const char* ItemStateName(ItemState state);

class ShopItemController : public Engine::Component {
  public:
    // scene-set
    ItemTypes itemType = ItemTypes::Skin;
    int itemID = 0;       // a skin ID of the catalogue
    int itemPrice = 500;  // coins; 0 owns the item from the start
    std::string itemName = "SkinItem-#";
    Engine::Handle<Engine::UIText> itemNameUI;
    Engine::Handle<Engine::UIText> itemPriceUI;
    Engine::Handle<Engine::UIButton> itemButtonUI;  // its image shows the state's sprite
    Engine::Handle<Engine::UIText> itemButtonTextUI;
    Engine::ObjectRef buyBlock;                     // the price row; the code leaves it alone
    Engine::ObjectRef buyBlockCoinIcon;             // shown only while the item is not owned
    Engine::ObjectRef selectedMark;                 // optional: shown while the item is in use
    std::array<Engine::Sprite, 3> buttonSprites{};  // by ItemState
    // The button image's tint by ItemState: one glossy sprite serves all three looks.
    std::array<Engine::Color, 3> buttonColors{Engine::Color::White(), Engine::Color::White(),
                                              Engine::Color::White()};
    // The buy look while the balance falls short: the button shows it cannot buy yet (a press
    // still says why).
    Engine::Color unaffordableColor{0.42f, 0.45f, 0.52f, 0.7f};
    Engine::Color unaffordableLabelColor{1.0f, 1.0f, 1.0f, 0.5f};

    // "Skin_3": the stem of the item's ownership key, built before the first frame.
    std::string itemPrefsKey;
    bool isPurchased = false;
    bool isSelected = false;  // this item's ID is the skin in use
    bool canAfford = false;   // the stored balance covers the price

    // ---- lifecycle ----
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Re-reads ownership and the skin in use and shows them.
    void CheckItemStatus();
    ItemState State() const;

  private:
    int subscription_ = 0;
};

}  // namespace Coilrush
