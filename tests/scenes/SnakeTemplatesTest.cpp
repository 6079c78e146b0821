/*
 * Spawns snakes from templates in a headless scene and checks the result at three levels: the
 * objects and their components, the colliders the physics world reports, and the tags and names
 * the scene sees. The number of body parts comes from shared match state, so the tests that rely
 * on it write it before they spawn and run frames. Physics is queried through one helper that
 * turns hits into names. The last test spawns no snake and instead follows the texture count to
 * show that the sprite tables share one set of pictures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/art/ArenaArt.h"
#include "game/art/SnakeSkins.h"
#include "game/common/GameLayers.h"
#include "game/scenes/SkinArt.h"
#include "game/scenes/SnakeTemplates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/snakes/SnakeTestScene.h"

namespace Coilrush {
namespace {

using Engine::GameObject;

// Names keep the order in which the physics world reports hits, so comparing with a list also
// checks that order. A hit with part 1 becomes "Body-1", a negative part takes its object's own
// name, and no hits give an empty list.
std::vector<std::string> NamesNear(Engine::Vec3 centre, float radius, std::uint32_t mask) {
    std::vector<Engine::Overlap> hits;
    Engine::PhysicsWorld::Instance().OverlapSphere(centre, radius, mask, hits);
    std::vector<std::string> names;
    // a body part is one point of its snake's chain: named by its place in the body
    for (const Engine::Overlap& c : hits)
        names.push_back(c.part >= 0 ? "Body-" + std::to_string(c.part) : c.gameObject().name);
    return names;
}

class SnakeTemplatesTest : public HeadlessFrame {
  protected:
};

TEST_F(SnakeTemplatesTest, TestSnakeIsCompleteAndBuildsItsBodyBeforeItsFirstFrame) {
    GameController::state.initialBodyParts = 5;
    GameObject* go = SpawnTestSnake("TestSnake", {20.0f, 0.0f, 0.0f}, 3);
    auto* snake = go->GetComponent<Snake>();
    ASSERT_NE(snake, nullptr);
    EXPECT_EQ(snake->GetBodypartsCount(), 0);  // the match settings are read at Start
    RunFrames(8);
    EXPECT_EQ(snake->GetBodypartsCount(), 5);

    EXPECT_EQ(go->tag, "BotHead");
    EXPECT_EQ(go->layer, kSnakeLayer);
    EXPECT_EQ(snake->skinID, 3);
    GameObject* head = snake->headPart.Get();
    ASSERT_NE(head, nullptr);
    // The tag and layer checked above sit on the root, while the drawn head is a direct child of
    // it.
    EXPECT_EQ(head->transform.parent(), &go->transform);
    EXPECT_EQ(snake->headShape->sprite, SkinArt::HeadSprite(3));
    EXPECT_FALSE(snake->headGlow.Get()->activeSelf());
    EXPECT_TRUE(snake->headGlow.Get()->GetComponent<Engine::SpriteRenderer>()->additive);
    EXPECT_FALSE(snake->magnetCircle.Get()->activeSelf());

    // Stops here on an empty body, where the count comparison below would pass as 0 == 0.
    ASSERT_GT(snake->GetBodypartsCount(), 0);
    const Engine::SpriteChain* shape = snake->BodyShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->count, snake->GetBodypartsCount());  // one drawing for every part
    EXPECT_EQ(shape->sprite, SkinArt::BodySprite(3));
    // a part looks a little smaller than the head at the same scale
    EXPECT_LT(shape->sprite.size.x * shape->scale.x,
              snake->headShape->sprite.size.x * head->transform.localScale.x);
    // With the check above, this holds a part's drawn width between 0.8 and 1 times the head's:
    // for a head 1.0 wide, 0.9 passes and 0.8 fails.
    EXPECT_GT(shape->sprite.size.x * shape->scale.x,
              0.8f * snake->headShape->sprite.size.x * head->transform.localScale.x);
}

TEST_F(SnakeTemplatesTest, TriggersSitOnTheirLayers) {
    GameController::state.initialBodyParts = 2;
    GameObject* go = SpawnTestSnake("TestSnake", {20.0f, 0.0f, 0.0f}, 0);
    auto* snake = go->GetComponent<Snake>();
    RunFrames(4);
    // The queries below run outside a frame, so the colliders must first be brought up to date
    // with their transforms.
    Engine::PhysicsWorld::Instance().SyncTransforms();

    const auto snakeLayer = kSnakeLayerMask;
    EXPECT_EQ(NamesNear({20.0f, 0.0f, 0.0f}, 0.1f, snakeLayer),
              (std::vector<std::string>{"TestSnake", "Body-0", "Body-1"}));
    // the hidden magnet is out of the physics world, and never on the snake layer
    EXPECT_TRUE(NamesNear({24.5f, 0.0f, 0.0f}, 0.1f, Engine::kAllLayers).empty());
    snake->EnableMagnetCircle(true);
    Engine::PhysicsWorld::Instance().SyncTransforms();
    // The point is 4.5 units from the head, clear of head and body, so the circle is the one hit.
    EXPECT_EQ(NamesNear({24.5f, 0.0f, 0.0f}, 0.1f, Engine::kAllLayers),
              std::vector<std::string>{"MagnetCircle"});
    EXPECT_TRUE(NamesNear({24.5f, 0.0f, 0.0f}, 0.1f, snakeLayer).empty());
}

TEST_F(SnakeTemplatesTest, TagsOfTheSpecReachHeadAndBody) {
    SnakeSpec spec{"Player", "PlayerHead", "PlayerBody", 1};
    GameObject* go = Engine::Instantiate(
        SnakeTemplate(spec, [](GameObject& g) { return g.AddComponent<Snake>(); }), {});
    auto* snake = go->GetComponent<Snake>();
    // No frame runs in this test, so the body is built by calling these steps directly.
    snake->CreateSnake(*go, false);
    snake->AddBodypartMain();
    EXPECT_EQ(Engine::Scene::Current().FindWithTag("PlayerHead"), go);
    EXPECT_EQ(snake->bodyPartsHolder.Get()->tag, "PlayerBody");  // what a head meets in a part
    EXPECT_EQ(snake->bodyPartsHolder.Get()->name, "Player-BodyPartsHolder");
}

TEST(SkinArt, PicturesAreMadeOnceAndShared) {
    Engine::TextureStore::Reset();
    const auto& heads = SkinArt::HeadSprites();
    // Counted after asking for heads alone. The equal count after bodies and floors shows that the
    // first request made those too.
    const std::size_t made = Engine::TextureStore::Count();
    ASSERT_EQ(heads.size(), static_cast<std::size_t>(Art::kSnakeSkinCount));
    EXPECT_EQ(SkinArt::BodySprites().size(), heads.size());
    EXPECT_EQ(SkinArt::FloorSprites().size(), static_cast<std::size_t>(Art::kArenaFloorCount));
    EXPECT_EQ(Engine::TextureStore::Count(), made);
    EXPECT_NE(SkinArt::HeadSprite(0).texture, SkinArt::HeadSprite(1).texture);
    // An index past the catalogue falls back to skin 0.
    EXPECT_EQ(SkinArt::HeadSprite(99), SkinArt::HeadSprite(0));
    EXPECT_TRUE(Engine::TextureStore::Get(SkinArt::FloorSprites()[0].texture)->repeat);

    HeadlessFrame::ResetAll();
    SkinManager* m = Testing::AddSkinCatalogue(0);
    SkinArt::StockSkinManager(*m);
    EXPECT_EQ(m->availableHeadSkins, heads);
    EXPECT_EQ(m->availableBackgrounds, SkinArt::FloorSprites());
    EXPECT_EQ(Engine::TextureStore::Count(), made);

    // an emptied texture store is noticed and the pictures are made again
    Engine::TextureStore::Reset();
    EXPECT_NE(Engine::TextureStore::Get(SkinArt::HeadSprite(0).texture), nullptr);
    EXPECT_EQ(Engine::TextureStore::Count(), made);
    // This test has no fixture, so it clears the skin manager it added itself.
    HeadlessFrame::ResetAll();
}

}  // namespace
}  // namespace Coilrush
