#pragma once
// Scenes by name and build position. A load clears every object that is not persistent, runs
// the scene's builder and tells the listeners. Loads asked for during a frame happen at its end.
//
// A background load builds the new scene while the current one keeps running: one build step
// at the end of each frame, into a staging scene that no frame walks and no search of the live
// scene sees. Nothing built wakes (Awake, OnEnable) before activation, so the old scene runs
// exactly as before. The load reports progress up to 0.9 while activation is held back; once
// allowed, the switch happens at the end of that frame and the new scene's first frame follows.
//
//   AsyncOperation op = SceneManager::LoadSceneAsync("Menu");
//   op.SetAllowSceneActivation(false);
//   ... each frame: bar = op.Progress() / 0.9f; when ready: op.SetAllowSceneActivation(true);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A handle to a background load; a default-made one is done and reports nothing.
class AsyncOperation {
  public:
    AsyncOperation() = default;

    // 0 when asked for; 0.9 x (steps built / steps) while building or held; 1 once active.
    float Progress() const;
    // The new scene is the live one.
    bool IsDone() const;
    bool AllowsSceneActivation() const;
    // Activation is allowed by default; hold it back in the frame the load is asked for.
    void SetAllowSceneActivation(bool allow);
    // The scene it loads (empty for a default-made handle).
    const std::string& SceneName() const;

    struct State;

  private:
    friend class SceneManager;
    explicit AsyncOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

class SceneManager {
  public:
    using Builder = std::function<void()>;
    using LoadedListener = std::function<void(const std::string& sceneName)>;

    // Registers a scene; its build position is the order of registration.
    static void Register(std::string name, Builder builder);
    // A scene built in steps: a background load runs one step a frame; others run them all.
    // Steps only create and wire objects (nothing wakes until the scene is live).
    static void Register(std::string name, std::vector<Builder> steps);
    static bool Exists(std::string_view name);
    static int BuildIndexOf(std::string_view name);    // -1 when unknown
    static const std::string& NameAt(int buildIndex);  // empty when out of range

    // Asks for a load at the end of this frame. Unknown names are logged and ignored. It takes
    // the place of a background load still under way.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    // Loads at once (start-up and tests).
    static bool LoadSceneNow(std::string_view name);
    // Starts building the scene in the background (first step at the end of this frame). An
    // unknown name is logged and gives a handle that never finishes. A second background load
    // takes the place of one still under way.
    static AsyncOperation LoadSceneAsync(std::string_view name);
    // End of frame: a pending load, or the next step or the activation of a background one.
    static void ProcessPendingLoad();
    static bool HasPendingLoad();
    static bool IsLoadingInBackground();

    static const std::string& ActiveSceneName();
    static int ActiveSceneBuildIndex();

    // Scene-loaded notification; returns an id for RemoveSceneLoaded.
    static int AddSceneLoaded(LoadedListener listener);
    static void RemoveSceneLoaded(int id);

    // Forgets scenes and listeners and drops a background load (tests).
    static void Reset();
};

}  // namespace Engine
