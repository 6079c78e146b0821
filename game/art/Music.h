#pragma once
// Background music, synthesised at start-up: "main" is the calm menu track, "loop" the upbeat
// match track. "loop" is a whole number of bars long and every note that rings past its end
// wraps around to its start, so it repeats without a seam.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace Coilrush::Art {

// Track lengths in samples at 44.1 kHz: 10 bars at 84 beats a minute (less the silence after
// its last chord has died away), 24 bars at 120.
constexpr int kMenuMusicSamples = 10 * 126000;
constexpr int kMatchMusicSamples = 24 * 88200;

// How loud the match track is (Synth::ClipLoudness, gated): the level every sound's loudness
// is set against. A change to the track that moves it must move this too.
constexpr double kMatchMusicLufs = -15.7;

Engine::AudioClip MakeMusic(const std::string& name);

// A track made a piece at a time, for a build with no threads to make it beside the frames:
// each Step renders one note into the track or takes one pass over it (a few milliseconds at
// most), so a frame can make a little and still be on time. The samples are the same as
// MakeMusic's, however the steps are spread.
class MusicMaking {
  public:
    explicit MusicMaking(const std::string& name);  // queues the pieces; makes nothing yet
    ~MusicMaking();
    MusicMaking(MusicMaking&&) noexcept;
    MusicMaking& operator=(MusicMaking&&) noexcept;

    bool Step();  // makes the next piece; true once the track is whole
    bool Done() const;
    // The finished track, making whatever is left first. Once only.
    Engine::AudioClip Take();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Coilrush::Art
