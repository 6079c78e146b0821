#pragma once
// The player's arena with the real booster content: the follow camera, a HUD canvas on the
// default 1280x720 screen, and everything BuildBoosterContent makes (controller, buttons,
// pickups, minimap, the magnet handler on the player's circle). Clicks go through the pointer
// and real frames; sounds come from SfxPlayer's request log.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/BoostersController.h"
#include "game/boosters/IngameBoosterController.h"
#include "game/match/CrownController.h"
#include "game/presentation/CameraController.h"
#include "game/progression/PrefKeys.h"
#include "game/scenes/GameSceneParts.h"
#include "game/shell/SfxPlayer.h"
#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {

class BoosterScene : public PlayerScene {
  protected:
    // The follow camera, the HUD canvas, a crown that nobody wears yet and the booster content
    // for the player's snake, woken together as the arena scene wakes them. Pass the stock of
    // each booster (saved before the buttons read it).
    void BuildBoosters(PlayerController& player, std::array<int, 4> stock = {3, 3, 3, 3}) {
        for (int id = 0; id < 4; ++id)
            PreferenceStore::Instance().SetInt(PrefKeys::BoosterStockKey(id),
                                               stock[static_cast<std::size_t>(id)]);
        Engine::Scene& scene = Engine::Scene::Current();
        scene.BeginBuild();
        Engine::GameObject* rig = scene.CreateObject("CameraRig");
        Engine::GameObject* cam = scene.CreateObject("Follow Camera");
        cam->transform.SetParent(&rig->transform, false);
        cam->AddComponent<Engine::Camera>()->orthographicSize = 11.0f;
        rig->AddComponent<CameraController>();
        Engine::GameObject* hud = scene.CreateObject("HUDCanvas");
        hud->AddComponent<Engine::UICanvas>();
        Engine::GameObject* crownObject = scene.CreateObject("Crown");
        crownObject->transform.localPosition = kCrownParking;
        crown = crownObject->AddComponent<CrownController>();
        BuildBoosterContent(*hud, *crown, player);
        scene.EndBuild();
        boosters = BoostersController::instance.Get();
        ASSERT_NE(boosters, nullptr);
    }

    // A still player of 5 parts at the origin and the arena's booster content.
    PlayerController* BuildPlayerAndBoosters() {
        GameController::state.initialBodyParts = 5;
        PlayerController* p = SpawnPlayer();
        BuildBoosters(*p);
        GrowTo(*p, 5);
        return p;
    }

    BoosterButtonController& Button(int id) const {
        BoosterButtonController* b = boosters->ButtonFor(id);
        EXPECT_NE(b, nullptr) << "no button " << id;
        return *b;
    }

    // A press and release of the primary button over the booster's button, as a player does.
    void Click(int id) {
        Engine::UIRect* rect = Button(id).GetComponent<Engine::UIRect>();
        const Engine::Rect r = rect->ScreenRect();
        Engine::Input::SetMousePosition({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        Engine::Input::SetMouseButton(0, true);
        RunFrames(1);
        Engine::Input::SetMouseButton(0, false);
        RunFrames(1);
    }

    // Runs whole frames of 1/60 s of real time until `seconds` of it have passed.
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    static bool Running(int id) {
        using B = BoostersController;
        switch (id) {
            case 0:
                return B::isUnzoomBoosterEnabled;
            case 1:
                return B::isMagnetBoosterEnabled;
            case 2:
                return B::isScoreMultiplierBoosterEnabled;
            default:
                return B::isExtraSpeedBoosterEnabled;
        }
    }
    static float Remaining(int id) {
        using B = BoostersController;
        switch (id) {
            case 0:
                return B::unzoomBoosterRemainingTime;
            case 1:
                return B::magnetBoosterRemainingTime;
            case 2:
                return B::scoreMultiplierBoosterRemainingTime;
            default:
                return B::extraSpeedBoosterRemainingTime;
        }
    }
    static int Stock(int id) {
        return PreferenceStore::Instance().GetInt(PrefKeys::BoosterStockKey(id), -1);
    }

    float Fill(int id) const { return Button(id).boosterFillUI->fillAmount; }
    float IconAlpha(int id) const { return Button(id).boosterIconCanvasGroup->alpha; }
    const std::string& AmountText(int id) const { return Button(id).amountUI->text; }
    bool Interactable(int id) const { return Button(id).buttonReference->IsInteractable(); }

    // The arena's pickups, in creation order.
    static std::vector<IngameBoosterController*> Pickups() {
        std::vector<IngameBoosterController*> out;
        for (Engine::GameObject* o : Engine::Scene::Current().Objects())
            if (auto* p = o->GetComponent<IngameBoosterController>()) out.push_back(p);
        return out;
    }

    // Puts an available pickup of the booster on the player's head and lets the physics
    // report the touch; returns the pickup (null when none of that booster is available).
    static IngameBoosterController* CollectPickup(int boosterID) {
        Engine::GameObject* player = GameController::GetMainPlayer();
        if (!player) return nullptr;
        for (IngameBoosterController* p : Pickups()) {
            if (p->ID() != boosterID || !p->IsAvailable()) continue;
            p->transform().SetPosition(player->transform.position());
            RunFrames(2);
            return p;
        }
        return nullptr;
    }

    BoostersController* boosters = nullptr;
    CrownController* crown = nullptr;
};

}  // namespace Coilrush::Testing
