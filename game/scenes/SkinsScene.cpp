// The "Skins" scene, the skin shop: a bar with the way back, the title and the coin balance;
// the preview snake lying on a little stretch of arena floor; one card per skin of the
// catalogue, each with its price and a buy / use button; and the panel shown when the coins
// fall short. The preview lives in the world under the interface, so a framing component fits
// the camera to the hole the interface leaves for it, and the cards re-flow into three columns
// on a tall screen.
#include "game/scenes/SkinsScene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "game/art/SnakeSkins.h"
#include "game/art/UiArt.h"
#include "game/common/Translate.h"
#include "game/progression/DemoBodypart.h"
#include "game/progression/DemoSnake.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/ShopController.h"
#include "game/progression/ShopItemController.h"
#include "game/scenes/SceneAudio.h"
#include "game/scenes/SkinArt.h"
#include "game/scenes/UiKit.h"
#include "game/shell/InitLoader.h"
#include "game/snakes/SkinManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/TextureCache.h"
#include "platform/time/Time.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::Transform;
using Engine::Vec2;
using UiKit::Place;

using namespace UiKit::Anchors;

// the item button's looks: buy, use, in use
constexpr Color kBuyColor = UiKit::kGreenButton;
constexpr Color kUseColor = UiKit::kBlueButton;
constexpr Color kInUseColor = UiKit::kGreyButton;
constexpr Color kShortColor = UiKit::Rgb(0x343c5c);
constexpr Color kShortLabelColor = UiKit::Rgb(0xb8c0da);

// What each skin costs, in the order the cards are shown. The first skin is everyone's from
// the start; the rest cost about one to five good matches (a first place pays 5.1 coins a
// body part), more the more a skin stands out.
struct ShopEntry {
    int skinID;
    int price;  // coins
};
constexpr ShopEntry kShopItems[] = {
    {0, 0},      // Emerald: plain scales
    {1, 300},    // Tiger
    {2, 300},    // Ocean
    {3, 450},    // Bubblegum
    {9, 450},    // Zebra
    {7, 600},    // Frost
    {5, 750},    // Royal
    {11, 900},   // Toxic
    {6, 1200},   // Ember: glows
    {4, 1500},   // Volt: neon
    {10, 1800},  // Aurora
    {8, 2500},   // Galaxy: the showpiece
};
static_assert(std::size(kShopItems) == Art::kSnakeSkinCount, "one card per skin");

// The stretch of world the preview shows: the snake is 15 segments of 0.75 behind a head, about
// 12.5 units end to end, and bobs half a unit up and down.
constexpr float kPreviewWorldW = 16.0f;
constexpr float kPreviewWorldH = 4.4f;
constexpr float kPreviewHeadX = 5.6f;  // the chain then ends near -5.6
constexpr float kCameraDepth = -10.0f;

// ---- layout, in canvas units ----
constexpr float kGap = 12.0f;
constexpr float kBarH = UiKit::kThumb;    // the back button and the coin balance
constexpr float kCardMinHeight = 176.0f;  // the emblem, the name, the price, the button, the rim
constexpr float kCardMaxHeight = 212.0f;
constexpr float kRowGapMax = 40.0f;  // a tall screen's spare height goes between the rows
constexpr float kBackW = 112.0f, kCoinsW = 176.0f;

// The preview's floor: the selected arena floor inside a rounded frame, pictures made once.
struct PreviewSprites {
    Engine::Sprite frame;
};
const PreviewSprites& PreviewArt() {
    static Engine::TextureCache<PreviewSprites> cache;
    return cache.Get([] {
        // the frame's picture has the preview's shape, so its corners stay round
        constexpr int kW = 640;
        constexpr int kH = static_cast<int>(kW * kPreviewWorldH / kPreviewWorldW);
        return PreviewSprites{
            Engine::CreateSprite(Art::MakeRoundedPanel(kW, kH, 40), {1.0f, 1.0f})};
    });
}

