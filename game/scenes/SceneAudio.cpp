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
    player->main = AudioLibrary::Music(matchOnly ? "loop" : "main");
    player->loop = AudioLibrary::Music("loop");
}

void BuildSfxPlayer() {
    Engine::GameObject* sounds = Engine::Scene::Current().CreateObject("SfxPlayer");
    sounds->AddComponent<SfxPlayer>()->availableSfx = AudioLibrary::Sfx();
}

}  // namespace Coilrush
