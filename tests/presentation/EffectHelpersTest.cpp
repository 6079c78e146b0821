/*
 * Checks three effect components on a headless engine: the factory that makes effects from a list
 * of templates, the timer that removes an effect's object, and the scroller that moves a sprite's
 * texture offset. Objects are put together between BeginBuild and EndBuild, so fields and sibling
 * components are in place before frames run. The tests then call the factory or run frames, 60 to
 * a second, and read back transforms, offsets and log lines.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/presentation/FBParticleManager.h"
#include "game/presentation/FastDestroy.h"
#include "game/presentation/TextureScroller.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "tests/presentation/PresentationScene.h"

namespace Coilrush::Testing {
namespace {

// Not 1, so that multiplying the template's scale and overwriting it give different results: a
// requested 2 must end as 3, not 2.
constexpr float kTemplateScale = 1.5f;

class ParticleFactoryTest : public PresentationScene {
  protected:
    void SetUp() override {
        PresentationScene::SetUp();
        Engine::Scene& scene = Engine::Scene::Current();
        scene.BeginBuild();
        factory = scene.CreateObject("FBParticleManager")->AddComponent<FBParticleManager>();
        // Three templates that record which of them ran and what they made.
        for (int id = 0; id < 3; ++id) {
            // id is captured by copy, so a template keeps reporting its own number after the loop
            // has moved on.
            factory->availableParticles.push_back([this, id] {
                Engine::GameObject* root = Engine::Scene::Current().CreateObject("Effect");
                root->transform.localScale = {kTemplateScale, kTemplateScale, kTemplateScale};
                made.push_back({id, root});
                return root;
            });
        }
        scene.EndBuild();
    }
    void Create(int pID, Engine::Vec3 pos, float scale = 1.0f, bool makeParent = false,
                Engine::GameObject* parent = nullptr, float rotZ = 0.0f) {
        FBParticleManager::instance->CreateParticle(pID, pos, makeParent, parent, 0.0f, 0.0f, rotZ,
                                                    scale);
    }

    struct Made {
        int id;
        Engine::GameObject* root;
    };
    FBParticleManager* factory = nullptr;
    std::vector<Made> made;
};

TEST_F(ParticleFactoryTest, EffectIsTheChosenTemplatePlacedTurnedNamedAndScaled) {
    Create(1, {3.0f, -4.0f, 0.0f}, 2.0f, false, nullptr, 90.0f);
    ASSERT_EQ(made.size(), 1u);
    Engine::GameObject* fx = made[0].root;
    EXPECT_EQ(made[0].id, 1);
    EXPECT_EQ(fx->name, "Particle");
    EXPECT_EQ(fx->transform.position(), (Engine::Vec3{3.0f, -4.0f, 0.0f}));
    EXPECT_FLOAT_EQ(fx->transform.rotationZ(), 90.0f);
    // Scale 2 doubles the template's own scale, not a scale of 1.
    const Engine::Vec3 doubled{2.0f * kTemplateScale, 2.0f * kTemplateScale, 2.0f * kTemplateScale};
    EXPECT_EQ(fx->transform.localScale, doubled);
}

// The parent is moved, scaled and turned on purpose: an effect that took (1, 2) as its local
// position would land somewhere else. To keep a world scale of 1.5 under a parent of 2, its local
// scale has to be 0.75.
TEST_F(ParticleFactoryTest, ParentedEffectStartsAtItsPositionAndThenFollows) {
    Engine::GameObject* parent = Engine::Scene::Current().CreateObject("Snake");
    parent->transform.localPosition = {10.0f, 5.0f, 0.0f};
    parent->transform.localScale = {2.0f, 2.0f, 2.0f};
    parent->transform.localRotationZ = 30.0f;

    Create(0, {1.0f, 2.0f, 0.0f}, 1.0f, true, parent);
    ASSERT_EQ(made.size(), 1u);
    Engine::Transform& fx = made[0].root->transform;
    EXPECT_EQ(fx.parent(), &parent->transform);
    EXPECT_NEAR(fx.position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(fx.position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(fx.lossyScale().x, kTemplateScale, 1e-4f);  // its size in the world is kept

    // Moving the parent 5 to the right carries the effect from x = 1 to x = 6; the parent's scale
    // of 2 does not enlarge the shift.
    parent->transform.localPosition = {15.0f, 5.0f, 0.0f};
    EXPECT_NEAR(fx.position().x, 6.0f, 1e-4f);
    EXPECT_NEAR(fx.position().y, 2.0f, 1e-4f);
}

// Sixty even draws from three templates would miss one of them less than once in ten billion runs,
// and the base fixture's fixed seed makes the outcome repeatable.
TEST_F(ParticleFactoryTest, MinusOnePicksAnyValidTemplate) {
    for (int i = 0; i < 60; ++i) Create(-1, {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(made.size(), 60u);
    std::set<int> ids;
    for (const Made& m : made) {
        ASSERT_GE(m.id, 0);
        ASSERT_LT(m.id, 3);
        ids.insert(m.id);
    }
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(ParticleFactoryTest, UnknownEffectIsWarnedAboutAndMakesNothing) {
    const std::size_t before = Engine::Scene::Current().ObjectCount();
    // 3 is the first index past the list, 40 lies far beyond it, and -2 sits just below the -1
    // that asks for a random pick.
    for (int id : {3, 40, -2}) {
        Engine::Log::Clear();
        Create(id, {0.0f, 0.0f, 0.0f});
        ASSERT_EQ(Engine::Log::Lines().size(), 1u) << id;
        EXPECT_EQ(Engine::Log::Lines()[0].level, Engine::LogLevel::Warning);
    }
    EXPECT_TRUE(made.empty());
    // An empty made shows that no template ran; the count also catches an object the factory might
    // have created by itself.
    EXPECT_EQ(Engine::Scene::Current().ObjectCount(), before);
}

class FastDestroyTest : public PresentationScene {};

TEST_F(FastDestroyTest, RemovesItsObjectTheDelayAfterItsFirstFrame) {
    struct Case {
        float delay;  // 0 means the default
        float seconds;
    };
    // A delay of 0 leaves the component's own value alone, so the first case pins that default at
    // half a second.
    for (const Case c : {Case{0.0f, 0.5f}, Case{1.25f, 1.25f}}) {
        SCOPED_TRACE(c.seconds);
        ResetAll();
        RunFrames(10);  // the clock is well past zero: the delay counts from the first frame
        Engine::Scene& scene = Engine::Scene::Current();
        scene.BeginBuild();
        Engine::GameObject* fx = scene.CreateObject("Particle");
        auto* fd = fx->AddComponent<FastDestroy>();
        if (c.delay > 0.0f) fd->delay = c.delay;
        scene.EndBuild();
        const Engine::ObjectRef ref = fx->Ref();

        RunFrames(1);  // its first frame
        // The added half rounds to the nearest frame: 0.5 s gives 30, 1.25 s gives 75. For 30, the
        // checks fall 28 and 31 frames after the first one, either side of the deadline with a
        // little room for rounding.
        const int frames = static_cast<int>(c.seconds * 60.0f + 0.5f);
        RunFrames(frames - 2);
        EXPECT_TRUE(ref.Alive()) << "removed too early";
        RunFrames(3);
        EXPECT_FALSE(ref.Alive()) << "still there after its delay";
    }
}

class TextureScrollerTest : public PresentationScene {
  protected:
    Engine::SpriteRenderer* AddScrolledSprite() {
        Engine::Scene& scene = Engine::Scene::Current();
        scene.BeginBuild();
        Engine::GameObject* go = scene.CreateObject("Surface");
        auto* r = go->AddComponent<Engine::SpriteRenderer>();
        go->AddComponent<TextureScroller>();
        scene.EndBuild();
        return r;
    }
};

// 1800 frames are 30 s, so at full speed the offset moves by -2/30 a second in x and -0.04 in y;
// at half speed 15 s of game time pass and both totals halve. An offset wrapped into 0 to 1 would
// read 0 instead of -2.
TEST_F(TextureScrollerTest, OffsetRunsWithScaledGameTimeWithoutWrapping) {
    struct Case {
        float timeScale;
        Engine::Vec2 offset;  // after 30 s of real frames
    };
    for (const Case c : {Case{1.0f, {-2.0f, -1.2f}}, Case{0.5f, {-1.0f, -0.6f}}}) {
        SCOPED_TRACE(c.timeScale);
        ResetAll();
        Engine::SpriteRenderer* r = AddScrolledSprite();
        Engine::Time::timeScale = c.timeScale;
        RunFrames(1800);
        EXPECT_NEAR(r->textureOffset.x, c.offset.x, 1e-3f);
        EXPECT_NEAR(r->textureOffset.y, c.offset.y, 1e-3f);
    }
}

TEST_F(TextureScrollerTest, WithoutASpriteItWarnsAndDoesNothing) {
    Engine::Scene& scene = Engine::Scene::Current();
    scene.BeginBuild();
    scene.CreateObject("Bare")->AddComponent<TextureScroller>();
    scene.EndBuild();
    RunFrames(5);
    // One line after five frames: the warning is given once, not frame by frame.
    ASSERT_EQ(Engine::Log::Lines().size(), 1u);
    EXPECT_EQ(Engine::Log::Lines()[0].level, Engine::LogLevel::Warning);
}

}  // namespace
}  // namespace Coilrush::Testing
