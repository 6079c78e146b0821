#include <gtest/gtest.h>

#include <vector>

#include "game/art/EffectArt.h"
#include "game/art/Sounds.h"
#include "game/presentation/FBParticleManager.h"
#include "game/presentation/FastDestroy.h"
#include "game/scenes/GameSceneParts.h"
#include "game/shell/SfxPlayer.h"
#include "platform/render/ParticleSystem.h"
#include "tests/presentation/PresentationScene.h"

namespace Coilrush::Testing {
namespace {

class GameEffectsTest : public PresentationScene {
  protected:
    void SetUp() override {
        PresentationScene::SetUp();
        Engine::Scene& scene = Engine::Scene::Current();
        scene.BeginBuild();
        BuildEffectsContent();
        scene.EndBuild();
        RunFrames(1);
    }
    // Particles of the effect's tree, and whether any of its emitters still has bursts to come.
    static int Particles(Engine::GameObject& root, bool* emitting) {
        int n = 0;
        for (const auto& c : root.components())
            if (auto* ps = dynamic_cast<Engine::ParticleSystem*>(c.get())) {
                n += ps->ParticleCount();
                *emitting = *emitting || ps->IsEmitting();
            }
        for (Engine::Transform* ch : root.transform.children())
            n += Particles(ch->gameObject(), emitting);
        return n;
    }
};

TEST_F(GameEffectsTest, EveryEffectShowsAndIsGoneOnlyAfterItsLastParticle) {
    ASSERT_TRUE(FBParticleManager::instance);
    const auto& templates = FBParticleManager::instance->availableParticles;
    ASSERT_GE(templates.size(), static_cast<std::size_t>(EffectID::kCount));
    for (int id = 0; id < EffectID::kCount; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(templates[id]);
        const std::size_t before = Engine::Scene::Current().ObjectCount();
        FBParticleManager::instance->CreateParticle(id, {5.0f, 5.0f, 0.0f}, false, nullptr, 0.0f,
                                                    0.0f, 0.0f, 1.0f);
        Engine::GameObject* fx = Engine::Scene::Current().Find("Particle");
        ASSERT_NE(fx, nullptr);
        ASSERT_NE(fx->GetComponent<FastDestroy>(), nullptr);
        const Engine::ObjectRef ref = fx->Ref();

        int most = 0, lastSeen = -1;
        bool lastEmitting = false;
        for (int frame = 0; frame < 600 && ref.Alive(); ++frame) {
            bool emitting = false;
            lastSeen = Particles(*ref.Get(), &emitting);
            lastEmitting = emitting;
            most = std::max(most, lastSeen);
            RunFrames(1);
        }
        EXPECT_FALSE(ref.Alive()) << "the effect never removed itself";
        EXPECT_GT(most, 0) << "the effect showed nothing";
        EXPECT_EQ(lastSeen, 0) << "removed while particles still showed";
        EXPECT_FALSE(lastEmitting) << "removed before its last burst";
        EXPECT_EQ(Engine::Scene::Current().ObjectCount(), before);
    }
}

TEST_F(GameEffectsTest, SoundPlayerHoldsEverySoundTheGameAsksFor) {
    ASSERT_TRUE(SfxPlayer::instance);
    EXPECT_GE(SfxPlayer::instance->availableSfx.size(), static_cast<std::size_t>(SfxID::kCount));
    for (const auto& clip : SfxPlayer::instance->availableSfx) EXPECT_NE(clip, nullptr);
}

}  // namespace
}  // namespace Coilrush::Testing
