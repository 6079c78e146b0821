#include "game/scenes/SceneAudio.h"

#include "game/shell/AudioLibrary.h"
#include "game/shell/MusicPlayer.h"
#include "game/shell/SfxPlayer.h"
#include "platform/core/Scene.h"

namespace Coilrush {

void EnsureMusicPlayer(bool matchOnly) {
    if (MusicPlayer::instance) return;
    Engine::GameObject* music = Engine::Scene::Current().CreateObject("MusicPlayer");
    auto* player = music->AddComponent<MusicPlayer>();
    player->mainName = matchOnly ? "loop" : "main";
    // In a window the tracks are still being made as the first frames are drawn: the player
    // takes them as they are done.
    if (AudioLibrary::MusicInBackground()) return;
    player->main = AudioLibrary::Music(player->mainName);
    player->loop = AudioLibrary::Music("loop");
}

void BuildSfxPlayer() {
    Engine::GameObject* sounds = Engine::Scene::Current().CreateObject("SfxPlayer");
    sounds->AddComponent<SfxPlayer>()->availableSfx = AudioLibrary::Sfx();
}

}  // namespace Coilrush
