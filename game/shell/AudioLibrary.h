#pragma once
// The game's sounds, synthesised once on first use and shared by every scene that plays them:
// scenes fill SfxPlayer::availableSfx and MusicPlayer::main / loop from here.
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Coilrush::AudioLibrary {

// One clip per sound ID, 0 to Art::kSfxCount - 1.
const std::vector<Engine::AudioClipPtr>& Sfx();
// "main" (the menus) or "loop" (the match); an unknown name logs a warning and gives null.
Engine::AudioClipPtr Music(std::string_view name);

}  // namespace Coilrush::AudioLibrary
