// The loading screen, the first frame a player sees, booted as the game boots: it makes the
// pictures it shows and leaves every other skin and floor to the screens that show them, which
// make them all while they are built.
#include <gtest/gtest.h>

#include "game/art/ArenaArt.h"
#include "game/art/SnakeSkins.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/SkinArt.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush {
namespace {

class BootPicturesTest : public HeadlessFrame {};

TEST_F(BootPicturesTest, TheFirstLoadingFrameMakesOnlyTheSkinItShows) {
    constexpr int kSkin = 4;
    PreferenceStore::Instance().SetInt(PrefKeys::kSelectedSkinID, kSkin);
    RegisterScenes();
    Engine::Renderer renderer;
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(BootSceneName()));
    for (int f = 0; f < 10 && Engine::SceneManager::ActiveSceneName() != "Loading"; ++f)
        RunFrames(1);
    ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "Loading");
    const std::size_t before = Engine::TextureStore::UnmadeCount();
    renderer.BuildFrame();
    // The frame drew the shown skin's head and body (made now, if not before) and nothing else.
    const std::size_t others = 2 * (Art::kSnakeSkinCount - 1) + Art::kArenaFloorCount;
    EXPECT_GE(before, others);
    EXPECT_GE(Engine::TextureStore::UnmadeCount(), others);
    const Engine::TextureInfo* head = Engine::TextureStore::Get(SkinArt::HeadSprite(kSkin).texture);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->image.width, Art::kSnakeSpriteSize);

    // A screen that may show any skin makes them all as it is built.
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Skins"));
    EXPECT_EQ(Engine::TextureStore::UnmadeCount(), 0u);
}

}  // namespace
}  // namespace Coilrush
