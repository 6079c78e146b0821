#pragma once
// Sound effects, synthesised by number. The numbers are the game's sound IDs:
//  0 eat food            1 eat ghost food       2 wheel tick          3 booster activated
//  4 snake death nearby  5, 6 spare (soft)      7 boost loop          8 boost start
//  9 spare (soft)        10 button click        11 purchase           12 purchase failed
//  13 prize result       14 spare (soft)        15 timer warning      16 match end
// Every clip is mono at 44.1 kHz, peaks at 0.7 and starts and ends on silence; the boost loop
// (7) is exactly one second and wraps around without a click.
#include "platform/audio/AudioClip.h"

namespace Coilrush::Art {

constexpr int kSfxCount = 17;
constexpr int kSfxBoostLoop = 7;

Engine::AudioClip MakeSfx(int sfxID);
// Short name of a sound ID ("eat", "boost_loop", ...), also the clip's name.
const char* SfxName(int sfxID);

}  // namespace Coilrush::Art
