#include "game/shell/AudioLibrary.h"

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "game/art/Music.h"
#include "game/art/Sounds.h"
#include "platform/log/Log.h"

namespace Coilrush::AudioLibrary {
namespace {
Engine::AudioClipPtr Share(Engine::AudioClip clip) {
    return std::make_shared<const Engine::AudioClip>(std::move(clip));
}

// How long a browser frame spends on the music, in real time: on a slow phone (four times
// slower) a frame's work stays well under the 50 ms that counts as blocking.
constexpr double kStepBudgetMs = 3.0;

// One music track: made on first use, or begun in the background and taken when it is done:
// natively on a worker thread, in a browser build a few pieces a frame.
class Track {
  public:
    explicit Track(const char* name) : name_(name) {}

    void Begin() {
        if (clip_) return;
#ifdef __EMSCRIPTEN__
        if (!pieces_) pieces_.emplace(name_);
#else
        if (making_.valid()) return;
        making_ =
            std::async(std::launch::async, [name = name_] { return Share(Art::MakeMusic(name)); });
#endif
    }
    Engine::AudioClipPtr Get() {
        if (clip_) return clip_;
        if (pieces_) {
            clip_ = Share(pieces_->Take());
            pieces_.reset();
        } else {
            clip_ = making_.valid() ? making_.get() : Share(Art::MakeMusic(name_));
        }
        return clip_;
    }
    Engine::AudioClipPtr IfReady() {
        if (clip_) return clip_;
        if (pieces_) {
            // At least one piece a frame, then more while the frame's share lasts.
            const auto start = std::chrono::steady_clock::now();
            while (!pieces_->Step()) {
                const std::chrono::duration<double, std::milli> spent =
                    std::chrono::steady_clock::now() - start;
                if (spent.count() >= kStepBudgetMs) return nullptr;
            }
            return Get();
        }
        if (!making_.valid() ||
            making_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return nullptr;
        return Get();
    }

  private:
    const char* name_;
    Engine::AudioClipPtr clip_;
    std::future<Engine::AudioClipPtr> making_;
    std::optional<Art::MusicMaking> pieces_;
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

namespace {
// Every effect, by sound ID, each made once: all at once when asked for outside a window's
// start-up; in it handed out unmade (empty, named) and made a few a frame once the music is
// done, or when first played. An unmade clip is never given to a source, so no clip that
// plays is ever written to.
struct Effects {
    std::vector<std::shared_ptr<Engine::AudioClip>> clips;
    std::vector<Engine::AudioClipPtr> shared;
    std::vector<bool> made;
    int next = 0;  // the first that may still be unmade
};

Effects& TheEffects() {
    static Effects effects = [] {
        Effects e;
        e.clips.reserve(Art::kSfxCount);
        for (int id = 0; id < Art::kSfxCount; ++id) {
            auto clip = std::make_shared<Engine::AudioClip>();
            clip->name = Art::SfxName(id);
            e.clips.push_back(clip);
            e.shared.push_back(clip);
        }
        e.made.assign(std::size_t(Art::kSfxCount), false);
        return e;
    }();
    return effects;
}
}  // namespace

const std::vector<Engine::AudioClipPtr>& Sfx() {
    if (!gBackground)
        for (int id = 0; id < Art::kSfxCount; ++id) MakeSfxNow(id);
    return TheEffects().shared;
}

void MakeSfxNow(int sfxID) {
    Effects& e = TheEffects();
    if (sfxID < 0 || sfxID >= Art::kSfxCount || e.made[std::size_t(sfxID)]) return;
    *e.clips[std::size_t(sfxID)] = Art::MakeSfx(sfxID);
    e.made[std::size_t(sfxID)] = true;
}

bool MakeMoreSfx() {
    if (!gBackground) return true;
    Effects& e = TheEffects();
    const auto start = std::chrono::steady_clock::now();
    while (e.next < Art::kSfxCount) {
        MakeSfxNow(e.next++);
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        if (spent.count() >= kStepBudgetMs) break;
    }
    return e.next == Art::kSfxCount;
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
