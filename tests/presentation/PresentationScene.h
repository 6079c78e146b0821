#pragma once
// A fresh headless engine for the camera and effect components, with helpers to build a camera
// rig the way the arena does (follow object above, shaking camera below) and a player stand-in.
#include <gtest/gtest.h>

#include "game/match/GameController.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/CameraShaker.h"
#include "game/presentation/FBParticleManager.h"
#include "game/snakes/Snake.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush::Testing {

class PresentationScene : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        Engine::Random::Seed(7);
    }

    // The camera rig, woken as a scene wakes it; returns the controller.
    CameraController* BuildRig(float viewSize) {
        Engine::Scene& scene = Engine::Scene::Current();
        scene.BeginBuild();
        Engine::GameObject* rig = scene.CreateObject("CameraRig");
        camObject = scene.CreateObject("Main Camera");
        camObject->transform.SetParent(&rig->transform, false);
        camObject->transform.localPosition = {0.0f, 0.0f, -10.0f};
        camera = camObject->AddComponent<Engine::Camera>();
        camera->orthographicSize = viewSize;
        shaker = camObject->AddComponent<CameraShaker>();
        controller = rig->AddComponent<CameraController>();
        scene.EndBuild();
        return controller;
    }

    // An object tagged as the player's snake, registered as the main player, with a plain Snake.
    Snake* AddPlayer(Engine::Vec3 position, int totalBodyParts) {
        Engine::GameObject* go = Engine::Scene::Current().CreateObject("Player");
        go->tag = "PlayerHead";
        go->transform.localPosition = position;
        Snake* s = go->AddComponent<Snake>();
        s->totalBodyParts = totalBodyParts;
        GameController::SetMainPlayer(go);
        return s;
    }

    Engine::GameObject* camObject = nullptr;
    Engine::Camera* camera = nullptr;
    CameraShaker* shaker = nullptr;
    CameraController* controller = nullptr;
};

}  // namespace Coilrush::Testing
