#include "game/shell/AudioLibrary.h"

#include <memory>
#include <string>

#include "game/art/Music.h"
#include "game/art/Sounds.h"
#include "platform/log/Log.h"

namespace Coilrush::AudioLibrary {
namespace {
Engine::AudioClipPtr Share(Engine::AudioClip clip) {
    return std::make_shared<const Engine::AudioClip>(std::move(clip));
}
}  // namespace

const std::vector<Engine::AudioClipPtr>& Sfx() {
    static const std::vector<Engine::AudioClipPtr> clips = [] {
        std::vector<Engine::AudioClipPtr> all;
        all.reserve(Art::kSfxCount);
        for (int id = 0; id < Art::kSfxCount; ++id) all.push_back(Share(Art::MakeSfx(id)));
        return all;
    }();
    return clips;
}

Engine::AudioClipPtr Music(std::string_view name) {
    // Each track takes a moment to synthesise; only the one asked for is made.
    if (name == "main") {
        static const Engine::AudioClipPtr menu = Share(Art::MakeMusic("main"));
        return menu;
    }
    if (name == "loop") {
        static const Engine::AudioClipPtr match = Share(Art::MakeMusic("loop"));
        return match;
    }
    Engine::Log::Warning("audio: no music track \"" + std::string(name) + "\"");
    return nullptr;
}

}  // namespace Coilrush::AudioLibrary
