// The boot scene "Init": first the objects that live for the whole run (music, experience,
// platform diagnostics), then the profile's set-up, then the way on: the scene that was opened
// before the boot, or the loading screen. It plays no effect, so it makes no effect player:
// the first drawn frame comes sooner.
#include "game/scenes/InitScene.h"

#include <string>

#include "game/scenes/GameSceneParts.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/SceneAudio.h"
#include "game/scenes/SceneProgression.h"
#include "game/shell/ControlsPanel.h"
#include "game/shell/InitLoader.h"
#include "game/shell/InitManager.h"
#include "game/shell/MusicPlayer.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace Coilrush {
namespace {

// Goes on in the boot's first frame, once everything made here has woken.
class BootRouter : public Engine::Component {
  public:
    void Start() override {
        Engine::SceneManager::LoadScene(InitLoader::TakeReturnScene(kLoadingScene));
    }
};

void BuildInitScene() {
    Engine::Scene& scene = Engine::Scene::Current();
    EnsureMusicPlayer(false);
    // After a progress reset the boot runs again while the music player lives on: it takes
    // the wiped profile as a player made now would.
    if (MusicPlayer* music = MusicPlayer::instance.Get()) music->ApplySavedProfile();
    ControlsPanel::ApplySavedTextSize();
    EnsureXpManager();
    BuildPlatformDetector();
    scene.CreateObject("InitManager")->AddComponent<InitManager>();
    scene.CreateObject("BootRouter")->AddComponent<BootRouter>();
}

}  // namespace

void RegisterInitScene() {
    Engine::SceneManager::Register(InitLoader::kBootScene, BuildInitScene);
}

}  // namespace Coilrush
