// Every card of every scene hides what lies beneath it: a panel opened over another (the food
// style card over the settings, the help card over the logo) must not let it ghost through.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIImage.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush {
namespace {

class CardsOpaqueTest : public HeadlessFrame {};

TEST_F(CardsOpaqueTest, EveryCardOfEverySceneIsOpaque) {
    RegisterScenes();
    for (const char* sceneName : {"Menu", "Skins", "Game"}) {
        SCOPED_TRACE(sceneName);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(sceneName));
        for (int f = 0; f < 600 && Engine::SceneManager::ActiveSceneName() != sceneName; ++f)
            RunFrames(1);
        ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), sceneName);
        RunFrames(2);

        // Cards are the rounded panels named so, shown or waiting in a closed panel.
        const Engine::Sprite panel = UiKit::PanelSprite();
        const Engine::TextureInfo* tex = Engine::TextureStore::Get(panel.texture);
        ASSERT_NE(tex, nullptr);
        const Engine::Image& img = tex->image;
        ASSERT_EQ(img.At(img.width / 2, img.height / 2)[3], 255) << "the panel's middle";
        int cards = 0;
        for (const Engine::GameObject* go : Engine::Scene::Current().Objects()) {
            if (go->IsBeingDestroyed() || !std::string_view(go->name).ends_with("Card")) continue;
            const auto* image = go->GetComponent<Engine::UIImage>();
            if (!image || image->sprite != panel) continue;
            ++cards;
            EXPECT_EQ(image->color.a, 1.0f) << go->name << " lets what lies beneath show";
        }
        EXPECT_GT(cards, 1);
    }
}

}  // namespace
}  // namespace Coilrush
