/*
 * Runs particle systems through a small scene in steps of a sixtieth of a second and checks the
 * live particles, the curves over life and the quads that reach the renderer. A system gets its
 * settings while the scene is being built, wakes when the build ends and emits as frames run.
 * Drawing is a separate step, so a test can move an object between the last simulated frame and
 * the frame it draws. Scene, random generator, log and clock are shared state, which is why the
 * seed is set and objects are destroyed explicitly where a test depends on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "tests/render/RenderSceneFixture.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::RenderScene {
  protected:
    // The base fixture is set up first. The fixed seed makes random lifetimes and directions
    // repeat from run to run.
    void SetUp() override {
        RenderScene::SetUp();
        Random::Seed(3);
    }

    // A system woken as a scene wakes it; set-up runs before it wakes.
    template <class SetUpFn>
    ParticleSystem* AddSystem(Vec3 position, SetUpFn&& setUp) {
        // The caller's settings must be applied before `EndBuild`, because waking fixes the pool's
        // size. The defaults set first give ten particles in a pool of sixteen, living between
        // half a second and a second.
        Scene& scene = Scene::Current();
        scene.BeginBuild();
        GameObject* go = scene.CreateObject("Effect");
        go->transform.localPosition = position;
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->maxParticles = 16;
        ps->burstCount = 10;
        ps->lifetime = {0.5f, 1.0f};
        setUp(*ps);
        scene.EndBuild();
        return ps;
    }
    ParticleSystem* AddSystem(Vec3 position = {}) {
        return AddSystem(position, [](ParticleSystem&) {});
    }
    // Centre of quad i of the last frame, in screen pixels.
    static Vec2 QuadCentre(const DrawList& list, std::size_t i) {
        // The mean of the four corners is the centre whatever their order, and also for a rotated
        // quad.
        const auto& v = list.Vertices();
        Vec2 c{};
        for (std::size_t k = 0; k < 4; ++k) c = c + Vec2{v[i * 4 + k].x, v[i * 4 + k].y};
        return c / 4.0f;
    }
};

TEST_F(ParticleSystemTest, BurstComesOnTheFirstFrameAndDiesWithinItsLifetime) {
    ParticleSystem* ps = AddSystem();
    EXPECT_EQ(ps->ParticleCount(), 0);
    // A system that has yet to emit counts as alive although it holds no particles; otherwise an
    // effect could be taken for finished before its burst.
    EXPECT_TRUE(ps->IsAlive());
    RunFrames(1);
    EXPECT_EQ(ps->ParticleCount(), 10);
    RunFrames(27);  // 0.45 s: younger than the shortest life
    EXPECT_EQ(ps->ParticleCount(), 10);
    // The particles are now 61 frames old, about 1.02 s, just past the longest life of 1 s.
    RunFrames(34);  // past the longest
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, TimedBurstsComeAfterTheirDelayAndInterval) {
    ParticleSystem* ps = AddSystem({}, [](ParticleSystem& p) {
        p.maxParticles = 32;
        p.burstCount = 4;
        p.bursts = 3;
        p.startDelay = 0.5f;
        p.burstInterval = 0.25f;
        // Ten seconds outlasts the test's two, so no particle dies and the count is four times the
        // bursts so far.
        p.lifetime = {10.0f, 10.0f};
    });
    struct Step {
        int frames;  // to run before looking
        int count;
    };
    // The bursts are due at 0.5, 0.75 and 1 s, that is 30, 45 and 60 frames. The looks come at
    // frames 28, 32, 47, 62 and 122, two frames clear of a burst to allow for rounding; the last
    // shows that no fourth burst follows.
    const Step steps[] = {{28, 0}, {4, 4}, {15, 8}, {15, 12}, {60, 12}};
    for (const Step& s : steps) {
        RunFrames(s.frames);
        EXPECT_EQ(ps->ParticleCount(), s.count) << "at frame " << Time::frameCount;
    }
    // Emission has ended even though twelve particles are still alive.
    EXPECT_FALSE(ps->IsEmitting());
}

TEST_F(ParticleSystemTest, PoolIsFixedWhenTheSystemWakes) {
    ParticleSystem* capped = AddSystem({}, [](ParticleSystem& p) {
        p.maxParticles = 20;
        p.burstCount = 50;
    });
    RunFrames(1);
    // A burst larger than the pool is cut to what fits: 20 of the 50.
    EXPECT_EQ(capped->ParticleCount(), 20);

    // Sizes below one are raised to 1 and one above the limit is lowered to it. No frame is run,
    // so the clamp and its single warning come from waking; the log is cleared each time to count
    // that warning alone.
    for (int asked : {0, -3, ParticleSystem::kMaxPoolSize + 1}) {
        Log::Clear();
        ParticleSystem* odd = AddSystem({}, [asked](ParticleSystem& p) { p.maxParticles = asked; });
        EXPECT_EQ(odd->Capacity(), asked > 0 ? ParticleSystem::kMaxPoolSize : 1) << asked;
        ASSERT_EQ(Log::Lines().size(), 1u) << asked;
        EXPECT_EQ(Log::Lines()[0].level, LogLevel::Warning);
    }
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirCurvesOverLife) {
    ParticleSystem* ps = AddSystem();
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    ps->SetColors(red, green, blue);
    ps->fadeIn = 0.2f;
    ps->fadeOut = 0.5f;
    ps->sizeAtBirth = 1.0f;
    ps->sizeAtDeath = 0.0f;
    struct Case {
        float t;
        Color color;
        float size;
    };
    // The colour goes from red to green in the first half of life and on to blue in the second,
    // while alpha follows the fades. At t = 0.1 it is 0.1 / 0.5 = 0.2 of the way to green, and
    // alpha is 0.1 / 0.2 = 0.5. At 0.75 alpha is (1 - 0.75) / 0.5 = 0.5.
    const Case cases[] = {
        {0.0f, {1, 0, 0, 0}, 1.0f},           // faded in from nothing
        {0.1f, {0.8f, 0.2f, 0, 0.5f}, 0.9f},  // halfway through the fade-in
        {0.25f, {0.5f, 0.5f, 0, 1}, 0.75f},
        {0.5f, {0, 1, 0, 1}, 0.5f},
        {0.75f, {0, 0.5f, 0.5f, 0.5f}, 0.25f},  // halfway through the fade-out
        {1.0f, {0, 0, 1, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const Color got = ps->ColorAt(c.t);
        EXPECT_NEAR(got.r, c.color.r, 1e-5f);
        EXPECT_NEAR(got.g, c.color.g, 1e-5f);
        EXPECT_NEAR(got.b, c.color.b, 1e-5f);
        EXPECT_NEAR(got.a, c.color.a, 1e-5f);
        EXPECT_NEAR(ps->SizeFactorAt(c.t), c.size, 1e-5f);
    }
    ps->easeOutSize = true;  // rings: most of the growth early
    // At half of life the change is already three quarters done, leaving 1 - 0.75 = 0.25 where the
    // straight line left 0.5.
    EXPECT_NEAR(ps->SizeFactorAt(0.5f), 0.25f, 1e-5f);
}

TEST_F(ParticleSystemTest, DirectionSpeedAndSizeFollowTheObject) {
    // Straight up from an object turned a quarter left: every particle flies toward -x.
    ParticleSystem* ps = AddSystem({}, [](ParticleSystem& p) {
        p.directionDeg = 90.0f;
        p.spreadDeg = 0.0f;
        p.speed = {2.0f, 2.0f};
        p.startSize = {0.5f, 0.5f};
    });
    // Turned and scaled after waking but before the first frame, so the burst has to read the
    // transform when it emits. The angles add up to 90 + 90 = 180 degrees, and the scale doubles
    // speed 2 to 4 and size 0.5 to 1.
    ps->transform().localRotationZ = 90.0f;
    ps->transform().localScale = {2.0f, 2.0f, 1.0f};
    RunFrames(1);
    ASSERT_EQ(ps->ParticleCount(), 10);
    for (int i = 0; i < ps->ParticleCount(); ++i) {
        const auto& p = ps->ParticleAt(i);
        EXPECT_NEAR(p.velocity.x, -4.0f, 1e-4f);  // speed and size scale with the object
        EXPECT_NEAR(p.velocity.y, 0.0f, 1e-4f);
        EXPECT_NEAR(p.size, 1.0f, 1e-5f);
    }
}

TEST_F(ParticleSystemTest, GravityPullsDownAndDragSlows) {
    ParticleSystem* falling = AddSystem({}, [](ParticleSystem& p) {
        p.burstCount = 1;
        p.speed = {0.0f, 0.0f};
        p.gravity = 10.0f;
        p.lifetime = {5.0f, 5.0f};
    });
    ParticleSystem* dragged = AddSystem({}, [](ParticleSystem& p) {
        p.burstCount = 1;
        p.speed = {4.0f, 4.0f};
        p.spreadDeg = 0.0f;
        p.drag = 2.0f;
        p.lifetime = {5.0f, 5.0f};
    });
    // The tolerances leave room for stepping: a simple sum over 60 frames misses the exact fall of
    // 5 by about 10 / 120 = 0.083. The dragged particle should travel about 1.73.
    RunFrames(61);  // born in the first frame, then 1 s of motion
    // Free fall: 0.5 g t^2; slowing by e^(-2t): v0 (1 - e^-2) / 2.
    EXPECT_NEAR(falling->ParticleAt(0).position.y, -5.0f, 0.1f);
    EXPECT_NEAR(dragged->ParticleAt(0).position.x, 4.0f * (1.0f - std::exp(-2.0f)) / 2.0f, 0.05f);
    EXPECT_NEAR(dragged->ParticleAt(0).position.y, 0.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, DrawnAfterTheWorldAndCulledToTheView) {
    AddSprite({0, 0, 0}, {1, 1}, {1, 1, 1, 1});
    ParticleSystem* seen = AddSystem({2, 1, 0}, [](ParticleSystem& p) {
        p.speed = {0.0f, 0.0f};
        p.additive = true;
    });
    ParticleSystem* away = AddSystem({40, 0, 0});
    RunFrames(1);
    ASSERT_EQ(seen->ParticleCount(), 10);
    ASSERT_EQ(away->ParticleCount(), 10);

    const DrawList& list = renderer.BuildFrame();
    // The system at x = 40 is simulated like the other but adds no quads, so the total is 1 + 10.
    ASSERT_EQ(list.QuadCount(), 11u);  // the sprite, then the ten that the view can see
    EXPECT_EQ(renderer.Stats().worldQuads, 1);
    // Quad 0 is the sprite, so quad 1 is the first particle. With no speed it stays at its
    // object's position.
    const Vec2 c = QuadCentre(list, 1);
    EXPECT_NEAR(c.x, 120.0f, 0.01f);  // (2, 1) in the world
    EXPECT_NEAR(c.y, 40.0f, 0.01f);
    EXPECT_TRUE(list.Batches().back().additive);
}

TEST_F(ParticleSystemTest, LocalSpaceParticlesMoveWithTheirObject) {
    ParticleSystem* ps = AddSystem({}, [](ParticleSystem& p) {
        p.speed = {0.0f, 0.0f};
        p.localSpace = true;
    });
    RunFrames(1);
    // Moved after the last simulated frame, so the shift can only come from reading the transform
    // while drawing.
    ps->transform().localPosition = {3.0f, 0.0f, 0.0f};
    const DrawList& list = renderer.BuildFrame();
    ASSERT_EQ(list.QuadCount(), 10u);
    // Three units across lands on 130, where two landed on 120 in the test above: ten pixels a
    // unit, with the world's origin at 100.
    EXPECT_NEAR(QuadCentre(list, 0).x, 130.0f, 0.01f);
}

TEST_F(ParticleSystemTest, SharedPassLastsAsLongAsAnySystem) {
    ParticleSystem* a = AddSystem();
    ParticleSystem* b = AddSystem();
    RunFrames(1);
    EXPECT_EQ(ParticleSystem::LiveSystemCount(), 2);
    EXPECT_EQ(renderer.BuildFrame().QuadCount(), 20u);
    // Removing one system must leave the shared pass in place for the other. A frame is run after
    // each `Destroy` before the result is checked.
    Destroy(&a->gameObject());
    RunFrames(1);
    EXPECT_EQ(renderer.BuildFrame().QuadCount(), 10u);
    Destroy(&b->gameObject());
    RunFrames(1);
    EXPECT_EQ(ParticleSystem::LiveSystemCount(), 0);
    EXPECT_EQ(renderer.BuildFrame().QuadCount(), 0u);
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameBurst) {
    auto burst = [this] {
        // Seeded right before the system is made, so both bursts draw the same random numbers from
        // the start.
        Random::Seed(11);
        ParticleSystem* ps = AddSystem();
        RunFrames(3);
        std::vector<float> values;
        for (int i = 0; i < ps->ParticleCount(); ++i) {
            values.push_back(ps->ParticleAt(i).position.x);
            values.push_back(ps->ParticleAt(i).life);
        }
        // The values are copied out before the object goes, and the extra frame clears it away so
        // that the second burst starts without it.
        Destroy(&ps->gameObject());
        RunFrames(1);
        return values;
    };
    const std::vector<float> first = burst();
    // Ten particles with two values each. The size check also keeps two empty bursts from passing
    // as equal, and the comparison below is exact, with no tolerance.
    EXPECT_EQ(first.size(), 20u);
    EXPECT_EQ(burst(), first);
}

}  // namespace
}  // namespace Engine
