#pragma once
// A headless arena around the player's snake: the skin catalogue, a camera, an effect factory
// whose effects say their ID, a sound player with one short clip per sound ID, and a food
// spawner with the real food template. Sounds are read from SfxPlayer's request log, effects
// from the objects the factory made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/art/EffectArt.h"
#include "game/art/Sounds.h"
#include "game/boosters/BoostersController.h"
#include "game/common/DevMode.h"
#include "game/food/FoodController.h"
#include "game/food/FoodSpawner.h"
#include "game/presentation/CameraShaker.h"
#include "game/presentation/FBParticleManager.h"
#include "game/scenes/FoodTemplates.h"
#include "game/shell/MusicPlayer.h"
#include "game/shell/SfxPlayer.h"
#include "game/snakes/PlayerController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/Camera.h"
#include "tests/snakes/SnakeTestScene.h"

namespace Coilrush::Testing {

using SoundLog = std::vector<std::pair<int, float>>;

struct Effect {
    int id;
    Engine::Vec2 at;
    bool operator==(const Effect&) const = default;
};

inline void PrintTo(const Effect& e, std::ostream* os) {
    *os << "{" << e.id << " at " << e.at.x << "," << e.at.y << "}";
}

class PlayerScene : public HeadlessFrame {
  protected:
    static constexpr int kSfxClips = SfxID::kCount;

    void SetUp() override {
        HeadlessFrame::SetUp();
        AddSkinCatalogue(4);
        AddCamera();
        AddEffectFactory();
        AddSoundPlayer();
    }

    static void AddCamera() {
        Engine::GameObject* cam = Engine::Scene::Current().CreateObject("Main Camera");
        cam->transform.localPosition = {0.0f, 0.0f, -10.0f};
        cam->AddComponent<Engine::Camera>()->orthographicSize = 10.0f;
    }

    // Effect N is an object named "Particle" with one child named "fx-N".
    static void AddEffectFactory() {
        Engine::GameObject* go = Engine::Scene::Current().CreateObject("Effects");
        auto* factory = go->AddComponent<FBParticleManager>();
        for (int id = 0; id < EffectID::kCount; ++id)
            factory->availableParticles.push_back([id] {
                Engine::GameObject* fx = Engine::Scene::Current().CreateObject("fx");
                Engine::GameObject* label =
                    Engine::Scene::Current().CreateObject("fx-" + std::to_string(id));
                label->transform.SetParent(&fx->transform, false);
                return fx;
            });
    }

    static void AddSoundPlayer() {
        std::vector<Engine::AudioClipPtr> clips;
        for (int id = 0; id < kSfxClips; ++id) {
            auto clip = std::make_shared<Engine::AudioClip>();
            clip->name = "sfx" + std::to_string(id);
            clip->samples.assign(Engine::kAudioSampleRate / 5, 0.1f);
            clips.push_back(std::move(clip));
        }
        Engine::GameObject* go = Engine::Scene::Current().CreateObject("Sfx");
        go->AddComponent<SfxPlayer>()->availableSfx = std::move(clips);
    }

    // The arena's spawner, with the real food template; it places maximumFoods items when
    // its first frame comes.
    static FoodSpawner* AddFoodSpawner() {
        Engine::Scene& scene = Engine::Scene::Current();
        Engine::GameObject* parent = scene.CreateObject("Foods");
        auto* spawner = scene.CreateObject("FoodSpawner")->AddComponent<FoodSpawner>();
        spawner->foodsParent = parent->Ref();
        spawner->availableFoods = {FoodTemplate(FoodSkinsFromArt())};
        return spawner;
    }

    // One item of the template as the template tags it ("Food"), or retagged as ghost food.
    static FoodController* PlaceFood(Engine::Vec3 at, bool ghost = false) {
        Engine::GameObject* item = Engine::Instantiate(FoodTemplate(FoodSkinsFromArt()), at);
        auto* food = item->GetComponent<FoodController>();
        if (ghost) {
            item->tag = "GhostFood";
            food->InitObjectBasedOnType();
        }
        return food;
    }

    // The player's snake from the real template; its body grows from its first frame on.
    static PlayerController* SpawnPlayer(Engine::Vec3 at = {}) {
        SnakeSpec spec;
        spec.name = "Player";
        return Engine::Instantiate(PlayerSnakeTemplate(spec), at)->GetComponent<PlayerController>();
    }

    // A stand-in snake (plain Snake, bot tags unless told) whose parts are laid out along +x
    // from at, one unit apart, and stay there, so a test can touch a chosen part.
    static Snake* SpawnStillBot(const std::string& name, Engine::Vec3 at, int parts,
                                const std::string& bodyTag = "BotBody") {
        SnakeSpec spec;
        spec.name = name;
        spec.bodyTag = bodyTag;
        auto tmpl =
            SnakeTemplate(spec, [](Engine::GameObject& go) { return go.AddComponent<Snake>(); });
        Snake* s = Engine::Instantiate(tmpl, at)->GetComponent<Snake>();
        // no starting growth: the body is exactly the parts laid out here
        const int starting = GameController::state.initialBodyParts;
        GameController::state.initialBodyParts = 0;
        s->CreateSnake(s->gameObject(), false);
        GameController::state.initialBodyParts = starting;
        s->bodyFollows = false;
        for (int i = 0; i < parts; ++i) {
            s->AddBodypartMain();
            s->SetPartPosition(i, at + Engine::Vec3{1.0f + static_cast<float>(i), 0.0f, 0.0f});
        }
        return s;
    }

    // Runs frames until the snake's starting growth is done.
    static void GrowTo(const Snake& s, int parts) {
        for (int i = 0; i < 200 && s.GetBodypartsCount() < parts; ++i) RunFrames(1);
        ASSERT_EQ(s.GetBodypartsCount(), parts);
    }

    // Effects created so far, in order.
    static std::vector<Effect> Effects() {
        std::vector<Effect> out;
        for (const Engine::GameObject* o : Engine::Scene::Current().Objects()) {
            if (o->name != "Particle" || o->transform.children().empty()) continue;
            const std::string& label = o->transform.children()[0]->gameObject().name;
            out.push_back({std::stoi(label.substr(3)), o->transform.position().XY()});
        }
        return out;
    }
    static std::vector<int> EffectIDs() {
        std::vector<int> ids;
        for (const Effect& e : Effects()) ids.push_back(e.id);
        return ids;
    }

    static void StartMatch() {
        GameController::state.isGameStarted = true;
        GameController::state.isGameFinished = false;
    }
};

}  // namespace Coilrush::Testing
