#pragma once
// Sphere colliders in a headless scene, with one physics step per frame so each frame is one
// step of contacts.
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/core/HookRecorder.h"

namespace Engine::Testing {

constexpr int kMainLayer = 8;  // where Ball puts colliders unless told otherwise
constexpr int kOtherLayer = 9;

class PhysicsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::fixedDeltaTime = kFrame;
    }

    // A collider on its own object; with a handler, a HookRecorder that reports its enters.
    static Collider* Ball(const std::string& name, Vec3 position, float radius,
                          bool handler = false, int layer = kMainLayer) {
        GameObject* o = Scene::Current().CreateObject(name);
        o->layer = layer;
        o->transform.SetPosition(position);
        Scene::Current().BeginBuild();  // both components exist before either wakes
        auto* c = o->AddComponent<Collider>();
        c->radius = radius;
        if (handler) o->AddComponent<HookRecorder>();
        Scene::Current().EndBuild();
        return c;
    }
    static HookRecorder& Handler(Collider* c) { return *c->GetComponent<HookRecorder>(); }

    static std::vector<std::string> Enters() {
        std::vector<std::string> out;
        for (const std::string& e : Events())
            if (e.find(".Enter(") != std::string::npos) out.push_back(e);
        return out;
    }
    // Runs one frame (one physics step) and returns the enters it reported.
    static std::vector<std::string> StepEnters() {
        Events().clear();
        FrameLoop::RunFrame(kFrame);
        return Enters();
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name);
        return out;
    }
    static PhysicsWorld& World() { return PhysicsWorld::Instance(); }
};

}  // namespace Engine::Testing
