// The arena's bots: the nickname source and its label template, the spawner with its probe grid,
// and the bot templates it picks from.
#include <string>
#include <vector>

#include "game/bots/BotController.h"
#include "game/bots/BotSensorController.h"
#include "game/bots/BotSpawner.h"
#include "game/bots/CollisionChecker.h"
#include "game/presentation/NicknameController.h"
#include "game/presentation/NicknameGenerator.h"
#include "game/presentation/WorldText.h"
#include "game/progression/PlaySettings.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/SkinArt.h"
#include "game/scenes/SnakeTemplates.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace Coilrush {
namespace {

// How the bot templates differ: ray length and an optional side feeler that only records.
struct BotKind {
    float sensorDepth;      // world units
    bool sideFeeler;        // a recording sensor (ID 1) looking ahead and to the left
    float sideFeelerAngle;  // degrees from the heading
};
constexpr BotKind kBotKinds[] = {
    {6.5f, false, 0.0f},
    {6.0f, true, 30.0f},
    {7.0f, false, 0.0f},
};

constexpr float kNameLabelSize = 16.0f;  // pixels on a 720-pixel screen side
constexpr float kMarkerDepth = 0.06f;    // behind every snake, in front of the floor
constexpr float kMarkerScale = 0.45f;    // of the glow picture
constexpr float kMarkerAlpha = 0.10f;    // barely there: a hint of where a bot is going

Engine::Template NameLabelTemplate() {
    return [] {
        Engine::GameObject* label = Engine::Scene::Current().CreateObject("Nickname");
        auto* text = label->AddComponent<WorldText>();
        text->pixelSize = kNameLabelSize;
        auto* controller = label->AddComponent<NicknameController>();
        controller->nameUI = text;
        return label;
    };
}

Engine::Template SpawnProbeTemplate() {
    return [] {
        Engine::GameObject* probe = Engine::Scene::Current().CreateObject("SpawnLocation");
        probe->AddComponent<CollisionChecker>();
        return probe;
    };
}

Engine::Template TargetMarkerTemplate() {
    return [sprite = SkinArt::BoostGlowSprite()] {
        Engine::Scene& scene = Engine::Scene::Current();
        Engine::GameObject* marker = scene.CreateObject("BotTarget");
        Engine::GameObject* dot = scene.CreateObject("Dot");
        dot->transform.SetParent(&marker->transform, false);
        dot->transform.localPosition.z = kMarkerDepth;
        dot->transform.localScale = {kMarkerScale, kMarkerScale, 1.0f};
        auto* shape = dot->AddComponent<Engine::SpriteRenderer>();
        shape->sprite = sprite;
        shape->color = {1.0f, 1.0f, 1.0f, kMarkerAlpha};
        shape->additive = true;
        return marker;
    };
}

void AddSensor(Engine::GameObject& bot, const char* name, float depth, int id, float angle) {
    Engine::GameObject* sensorObject = Engine::Scene::Current().CreateObject(name);
    sensorObject->transform.SetParent(&bot.transform, false);
    sensorObject->transform.localRotationZ = angle;
    auto* sensor = sensorObject->AddComponent<BotSensorController>();
    sensor->collisionDepth = depth;
    sensor->sensorID = id;
}

Engine::Template BotTemplate(const BotKind& kind, Engine::Template marker, bool smart) {
    SnakeSpec spec;
    spec.name = "Bot";
    spec.headTag = "BotHead";
    spec.bodyTag = "BotBody";
    return SnakeTemplate(spec, [kind, marker = std::move(marker), smart](Engine::GameObject& root) {
        auto* bot = root.AddComponent<BotController>();
        bot->botTargetPrefab = marker;
        bot->smart = smart;
        // The steering feeler sits at the head and looks along the heading.
        AddSensor(root, "Sensor", kind.sensorDepth, 0, 0.0f);
        if (kind.sideFeeler)
            AddSensor(root, "SideSensor", kind.sensorDepth, 1, kind.sideFeelerAngle);
        AddBoostTrail(root);
        return static_cast<Snake*>(bot);
    });
}

}  // namespace

void BuildBotContent() {
    Engine::Scene& scene = Engine::Scene::Current();

    Engine::GameObject* names = scene.CreateObject("NicknameGenerator");
    auto* generator = names->AddComponent<NicknameGenerator>();
    generator->stickyNamePrefab = NameLabelTemplate();
    generator->nicknameParent = scene.CreateObject("Nicknames")->Ref();

    Engine::GameObject* spawnerObject = scene.CreateObject("BotSpawner");
    auto* spawner = spawnerObject->AddComponent<BotSpawner>();
    spawner->collisionChecker = SpawnProbeTemplate();
    spawner->spawnLocationsParent = scene.CreateObject("SpawnLocations")->Ref();
    const Engine::Template marker = TargetMarkerTemplate();
    const bool smart = PlaySettings::Get(PlaySettings::kBotSkill) == PlaySettings::kSmart;
    for (const BotKind& kind : kBotKinds)
        spawner->availableBotsPrefab.push_back(BotTemplate(kind, marker, smart));
}

}  // namespace Coilrush