// Bobs the preview's head up and down, the wave that the segments pass along.
class PreviewBob : public Engine::Component {
  public:
    static constexpr float kAmplitude = 0.5f;  // world units
    static constexpr float kPeriod = 1.8f;     // seconds
    Engine::ObjectRef head;
    void Update() override {
        if (Engine::GameObject* h = head.Get())
            h->transform.localPosition.y =
                kAmplitude * std::sin(Engine::Time::TimeSinceLevelLoad() * 6.2831853f / kPeriod);
    }
};

// Fits the camera so the preview's stretch of world fills the interface's preview frame, and
// lays the shop out for the screen's shape: the title between the back button and the coins
// (left out on a short wide screen, where the preview takes that band instead), the preview,
// then the cards in six columns on a wide screen or three on a tall one, as high as the rest
// leaves. Re-done whenever the screen changes size.
class ShopLayout : public Engine::Component {
  public:
    Engine::Handle<Engine::UIRect> area;  // the safe part of the screen
    Engine::Handle<Engine::Camera> camera;
    Engine::Handle<Engine::UIRect> previewFrame;
    Engine::Handle<Engine::UIText> title;
    std::vector<Engine::Handle<Engine::UIRect>> cards;

    void Start() override { Apply(); }
    void LateUpdate() override {
        if (Engine::Screen::Width() != width_ || Engine::Screen::Height() != height_) Apply();
    }

  private:
    void Apply() {
        width_ = Engine::Screen::Width();
        height_ = Engine::Screen::Height();
        const Engine::UIRect* safe = area.Get();
        if (!safe || width_ <= 0 || height_ <= 0) return;
        const Vec2 a = safe->ComputeFrame().size;
        const bool tall = a.x < a.y;
        const int cols = tall ? 3 : 6;
        const int count = static_cast<int>(cards.size());
        const int rows = (count + cols - 1) / std::max(cols, 1);
        const float gridMin =
            static_cast<float>(rows) * kCardMinHeight + static_cast<float>(rows - 1) * kGap;
        const float besideBar = a.x - 2.0f * (kCoinsW + kGap);  // between back and coins

        // the preview: below the bar, or in the bar's band when the height runs short
        const float below = a.y - kBarH - kGap - gridMin - kGap;
        const bool inBar = !tall && below < 120.0f;
        float previewTop = kBarH + kGap, previewW = 0.0f, previewH = 0.0f;
        if (inBar) {
            previewTop = 0.0f;
            previewH = std::max(kBarH, a.y - gridMin - kGap);
            previewW = std::min(besideBar, previewH * kPreviewWorldW / kPreviewWorldH);
            previewH = previewW * kPreviewWorldH / kPreviewWorldW;
        } else {
            previewW = std::min(a.x, tall ? 680.0f : 640.0f);
            previewH = std::min(previewW * kPreviewWorldH / kPreviewWorldW, below);
            previewW = previewH * kPreviewWorldW / kPreviewWorldH;
        }
        Engine::UIRect* frame = previewFrame.Get();
        if (frame) {
            frame->anchoredPosition = {0.0f, -previewTop};
            frame->sizeDelta = {previewW, previewH};
        }
        if (Engine::UIText* t = title.Get()) {
            t->gameObject().SetActive(!inBar);
            t->fontSize = tall ? 44.0f : 56.0f;
            if (auto* r = t->GetComponent<Engine::UIRect>()) r->sizeDelta = {besideBar, kBarH};
        }

        // the cards below both
        const float top = std::max(kBarH, previewTop + previewH) + kGap;
        const float cardW = (a.x - static_cast<float>(cols - 1) * kGap) / static_cast<float>(cols);
        const float gridH = a.y - top;
        const float cardH = std::min(kCardMaxHeight, (gridH - static_cast<float>(rows - 1) * kGap) /
                                                         static_cast<float>(std::max(rows, 1)));
        const float rowGap = rows > 1 ? std::clamp((gridH - static_cast<float>(rows) * cardH) /
                                                       static_cast<float>(rows - 1),
                                                   kGap, kRowGapMax)
                                      : kGap;
        for (int i = 0; i < count; ++i) {
            Engine::UIRect* card = cards[static_cast<std::size_t>(i)].Get();
            if (!card) continue;
            const int col = i % cols, row = i / cols;
            card->anchoredPosition = {static_cast<float>(col) * (cardW + kGap),
                                      -(top + static_cast<float>(row) * (cardH + rowGap))};
            card->sizeDelta = {cardW, cardH};
        }

        // the camera: the preview's world stretch onto the frame's place on screen
        Engine::Camera* cam = camera.Get();
        if (!cam || !frame) return;
        const Engine::Rect r = frame->ScreenRect();
        if (r.w <= 0.0f || r.h <= 0.0f) return;
        const float pixelsPerUnit = std::min(r.w / kPreviewWorldW, r.h / kPreviewWorldH);
        cam->orthographicSize = static_cast<float>(height_) * 0.5f / pixelsPerUnit;
        // the world's origin sits at the frame's centre (screen y points down, the world's up)
        const float dx = (static_cast<float>(width_) * 0.5f - (r.x + r.w * 0.5f)) / pixelsPerUnit;
        const float dy = ((r.y + r.h * 0.5f) - static_cast<float>(height_) * 0.5f) / pixelsPerUnit;
        cam->transform().localPosition = {dx, dy, kCameraDepth};
    }

