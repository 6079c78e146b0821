#pragma once
// Scenes by name and build position. A load clears every object that is not persistent, runs
// the scene's builder and tells the listeners. Loads asked for during a frame happen at its end.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneManager {
  public:
    using Builder = std::function<void()>;
    using LoadedListener = std::function<void(const std::string& sceneName)>;

    // Registers a scene; its build position is the order of registration.
    static void Register(std::string name, Builder builder);
    static bool Exists(std::string_view name);
    static int BuildIndexOf(std::string_view name);    // -1 when unknown
    static const std::string& NameAt(int buildIndex);  // empty when out of range

    // Asks for a load at the end of this frame. Unknown names are logged and ignored.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    // Loads at once (start-up and tests).
    static bool LoadSceneNow(std::string_view name);
    static void ProcessPendingLoad();
    static bool HasPendingLoad();

    static const std::string& ActiveSceneName();
    static int ActiveSceneBuildIndex();

    // Scene-loaded notification; returns an id for RemoveSceneLoaded.
    static int AddSceneLoaded(LoadedListener listener);
    static void RemoveSceneLoaded(int id);

    // Forgets scenes and listeners (tests).
    static void Reset();
};

}  // namespace Engine
