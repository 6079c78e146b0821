/*
 * Keeps a table of named scenes and switches the live scene between them, either in one go or
 * through a background build. Requests only record what is wanted: a pending index, or a
 * background slot with a staging scene. ProcessPendingLoad, called at the end of a frame, acts on
 * them, and a pending index goes before the background slot. Both routes end alike: clear the live
 * scene, set its name and index, wake the new objects, then tell the listeners. Handles share a
 * small state block with the loader and read their progress from it.
 */
#include "platform/core/SceneManager.h"

#include <utility>

#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace Engine {

// Held by shared_ptr from both the handles and the background slot, so a handle stays readable
// after its load ends or is dropped. A dropped load keeps done false and its last step count.
struct AsyncOperation::State {
    std::string sceneName;
    int index = -1;
    std::size_t stepsDone = 0;
    std::size_t stepCount = 0;
    bool allowActivation = true;
    bool done = false;
};

namespace {
// The share of a background load's progress that building takes; the rest is the switch, which
// waits for permission.
constexpr float kBuiltProgress = 0.9f;

struct SceneEntry {
    std::string name;
    std::vector<SceneManager::Builder> steps;
};
// Both pointers are set together when a load starts and emptied together; a null op means no
// background load.
struct BackgroundLoad {
    std::shared_ptr<AsyncOperation::State> op;
    std::unique_ptr<Scene> staging;
};
struct State {
    std::vector<SceneEntry> scenes;
    std::vector<std::pair<int, SceneManager::LoadedListener>> listeners;
    int nextListenerId = 1;
    int pending = -1;
    BackgroundLoad background;
};
State& S() {
    static State s;
    return s;
}
const std::string kEmpty;

void Announce(const std::string& name) {
    auto listeners = S().listeners;  // a listener may subscribe another
    // The walk uses the copy, so a listener removed by an earlier one in this pass is still
    // called.
    for (auto& [id, fn] : listeners) fn(name);
}

// The staged objects go as if they had never been built; their components never woke.
void DropBackground() {
    BackgroundLoad& b = S().background;
    if (b.staging) {
        // Points Current() at the staging scene, so whatever the clearing runs acts there and not
        // on the live scene.
        Scene::SetBuildTarget(b.staging.get());
        b.staging->Clear(true);
        Scene::SetBuildTarget(nullptr);
    }
    b = BackgroundLoad{};
}

void DoLoad(int index) {
    State& s = S();
    if (s.background.op) {
        Log::Info("scene: \"" + s.scenes[index].name + "\" is loaded in place of \"" +
                  s.background.op->sceneName + "\", which was loading in the background");
        DropBackground();
    }
    Scene& scene = Scene::Live();
    scene.Clear(false);
    Time::sceneLoadTime = Time::time;
    Time::restFrameRate = -1;  // a match never rests; the scene that may says so itself
    scene.name = s.scenes[index].name;
    scene.buildIndex = index;
    // Build inside one template scope so every object is woken after the whole scene exists.
    scene.BeginBuild();
    const auto steps = s.scenes[index].steps;  // a step may register scenes
    for (const auto& step : steps)
        if (step) step();
    scene.EndBuild();
    Announce(scene.name);
}

void BuildNextStep() {
    BackgroundLoad& b = S().background;
    AsyncOperation::State& op = *b.op;
    // A finished build held back from activation comes here every frame and must not run a step
    // again.
    if (op.stepsDone >= op.stepCount) return;
    const auto step = S().scenes[op.index].steps[op.stepsDone];
    Scene::SetBuildTarget(b.staging.get());
    if (step) step();
    Scene::SetBuildTarget(nullptr);
    ++op.stepsDone;
}

void Activate() {
    // The slot is emptied before anything wakes, so an object or listener may start another
    // background load during the switch without this one overwriting it.
    BackgroundLoad b = std::move(S().background);
    S().background = BackgroundLoad{};
    Scene& scene = Scene::Live();
    scene.Clear(false);
    Time::sceneLoadTime = Time::time;
    Time::restFrameRate = -1;  // a match never rests; the scene that may says so itself
    scene.name = b.staging->name;
    scene.buildIndex = b.staging->buildIndex;
    // Name and index are set by now because objects wake inside Adopt. The handle turns done only
    // afterwards: waking objects still see it unfinished, listeners see it finished.
    scene.Adopt(*b.staging);
    b.op->done = true;
    Announce(scene.name);
}
}  // namespace