    int width_ = 0, height_ = 0;
};

// ---- the world: camera, skin catalogue, preview snake ----

Engine::Template PreviewSegmentTemplate() {
    return [] {
        Engine::GameObject* go = Engine::Scene::Current().CreateObject("Body");
        auto* shape = go->AddComponent<Engine::SpriteRenderer>();
        go->AddComponent<DemoBodypart>()->bodyShape = shape;
        return go;
    };
}

Engine::GameObject* BuildPreviewWorld() {
    Engine::Scene& scene = Engine::Scene::Current();
    // The shop's own catalogue: the preview's pictures come from it as the arena's do.
    auto* skins = scene.CreateObject("SkinManager")->AddComponent<SkinManager>();
    SkinArt::StockSkinManager(*skins);

    Engine::GameObject* backdrop = scene.CreateObject("PreviewBackdrop");
    backdrop->transform.localPosition = {0.0f, 0.0f, 2.0f};
    backdrop->transform.localScale = {kPreviewWorldW, kPreviewWorldH, 1.0f};
    auto* frame = backdrop->AddComponent<Engine::SpriteRenderer>();
    frame->sprite = PreviewArt().frame;
    frame->color = UiKit::Rgb(0x1d2548);
    // the player's arena floor inside the frame, clear of its round corners
    constexpr float kInset = 0.3f, kFloorTile = 4.0f;
    const auto& floors = SkinArt::FloorSprites();
    Engine::GameObject* floorObject = scene.CreateObject("PreviewFloor");
    floorObject->transform.localPosition = {0.0f, 0.0f, 1.9f};
    const float fw = kPreviewWorldW - 2.0f * kInset, fh = kPreviewWorldH - 2.0f * kInset;
    floorObject->transform.localScale = {fw, fh, 1.0f};
    auto* floor = floorObject->AddComponent<Engine::SpriteRenderer>();
    if (!floors.empty())
        floor->sprite = floors[static_cast<std::size_t>(
            ReadSavedIndex(PrefKeys::kSelectedPitSkinID, static_cast<int>(floors.size())))];
    floor->sprite.size = {1.0f, 1.0f};
    floor->tiling = {fw / kFloorTile, fh / kFloorTile};
    floor->color = {0.62f, 0.62f, 0.68f, 1.0f};  // held back: the snake is the subject

    Engine::GameObject* snakeObject = scene.CreateObject("DemoSnake");
    snakeObject->transform.localPosition = {kPreviewHeadX, 0.0f, 0.0f};
    Engine::GameObject* head = scene.CreateObject("DemoSnake Head");
    head->transform.SetParent(&snakeObject->transform, false);
    auto* headShape = head->AddComponent<Engine::SpriteRenderer>();
    Engine::GameObject* holder = scene.CreateObject("DemoSnake-BodyPartsHolder");

    auto* demo = snakeObject->AddComponent<DemoSnake>();
    demo->headShape = headShape;
    demo->headPart = head->Ref();
    demo->bodyPart = PreviewSegmentTemplate();
    demo->bodyPartsHolder = holder->Ref();
    demo->getHeadSkin = [](int id) {
        const SkinManager* m = SkinManager::instance.Get();
        return m ? m->GetHeadSkin(id) : Engine::Sprite{};
    };
    demo->getBodySkin = [](int id) {
        const SkinManager* m = SkinManager::instance.Get();
        return m ? m->GetBodySkin(id) : Engine::Sprite{};
    };
    snakeObject->AddComponent<PreviewBob>()->head = head->Ref();
    return snakeObject;
}

