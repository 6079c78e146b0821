#pragma once
// What the engine tests share: a fresh engine per test, a list of everything the test components
// saw, and components that write their hooks into that list and run optional test code.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "tests/support/HeadlessFrame.h"

namespace Engine::Testing {

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}
inline void Record(std::string event) {
    Events().push_back(std::move(event));
}

// The events that start with prefix, in order (to look at one object or one kind of hook).
inline std::vector<std::string> EventsWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& e : Events())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

class EngineTest : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        Events().clear();
    }
    void TearDown() override {
        HeadlessFrame::TearDown();
        Events().clear();
    }

    static Scene& TheScene() { return Scene::Current(); }
    static int Frame() { return static_cast<int>(Time::frameCount); }
    static bool Logged(LogLevel level, const std::string& part) {
        for (const LogLine& l : Log::Lines())
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }
};

// Records "<object>.<Hook>" for every hook and runs the matching test code, if any.
class HookRecorder : public Component {
  public:
    using Action = std::function<void(HookRecorder&)>;
    Action onAwake, onEnable, onStart, onFixedUpdate, onUpdate, onLateUpdate, onDisable, onDestroy;
    std::function<void(HookRecorder&, Collider&)> onTrigger;

    void Awake() override { Hook("Awake", onAwake); }
    void OnEnable() override { Hook("OnEnable", onEnable); }
    void Start() override { Hook("Start", onStart); }
    void FixedUpdate() override { Hook("FixedUpdate", onFixedUpdate); }
    void Update() override { Hook("Update", onUpdate); }
    void LateUpdate() override { Hook("LateUpdate", onLateUpdate); }
    void OnTriggerEnter(Collider& other) override {
        Record(Name() + ".Enter(" + other.gameObject().name + ")");
        if (onTrigger) onTrigger(*this, other);
    }
    void OnDisable() override { Hook("OnDisable", onDisable); }
    void OnDestroy() override { Hook("OnDestroy", onDestroy); }

    std::string Name() const { return gameObject().name; }

  private:
    void Hook(const char* hook, Action& action) {
        Record(Name() + "." + hook);
        if (action) action(*this);
    }
};

// Records only the lifecycle hooks that every object has; it takes part in no per-frame list.
class LifecycleRecorder : public Component {
  public:
    void Awake() override { Record(gameObject().name + ".Awake"); }
    void OnEnable() override { Record(gameObject().name + ".OnEnable"); }
    void Start() override { Record(gameObject().name + ".Start"); }
    void OnDisable() override { Record(gameObject().name + ".OnDisable"); }
    void OnDestroy() override { Record(gameObject().name + ".OnDestroy"); }
};

// Creates a named object with a HookRecorder (outside any template: it wakes at once).
inline HookRecorder* MakeRecorder(const std::string& name, Vec3 position = {}) {
    GameObject* o = Scene::Current().CreateObject(name);
    o->transform.SetPosition(position);
    return o->AddComponent<HookRecorder>();
}

}  // namespace Engine::Testing
