#include "game/shell/AudioLibrary.h"

#include <chrono>
#include <future>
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

// One music track: made on first use, or begun on a worker thread and taken when it is done.
class Track {
  public:
    explicit Track(const char* name) : name_(name) {}

    void Begin() {
#ifndef __EMSCRIPTEN__
        if (clip_ || making_.valid()) return;
        making_ =
            std::async(std::launch::async, [name = name_] { return Share(Art::MakeMusic(name)); });
#endif
    }
    Engine::AudioClipPtr Get() {
        if (!clip_) clip_ = making_.valid() ? making_.get() : Share(Art::MakeMusic(name_));
        return clip_;
    }
    Engine::AudioClipPtr IfReady() {
        if (clip_) return clip_;
#ifndef __EMSCRIPTEN__
        if (!making_.valid() ||
            making_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return nullptr;
#endif
        return Get();
    }

  private:
    const char* name_;
    Engine::AudioClipPtr clip_;
    std::future<Engine::AudioClipPtr> making_;
};

Track& Menu() {
    static Track track("main");
    return track;
}
Track& Match() {
    static Track track("loop");
    return track;
}
Track* Find(std::string_view name) {
    if (name == "main") return &Menu();
    if (name == "loop") return &Match();
    return nullptr;
}
bool gBackground = false;
bool gBegun = false;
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
    if (Track* track = Find(name)) return track->Get();
    Engine::Log::Warning("audio: no music track \"" + std::string(name) + "\"");
    return nullptr;
}

void MakeMusicInBackground(bool on) {
    gBackground = on;
}

bool MusicInBackground() {
    return gBackground;
}

void BeginMusic() {
    gBegun = true;
    Menu().Begin();
    Match().Begin();
}

Engine::AudioClipPtr MusicIfReady(std::string_view name) {
    Track* track = Find(name);
    return track && gBegun ? track->IfReady() : nullptr;
}

}  // namespace Coilrush::AudioLibrary
