#pragma once
// The game's sounds, synthesised once on first use and shared by every scene that plays them:
// scenes fill SfxPlayer::availableSfx and MusicPlayer::main / loop from here.
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Coilrush::AudioLibrary {

// One clip per sound ID, 0 to Art::kSfxCount - 1. Asked for first in a window's start-up
// (MakeMusicInBackground on), the clips are handed out still empty: MakeSfxNow makes one that
// is about to be played, MakeMoreSfx makes the rest a few a frame.
const std::vector<Engine::AudioClipPtr>& Sfx();
void MakeSfxNow(int sfxID);
// Makes the next few unmade effects, a frame's share; true once every effect is made.
bool MakeMoreSfx();
// "main" (the menus) or "loop" (the match); an unknown name logs a warning and gives null.
// Waits for a track still being made in the background.
Engine::AudioClipPtr Music(std::string_view name);

// A window's start-up: the two music tracks take longer to synthesise than everything the
// first frame needs, so they are made after it, beside the frames that follow, and the music
// begins when they are done. With MakeMusicInBackground on, a music player waits for its tracks
// (MusicIfReady) rather than making them; BeginMusic, once the first frame is on screen, starts
// their making: natively on worker threads, in a browser build (no threads) a few milliseconds
// worth per call of MusicIfReady, so no frame stalls on it. Runs that never turn it on (headless,
// tests) make the tracks on first use, so every such run hears the music from the same frame.
void MakeMusicInBackground(bool on);
bool MusicInBackground();
void BeginMusic();
// The track if it is made (in a browser build, after making the next share of it); null while
// it is not, before BeginMusic, and for an unknown name.
Engine::AudioClipPtr MusicIfReady(std::string_view name);

}  // namespace Coilrush::AudioLibrary
