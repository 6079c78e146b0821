/*
 * Runs the match's effects, cheers and boost trail in a small built scene and watches them frame
 * by frame. The fixture builds the effects content once for each test, so the managers reached
 * through their static instances are there before a test body begins. Effects and puffs are judged
 * by counting live particles, cheers by the sound request log and the toast's line and alpha.
 * Since those are shared between cases, a case clears the log or waits for the scene to settle
 * before the next begins.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/art/EffectArt.h"
#include "game/art/Sounds.h"
#include "game/presentation/FBParticleManager.h"
#include "game/presentation/FastDestroy.h"
#include "game/presentation/MatchFeedback.h"
#include "game/presentation/MatchToast.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/SnakeTemplates.h"
#include "game/shell/SfxPlayer.h"
#include "game/snakes/Snake.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/presentation/PresentationScene.h"

namespace Coilrush::Testing {
namespace {

class GameEffectsTest : public PresentationScene {
  protected:
    // The base sets up first because the content is built into the current scene. The build calls
    // bracket the builder, and one frame runs before the test body looks at anything.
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
        // Walks the object's own components, then its children recursively, and returns the sum.
        // The flag is only ever raised here, never lowered, so the caller must pass it in as
        // false: one busy emitter anywhere in the tree leaves it true.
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
    // Fatal, because the loop below indexes the templates by effect id and a short list would be
    // read past its end.
    ASSERT_GE(templates.size(), static_cast<std::size_t>(EffectID::kCount));
    for (int id = 0; id < EffectID::kCount; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(templates[id]);
        // Counted before the effect exists, so that the comparison at the end of the pass also
        // catches children or helpers left behind by it.
        const std::size_t before = Engine::Scene::Current().ObjectCount();
        FBParticleManager::instance->CreateParticle(id, {5.0f, 5.0f, 0.0f}, false, nullptr, 0.0f,
                                                    0.0f, 0.0f, 1.0f);
        // The lookup goes by name alone, so it can only be relied on to return this pass's effect
        // when the earlier ones have gone.
        Engine::GameObject* fx = Engine::Scene::Current().Find("Particle");
        ASSERT_NE(fx, nullptr);
        ASSERT_NE(fx->GetComponent<FastDestroy>(), nullptr);
        // The effect destroys itself while the loop runs, so it is followed through a reference
        // that can report its death. The raw pointer must not be used after that.
        const Engine::ObjectRef ref = fx->Ref();

        int most = 0, lastSeen = -1;
        bool lastEmitting = false;
        // Each pass samples first and then runs the frame. When the effect dies, lastSeen and
        // lastEmitting therefore hold its state just before the frame that removed it. The 600
        // frames are a ceiling that ends the loop for an effect that stays.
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
        // A count of zero isn't enough by itself: between two bursts nothing may be showing while
        // more is still due.
        EXPECT_FALSE(lastEmitting) << "removed before its last burst";
        EXPECT_EQ(Engine::Scene::Current().ObjectCount(), before);
    }
}

// A kill, a level and a best score each sound their own clip and say so on the toast, which
// fades away on its own.
TEST_F(GameEffectsTest, EachCheerSoundsItsOwnClipAndShowsItsLineUntilItFades) {
    struct Case {
        const char* name;
        void (*cheer)();
        int sound;
        const char* line;
    };
    // The toast adds its own exclamation mark to the name, so "Dread!!" ends in three. An empty
    // name falls back to "a snake".
    const Case cases[] = {
        {"kill", [] { MatchFeedback::Kill("Dread!!"); }, SfxID::kKill, "You took out Dread!!!"},
        {"kill of a nameless snake", [] { MatchFeedback::Kill(""); }, SfxID::kKill,
         "You took out a snake!"},
        {"level up", [] { MatchFeedback::LevelUp(7); }, SfxID::kLevelUp, "Level 7!"},
        {"new best", [] { MatchFeedback::NewBest(57); }, SfxID::kNewBest, "New best: 57!"},
    };
    MatchToast* toast = MatchToast::instance.Get();
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->group);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the log emptied first, the equality below proves that the cheer asked for exactly
        // one sound, at 1.0, and nothing besides.
        SfxPlayer::requestLog.clear();
        c.cheer();
        EXPECT_EQ(SfxPlayer::requestLog, (std::vector<std::pair<int, float>>{{c.sound, 1.0f}}));
        EXPECT_EQ(toast->Line(), c.line);
        RunFrames(30);  // popped in and holding
        EXPECT_TRUE(toast->Showing());
        EXPECT_FLOAT_EQ(toast->group->alpha, 1.0f);
        // These frames come on top of the 30 already run, so the toast is checked half a second
        // after kToastSeconds have passed, at 60 frames a second.
        RunFrames(static_cast<int>(kToastSeconds * 60.0f));
        EXPECT_FALSE(toast->Showing());
        EXPECT_EQ(toast->Line(), "");
        EXPECT_FLOAT_EQ(toast->group->alpha, 0.0f);
    }
    // The new sounds are clips of their own, not another event's.
    const auto& clips = SfxPlayer::instance->availableSfx;
    for (int id : {SfxID::kKill, SfxID::kLevelUp, SfxID::kNewBest})
        for (int other = 0; other < SfxID::kCount; ++other) {
            // A clip always equals itself, so its own slot is left out.
            if (other == id) continue;
            EXPECT_NE(clips[id]->samples, clips[other]->samples) << other;
        }
}

// A boosting snake leaves puffs behind its tail; one that cruises leaves none.
TEST_F(GameEffectsTest, ABoostingSnakeLeavesATrailBehindItsTail) {
    GameController::state.initialBodyParts = 5;
    Engine::GameObject* go = SpawnTestSnake("Bot-1", {10.0f, 0.0f, 0.0f}, 2);
    AddBoostTrail(*go);
    Snake* snake = go->GetComponent<Snake>();
    const Engine::ParticleSystem* puffs = go->GetComponentInChildren<Engine::ParticleSystem>(true);
    ASSERT_NE(puffs, nullptr);
    RunFrames(30);  // the body has grown
    ASSERT_GT(snake->GetBodypartsCount(), 2);
    // The baseline while cruising: without it, the puffs counted later could not be put down to
    // the boost.
    EXPECT_EQ(puffs->ParticleCount(), 0);

    snake->moveSpeedBoost = 2.0f;
    RunFrames(15);
    EXPECT_GE(puffs->ParticleCount(), 8);
    // The tail is read after the boosted frames, so older puffs are measured from where the tail
    // is now, not from where they were left. Depth is set to zero on both sides to compare
    // positions in the plane only.
    const Engine::Vec3 tail = snake->TailPosition();
    for (int i = 0; i < puffs->ParticleCount(); ++i) {
        const Engine::Vec2 p = puffs->ParticleAt(i).position;
        EXPECT_LT(Engine::Distance({p.x, p.y, 0.0f}, {tail.x, tail.y, 0.0f}), 1.5f);
    }

    snake->moveSpeedBoost = 1.0f;
    // Long enough for the puffs already out to die, so a zero also shows that no new ones were
    // added after the boost.
    RunFrames(60);
    EXPECT_EQ(puffs->ParticleCount(), 0);
}

TEST_F(GameEffectsTest, SoundPlayerHoldsEverySoundTheGameAsksFor) {
    ASSERT_TRUE(SfxPlayer::instance);
    // Spare slots beyond kCount are allowed, but the loop below requires a clip in them too.
    EXPECT_GE(SfxPlayer::instance->availableSfx.size(), static_cast<std::size_t>(SfxID::kCount));
    for (const auto& clip : SfxPlayer::instance->availableSfx) EXPECT_NE(clip, nullptr);
}

}  // namespace
}  // namespace Coilrush::Testing