// ---- the interface ----

void BuildDecor(Transform& root) {
    // a few faint discs for depth, as on the menu, kept to the corners under the cards
    const struct {
        Vec2 anchor, pos;
        float size;
        unsigned hex;
    } kDiscs[] = {{{0.0f, 0.0f}, {-80.0f, -60.0f}, 420.0f, 0x1c2a5a},
                  {{1.0f, 0.0f}, {80.0f, -40.0f}, 480.0f, 0x23194a}};
    for (const auto& d : kDiscs)
        UiKit::Image("Disc", root, {d.anchor, d.pos, {d.size, d.size}}, UiKit::CircleSprite(),
                     UiKit::Rgb(d.hex, 0.45f));
}

Engine::UIText* BuildTopBar(ShopController& shop, Transform& root) {
    UiKit::Button("BackButton", root, {kTopLeft, {}, {kBackW, kBarH}}, "Back", UiKit::kRoundButton,
                  "LoadMenu", [&shop] { shop.LoadMenu(); })
        ->isCancel = true;  // Escape and the pad's B go back too
    Engine::UIText* title = UiKit::Label("ShopTitle", root, {kTop, {}, {360.0f, kBarH}},
                                         "Skin Shop", 56.0f, UiKit::kGold);
    title->shadow = true;

    // The coin balance; six presses on it are the hidden gift.
    Engine::UIImage* pill = UiKit::Panel("PlayerCoinsPill", root, {kTopRight, {}, {kCoinsW, kBarH}},
                                         UiKit::kHudPill, kBarH * 0.5f);
    auto* press = pill->gameObject().AddComponent<Engine::UIButton>();
    press->targetGraphic = pill;
    press->clickMethod = "CheatClick";
    press->AddListener([&shop] { shop.CheatClick(); });
    UiKit::Image("PlayerCoinsIcon", pill->transform(), {kLeft, {10.0f, 0.0f}, {42.0f, 42.0f}},
                 UiKit::CoinSprite(), Color::White());
    Engine::UIText* coins = UiKit::Label("PlayerCoins", pill->transform(),
                                         {kRight, {-18.0f, 0.0f}, {104.0f, 44.0f}}, "0", 28.0f);
    coins->align = Engine::TextAlign::Right;
    shop.playerCoinsUI = coins;
    return title;
}

// The hole the preview shows through, with the name of the skin the snake wears in its corner.
Engine::UIRect* BuildPreviewFrame(Transform& root, Engine::UIText*& skinName) {
    Engine::UIRect* frame =
        UiKit::Rect("PreviewFrame", root, {kTop, {0.0f, -(kBarH + kGap)}, {640.0f, 176.0f}});
    const int worn = ReadSavedIndex(PrefKeys::kSelectedSkinID, Art::kSnakeSkinCount);
    skinName = UiKit::Label("PreviewSkinName", frame->transform(),
                            {kTopLeft, {16.0f, -6.0f}, {200.0f, 26.0f}}, Art::SnakeSkinName(worn),
                            22.0f, UiKit::kGold);
    skinName->align = Engine::TextAlign::Left;
    Engine::UIText* hint = UiKit::Caption(
        "PreviewHint", frame->transform(), {kBottom, {0.0f, 4.0f}, {300.0f, 22.0f}},
        Engine::Input::isMobilePlatform ? "Tap a skin to try it on" : "Click a skin to try it on",
        17.0f, UiKit::Rgb(0xe4eaff));
    hint->shadow = true;
    return frame;
}

