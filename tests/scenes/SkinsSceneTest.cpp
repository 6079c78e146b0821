// The shop scene as built, booted through "Init" on a wide and on a tall screen: one card per
// skin of the catalogue with a button named after its skin, the first skin free, and a layout in
// which nothing overlaps and nothing leaves the screen or its card.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/art/SnakeSkins.h"
#include "game/art/Sounds.h"
#include "game/progression/DemoSnake.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/ShopController.h"
#include "game/progression/ShopItemController.h"
#include "game/scenes/Scenes.h"
#include "game/shell/SfxPlayer.h"
#include "game/snakes/SkinManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush {
namespace {

class SkinsSceneTest : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        RegisterScenes();
    }
    static void Open() {
        // opened directly, the scene goes through the boot and is then built for real
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Skins"));
        for (int f = 0; f < 120 && !ShopController::instance; ++f) RunFrames(1);
        ASSERT_TRUE(ShopController::instance);
        ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "Skins");
        RunFrames(2);
    }
    static Engine::Rect ScreenRectOf(const std::string& name) {
        Engine::GameObject* go = Engine::Scene::Current().Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go ? go->GetComponent<Engine::UIRect>()->ScreenRect() : Engine::Rect{};
    }
    static bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
};

TEST_F(SkinsSceneTest, OneCardPerSkinLaidOutWithoutOverlapsOnWideAndTallScreens) {
    struct Screen {
        int w, h;
    };
    for (const Screen s : {Screen{1280, 720}, Screen{720, 1280}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        ResetAll();
        RegisterScenes();
        const auto screen = MakeScreen(s.w, s.h);
        Open();

        std::vector<ShopItemController*> items;
        Engine::Scene::Current().FindObjectsOfType(items);
        ASSERT_EQ(items.size(), static_cast<std::size_t>(Art::kSnakeSkinCount));
        std::set<int> ids;
        std::vector<std::pair<std::string, Engine::Rect>> boxes;
        for (const ShopItemController* item : items) {
            ids.insert(item->itemID);
            EXPECT_EQ(item->itemPrice == 0, item->itemID == 0) << "only the first skin is free";
            const std::string name = "SkinItem-" + std::to_string(item->itemID);
            Engine::GameObject* button = Engine::Scene::Current().Find(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->GetComponent<Engine::UIButton>()->clickMethod, "PurchaseItem");
            const Engine::Rect slot = ScreenRectOf(name + " Slot");
            boxes.emplace_back(name, slot);
            // inside the card: the little snake, the name, the price and the button apart
            const std::string parts[] = {name + " Emblem", name + " Name", name + " PriceRow",
                                         name};
            for (std::size_t i = 0; i < std::size(parts); ++i) {
                const Engine::Rect r = ScreenRectOf(parts[i]);
                EXPECT_TRUE(r.x >= slot.x && r.y >= slot.y && r.x + r.w <= slot.x + slot.w &&
                            r.y + r.h <= slot.y + slot.h)
                    << parts[i] << " leaves its card";
                for (std::size_t j = i + 1; j < std::size(parts); ++j)
                    EXPECT_FALSE(Overlap(r, ScreenRectOf(parts[j])))
                        << parts[i] << " overlaps " << parts[j];
            }
        }
        EXPECT_EQ(ids.size(), items.size()) << "no skin twice";
        for (const char* part : {"BackButton", "ShopTitle", "PlayerCoinsPill", "PreviewFrame"})
            boxes.emplace_back(part, ScreenRectOf(part));

        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const auto& [name, r] = boxes[i];
            EXPECT_GT(r.w, 0.0f) << name;
            EXPECT_TRUE(r.x >= 0.0f && r.y >= 0.0f && r.x + r.w <= static_cast<float>(s.w) &&
                        r.y + r.h <= static_cast<float>(s.h))
                << name << " leaves the screen";
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(r, boxes[j].second)) << name << " overlaps " << boxes[j].first;
        }
    }
}

// A press on a card tries the skin on, whatever the balance; only its button buys.
TEST_F(SkinsSceneTest, APressOnACardTriesTheSkinOnAndStoresNothing) {
    Open();
    Engine::Scene& scene = Engine::Scene::Current();
    const auto* item = scene.Find("SkinItem-3 Card")->GetComponent<ShopItemController>();
    ASSERT_GT(item->itemPrice, 0);
    const Engine::Rect card = ScreenRectOf("SkinItem-3 Card");
    const Engine::Rect buy = ScreenRectOf("SkinItem-3");
    // on the card, above its button: on the little snake
    const Engine::Vec2 at{card.x + card.w * 0.5f, card.y + (buy.y - card.y) * 0.3f};
    ASSERT_FALSE(buy.Contains(at));
    SfxPlayer::requestLog.clear();
    Engine::Input::SetMousePosition(at);
    Engine::Input::SetMouseButton(0, true);
    RunFrames(1);
    Engine::Input::SetMouseButton(0, false);
    RunFrames(1);

    auto text = [&scene](const char* name) {
        return scene.Find(name)->GetComponent<Engine::UIText>()->text;
    };
    EXPECT_EQ(text("PreviewSkinName"), text("SkinItem-3 Name")) << "the preview wears it";
    EXPECT_EQ(scene.Find("DemoSnake")->GetComponent<DemoSnake>()->headShape->sprite,
              SkinManager::instance->GetHeadSkin(3));
    EXPECT_FALSE(ShopController::instance->notEnoughCoinsPanel.Get()->activeInHierarchy())
        << "no purchase tried";
    EXPECT_EQ(PreferenceStore::Instance().GetInt("SelectedSkinID", 0), 0);
    EXPECT_FALSE(PreferenceStore::Instance().HasKey("Skin_3_IsPurchased"));
    ASSERT_EQ(SfxPlayer::requestLog.size(), 1u);
    EXPECT_EQ(SfxPlayer::requestLog[0].first, SfxID::kClick);
    // With no coins the card's Buy shows it cannot buy yet.
    EXPECT_FALSE(item->canAfford);
}

}  // namespace
}  // namespace Coilrush
