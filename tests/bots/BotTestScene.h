#pragma once
// A headless arena for the bots: the player's test arena (skins, camera, effect factory, sound
// player) plus the real bot content of the arena scene: the nickname source, the spawner with
// its 64 probes and the bot templates. The spawner places initialSnakeCount bots (0 unless a
// test sets it) from its first frame on.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/bots/BotController.h"
#include "game/bots/BotSensorController.h"
#include "game/bots/BotSpawner.h"
#include "game/bots/CollisionChecker.h"
#include "game/common/GameLayers.h"
#include "game/presentation/NicknameGenerator.h"
#include "game/scenes/GameSceneParts.h"
#include "platform/physics/ChainCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {

class BotScene : public PlayerScene {
  protected:
    void SetUp() override {
        PlayerScene::SetUp();
        Engine::Scene& scene = Engine::Scene::Current();
        scene.BeginBuild();
        BuildBotContent();
        scene.EndBuild();
        spawner_ = BotSpawner::instance.Get();
        ASSERT_NE(spawner_, nullptr);
    }

    // A bot of the arena's template kind at pos, heading rotation degrees; it builds itself in
    // its first frame.
    BotController* SpawnBot(const std::string& name, Engine::Vec3 pos, float rotation = 0.0f,
                            int kind = 0) {
        Engine::GameObject* go =
            Engine::Instantiate(spawner_->availableBotsPrefab.at(kind), pos, rotation);
        go->name = name;
        return go->GetComponent<BotController>();
    }

    // A bot whose starting body has finished growing.
    BotController* GrownBot(const std::string& name, Engine::Vec3 pos, float rotation = 0.0f,
                            int kind = 0) {
        BotController* bot = SpawnBot(name, pos, rotation, kind);
        RunFrames(100);
        return bot;
    }

    // Trims or grows a built snake to exactly parts parts, at once.
    static void SetSize(Snake& s, int parts) {
        while (s.GetBodypartsCount() > parts) s.RemoveBodypart();
        while (s.GetBodypartsCount() < parts) s.AddBodypartMain();
    }

    // A plain collider with a tag on the snake layer: a wall, or a stand-in head.
    static Engine::GameObject* AddObstacle(Engine::Vec3 at, const std::string& tag = "Border",
                                           float radius = 0.5f) {
        Engine::GameObject* go = Engine::Scene::Current().CreateObject(tag);
        go->tag = tag;
        go->layer = kSnakeLayer;
        go->transform.SetPosition(at);
        go->AddComponent<Engine::Collider>()->radius = radius;
        return go;
    }

    // A body part of owner's chain lying at `at` on its own: it follows nothing, so it stays.
    static Engine::GameObject* LoosePart(Snake& owner, const std::string& tag, Engine::Vec3 at) {
        // a chain of one point, as a snake's body files its parts
        static std::deque<Engine::Vec2> points;  // stable addresses for the run's loose parts
        points.push_back({at.x, at.y});
        Engine::GameObject* part = Engine::Scene::Current().CreateObject("Body");
        part->tag = tag;
        part->layer = kSnakeLayer;
        auto* chain = part->AddComponent<Engine::ChainCollider>();
        chain->radius = kBodyColliderRadius;
        chain->owner = owner.gameObject().Ref();
        chain->points = &points.back();
        chain->count = 1;
        chain->Resized();
        return part;
    }

    static BotSensorController* Sensor(const BotController& bot, int sensorID) {
        for (Engine::Transform* ch : bot.transform().children())
            if (auto* s = ch->gameObject().GetComponent<BotSensorController>())
                if (s->sensorID == sensorID) return s;
        return nullptr;
    }

    // Brings the physics grid to the objects' current positions, as a step would.
    static void SyncPhysics() { Engine::PhysicsWorld::Instance().SyncTransforms(); }

    // The arena's probes stop checking and report the given answer from now on.
    void FreezeProbes(bool isFree) {
        for (const Engine::ObjectRef& ref : spawner_->availableSpawnLocations) {
            auto* probe = ref.Get()->GetComponent<CollisionChecker>();
            probe->CancelInvoke();
            probe->isFree = isFree;
        }
    }

    std::vector<std::string> LiveBotNames() const {
        std::vector<std::string> names;
        for (const Engine::ObjectRef& ref : spawner_->availableBotsInGame)
            if (const Engine::GameObject* go = ref.Get()) names.push_back(go->name);
        return names;
    }

    BotSpawner* spawner_ = nullptr;
};

}  // namespace Coilrush::Testing