// One card: a little snake in the skin, its name, the price with a coin, and the button.
Engine::UIRect* BuildItemCard(ShopController& shop, Transform& root, const ShopEntry& entry,
                              Engine::Handle<Engine::UIText> previewName) {
    const std::string name = "SkinItem-" + std::to_string(entry.skinID);
    // The slot the layout moves and sizes; the card fills it, inside a gold rim that shows
    // while the skin is in use.
    Engine::UIRect* slot = UiKit::Rect(name + " Slot", root, {kTopLeft, {}, {190.0f, 190.0f}});
    Engine::UIImage* rim =
        UiKit::Panel(name + " InUseRim", slot->transform(), {}, UiKit::kGold, 20.0f);
    rim->GetComponent<Engine::UIRect>()->Stretch();
    Engine::UIImage* card =
        UiKit::Panel(name + " Card", slot->transform(), {}, UiKit::kCard, 18.0f);
    card->GetComponent<Engine::UIRect>()->Stretch(3.0f, 3.0f, 3.0f, 3.0f);
    Transform& t = card->transform();
    // The card's parts span its width: the emblem on top, the button along the bottom, the name
    // and the price between; a taller card only spreads them.
    const auto acrossTop = [&t](const std::string& part, float y, float h, float inset) {
        Engine::UIRect* r = UiKit::Rect(part, t, {kTop, {0.0f, y}, {0.0f, h}});
        r->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        r->sizeDelta = {-2.0f * inset, h};
        return r;
    };
    Engine::UIImage* inset = acrossTop(name + " Inset", -6.0f, 42.0f, 6.0f)
                                 ->gameObject()
                                 .AddComponent<Engine::UIImage>();
    inset->sprite = UiKit::PanelSprite();
    inset->color = UiKit::kCardInset;
    inset->type = Engine::ImageType::Sliced;
    inset->border = {32.0f, 32.0f, 32.0f, 32.0f};
    inset->pixelsPerUnit = 32.0f / 12.0f;
    UiKit::SnakeEmblem(name + " Emblem", t, {kTop, {0.0f, -8.0f}, {124.0f, 36.0f}}, entry.skinID,
                       4);
    Engine::UIText* itemName =
        acrossTop(name + " Name", -48.0f, 26.0f, 6.0f)->gameObject().AddComponent<Engine::UIText>();
    UiKit::LabelLook(*itemName, "", 21.0f, Color::White());
    Engine::UIRect* priceRow = acrossTop(name + " PriceRow", -74.0f, 24.0f, 6.0f);
    Engine::UIImage* coin = UiKit::Image(name + " Coin", priceRow->transform(),
                                         {kCentre, {-44.0f, 0.0f}, {22.0f, 22.0f}},
                                         UiKit::CoinSprite(), Color::White());
    Engine::UIText* price =
        UiKit::Caption(name + " Price", priceRow->transform(),
                       {kCentre, {10.0f, 0.0f}, {104.0f, 24.0f}}, "", 20.0f, UiKit::kGold);

    auto* item = card->gameObject().AddComponent<ShopItemController>();
    item->itemType = ItemTypes::Skin;
    item->itemID = entry.skinID;
    item->itemPrice = entry.price;
    item->itemName = Art::SnakeSkinName(entry.skinID);
    item->itemNameUI = itemName;
    item->itemPriceUI = price;
    item->buyBlock = priceRow->gameObject().Ref();
    item->buyBlockCoinIcon = coin->gameObject().Ref();
    const Engine::Sprite look = UiKit::ButtonSprite();
    item->buttonSprites = {look, look, look};
    item->buttonColors = {kBuyColor, kUseColor, kInUseColor};
    // a Buy the balance does not cover yet: quieter, still readable
    item->unaffordableColor = kShortColor;
    item->unaffordableLabelColor = kShortLabelColor;
    item->selectedMark = rim->gameObject().Ref();

    const Engine::Handle<ShopItemController> handle(item);
    // A press anywhere on the card tries the skin on; its own button buys or wears it.
    auto* tryOn = card->gameObject().AddComponent<Engine::UIButton>();
    tryOn->targetGraphic = card;
    tryOn->clickMethod = "PreviewItem";
    tryOn->AddListener([&shop, handle, previewName] {
        ShopItemController* it = handle.Get();
        if (!it) return;
        shop.PreviewItem(*it);
        if (Engine::UIText* label = previewName.Get()) label->text = Tr(it->itemName);
    });
    Engine::UIButton* button =
        UiKit::Button(name, t, {kBottom, {0.0f, 6.0f}, {124.0f, UiKit::kThumb}}, "Buy", kBuyColor,
                      "PurchaseItem", [&shop, handle, previewName] {
                          ShopItemController* it = handle.Get();
                          if (!it) return;
                          shop.PurchaseItem(*it);
                          // the preview now wears this skin
                          if (Engine::UIText* label = previewName.Get())
                              label->text = Tr(it->itemName);
                      });
    // as wide as the card
    if (auto* r = button->GetComponent<Engine::UIRect>()) {
        r->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        r->sizeDelta = {-12.0f, UiKit::kThumb};
    }
    item->itemButtonUI = button;
    button->isDefault = entry.skinID == kShopItems[0].skinID;  // the keyboard's focus starts here
    item->itemButtonTextUI =
        button->transform().children().front()->gameObject().GetComponent<Engine::UIText>();
    return slot;
}