float AsyncOperation::Progress() const {
    if (!state_) return 0.0f;
    if (state_->done) return 1.0f;
    if (state_->stepCount == 0) return 0.0f;
    // With 2 of 3 steps built this gives 0.9 * 2 / 3 = 0.6, and with all 3 it stays at 0.9 until
    // activation.
    return kBuiltProgress * static_cast<float>(state_->stepsDone) /
           static_cast<float>(state_->stepCount);
}
bool AsyncOperation::IsDone() const {
    return !state_ || state_->done;
}
bool AsyncOperation::AllowsSceneActivation() const {
    return !state_ || state_->allowActivation;
}
void AsyncOperation::SetAllowSceneActivation(bool allow) {
    if (state_) state_->allowActivation = allow;
}
const std::string& AsyncOperation::SceneName() const {
    return state_ ? state_->sceneName : kEmpty;
}

void SceneManager::Register(std::string name, Builder builder) {
    std::vector<Builder> steps;
    steps.push_back(std::move(builder));
    Register(std::move(name), std::move(steps));
}

void SceneManager::Register(std::string name, std::vector<Builder> steps) {
    for (auto& e : S().scenes)
        if (e.name == name) {
            // Replacing the steps in place keeps the scene's build position.
            e.steps = std::move(steps);
            return;
        }
    S().scenes.push_back({std::move(name), std::move(steps)});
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

// The reference points into the scene table, so copy the name if it must outlive a later Register
// or Reset.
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
    // A later request in the same frame overwrites this one, so the last wins.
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
    // Cleared before loading, so an older request cannot replace this scene at the end of the
    // frame, while one made during the load is kept.
    S().pending = -1;
    DoLoad(i);
    return true;
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation::State>();
    op->sceneName = std::string(name);
    const int i = BuildIndexOf(name);
    // Leaves before the drop below, so an unknown name does not disturb a load under way.
    if (i < 0) {
        Log::Error("scene: no scene named \"" + std::string(name) + "\" to load in the background");
        return AsyncOperation(std::move(op));
    }
    State& s = S();
    if (s.background.op) {
        Log::Info("scene: \"" + op->sceneName +
                  "\" starts loading in the background in place of \"" +
                  s.background.op->sceneName + "\"");
        DropBackground();
    }
    op->index = i;
    op->stepCount = s.scenes[i].steps.size();
    s.background.op = op;
    s.background.staging = std::make_unique<Scene>();
    Scene& staging = *s.background.staging;
    staging.name = s.scenes[i].name;
    staging.buildIndex = i;
    staging.SeePersistentOf(&Scene::Live());
    staging.BeginBuild();  // held open across the steps: nothing wakes before activation
    return AsyncOperation(std::move(op));
}

bool SceneManager::HasPendingLoad() {
    return S().pending >= 0;
}

bool SceneManager::IsLoadingInBackground() {
    return S().background.op != nullptr;
}

void SceneManager::ProcessPendingLoad() {
    State& s = S();
    if (const int i = s.pending; i >= 0) {
        // Cleared first, so a load requested by a step or listener waits for the next call.
        s.pending = -1;
        DoLoad(i);
        return;
    }
    if (!s.background.op) return;
    BuildNextStep();
    const AsyncOperation::State& op = *s.background.op;
    // The last step and the switch can share a call: three steps with activation allowed go live
    // on the third.
    if (op.stepsDone >= op.stepCount && op.allowActivation) Activate();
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
    // Must come before the state is replaced, since it needs the staging scene to clear it
    // properly.
    DropBackground();
    S() = State{};
}

}  // namespace Engine
