#include "platform/core/SceneManager.h"

#include <utility>

#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace Engine {
namespace {
struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};
struct State {
    std::vector<SceneEntry> scenes;
    std::vector<std::pair<int, SceneManager::LoadedListener>> listeners;
    int nextListenerId = 1;
    int pending = -1;
};
State& S() {
    static State s;
    return s;
}
const std::string kEmpty;

void DoLoad(int index) {
    State& s = S();
    Scene& scene = Scene::Current();
    scene.Clear(false);
    Time::sceneLoadTime = Time::time;
    scene.name = s.scenes[index].name;
    scene.buildIndex = index;
    // Build inside one template scope so every object is woken after the whole scene exists.
    scene.BeginBuild();
    s.scenes[index].builder();
    scene.EndBuild();
    auto listeners = s.listeners;  // a listener may subscribe another
    for (auto& [id, fn] : listeners) fn(scene.name);
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    for (auto& e : S().scenes)
        if (e.name == name) {
            e.builder = std::move(builder);
            return;
        }
    S().scenes.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::Exists(std::string_view name) {
    return BuildIndexOf(name) >= 0;
}

int SceneManager::BuildIndexOf(std::string_view name) {
    auto& sc = S().scenes;
    for (std::size_t i = 0; i < sc.size(); ++i)
        if (sc[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::NameAt(int buildIndex) {
    auto& sc = S().scenes;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(sc.size())) return kEmpty;
    return sc[buildIndex].name;
}

bool SceneManager::LoadScene(std::string_view name) {
    int i = BuildIndexOf(name);
    if (i < 0) {
        Log::Error("scene: no scene named \"" + std::string(name) + "\"");
        return false;
    }
    S().pending = i;
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (NameAt(buildIndex).empty()) {
        Log::Error("scene: no scene at build position " + std::to_string(buildIndex));
        return false;
    }
    S().pending = buildIndex;
    return true;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    int i = BuildIndexOf(name);
    if (i < 0) {
        Log::Error("scene: no scene named \"" + std::string(name) + "\"");
        return false;
    }
    S().pending = -1;
    DoLoad(i);
    return true;
}

bool SceneManager::HasPendingLoad() {
    return S().pending >= 0;
}

void SceneManager::ProcessPendingLoad() {
    int i = S().pending;
    if (i < 0) return;
    S().pending = -1;
    DoLoad(i);
}

const std::string& SceneManager::ActiveSceneName() {
    return Scene::Current().name;
}
int SceneManager::ActiveSceneBuildIndex() {
    return Scene::Current().buildIndex;
}

int SceneManager::AddSceneLoaded(LoadedListener listener) {
    int id = S().nextListenerId++;
    S().listeners.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) {
    std::erase_if(S().listeners, [id](auto& p) { return p.first == id; });
}

void SceneManager::Reset() {
    S() = State{};
}

}  // namespace Engine