Engine::GameObject* BuildNotEnoughCoinsPanel(ShopController& shop, Transform& root) {
    Engine::UIRect* panel = UiKit::Dimmer("NotEnoughCoinsPanel", root);
    Transform& t = UiKit::CardWithTitle("NotEnoughCoinsPanel", panel->transform(),
                                        {UiKit::kMaxCard.x, 300.0f}, "Not enough coins", 34.0f,
                                        "NEC_Close_Btn", [&shop] { shop.NEC_Close_Btn(); })
                       .card->transform();
    UiKit::Image("NotEnoughCoinsPanel Coin", t, {kTop, {0.0f, -94.0f}, {56.0f, 56.0f}},
                 UiKit::CoinSprite(), Color::White());
    UiKit::Caption("NotEnoughCoinsPanel Text", t, {kTop, {0.0f, -160.0f}, {450.0f, 36.0f}},
                   "Win matches or spin the wheel to earn more.", 21.0f);
    UiKit::Button("NotEnoughCoinsPanel OK", t, {kBottom, {0.0f, 20.0f}, {200.0f, UiKit::kThumb}},
                  "OK", UiKit::kGreenButton, "NEC_Close_Btn", [&shop] { shop.NEC_Close_Btn(); })
        ->isDefault = true;
    return &panel->gameObject();
}

void BuildSkinsScene() {
    Engine::Scene& scene = Engine::Scene::Current();
    scene.CreateObject("InitLoader")->AddComponent<InitLoader>();
    if (InitLoader::BootObjectsMissing()) return;  // the boot comes back here

    BuildSfxPlayer();
    Engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->transform.localPosition = {0.0f, 0.0f, kCameraDepth};
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->backgroundColor = UiKit::kBackdrop;
    Engine::GameObject* demo = BuildPreviewWorld();

    Engine::GameObject* canvasObject = scene.CreateObject("Shop Canvas");
    auto* canvas = canvasObject->AddComponent<Engine::UICanvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    UiKit::ThumbSized(*canvas);
    Transform& root = canvasObject->transform;

    Engine::GameObject* shopObject = scene.CreateObject("ShopController");
    auto* shop = shopObject->AddComponent<ShopController>();
    BuildDecor(root);
    // everything the player reads or presses keeps clear of the screen's edges
    Engine::UIRect* safe = UiKit::SafeArea("ShopScreen", root);
    Transform& area = safe->transform();
    Engine::UIText* title = BuildTopBar(*shop, area);
    Engine::UIText* previewName = nullptr;
    Engine::UIRect* frame = BuildPreviewFrame(area, previewName);
    auto* layout = shopObject->AddComponent<ShopLayout>();
    layout->title = title;
    layout->area = safe;
    layout->camera = camera;
    layout->previewFrame = frame;
    for (const ShopEntry& entry : kShopItems)
        layout->cards.emplace_back(BuildItemCard(*shop, area, entry, previewName));
    shop->demoSnake = demo->Ref();
    shop->notEnoughCoinsPanel = BuildNotEnoughCoinsPanel(*shop, root)->Ref();
}

}  // namespace

void RegisterSkinsScene() {
    Engine::SceneManager::Register("Skins", BuildSkinsScene);
}

}  // namespace Coilrush
