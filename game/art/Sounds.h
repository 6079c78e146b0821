#pragma once
// Sound effects, synthesised by number. Every clip is mono at 44.1 kHz, peaks at 0.7 and starts
// and ends on silence; the boost loop is exactly one second and wraps around without a click.
#include "platform/audio/AudioClip.h"

namespace Coilrush {

// The game's sound IDs: the index of a clip in SfxPlayer::availableSfx and the number every
// request names. The spare clips are synthesised so the table has no holes; nothing plays them.
namespace SfxID {
enum Id : int {
    kEat = 0,               // the player eats normal food or collects a booster pickup
    kEatGhost = 1,          // the player eats ghost food
    kWheelTick = 2,         // each tick of the spinning wheel
    kBoosterActivated = 3,  // a booster is started from its in-match button
    kDeath = 4,             // a snake dies near the player, quieter with distance
    kSpareBloop = 5,
    kSpareChime = 6,
    kBoostLoop = 7,   // loops while the player boosts
    kBoostStart = 8,  // once when a boost starts; also the shop's hidden coin gift
    kSpareTick = 9,
    kClick = 10,           // any menu, shop or wheel button
    kPurchase = 11,        // a skin is bought
    kPurchaseFailed = 12,  // not enough coins
    kPrize = 13,           // the wheel's result panel opens
    kSpareSwell = 14,
    kTimerWarning = 15,  // the match clock's warning seconds
    kMatchEnd = 16,      // time is up, or the last enemy is gone
    kKill = 17,          // a bot runs into the player's body: a kill for the player
    kLevelUp = 18,       // the player reaches a new level
    kNewBest = 19,       // the player beats their best score
    kCount = 20,
};
}  // namespace SfxID

namespace Art {

constexpr int kSfxCount = SfxID::kCount;

// The game's gain staging: every clip is made at its table loudness, then each bus is set well
// under full scale, the music a little further, so a busy match sums below -1 dBFS and the
// limiter only stands by.
constexpr float kEffectsBusTrim = 0.5f;  // -6 dB
constexpr float kMusicBusTrim = 0.63f;   // -4 dB

// How loud each sound is heard, in LU against the match music heard with it, when requested
// at its usual volume (`volume`; a request louder than that is heard at the table level).
struct SfxLevel {
    float lu;
    float volume;
};
SfxLevel SfxLoudness(int sfxID);

Engine::AudioClip MakeSfx(int sfxID);
// Short name of a sound ID ("eat", "boost_loop", ...), also the clip's name.
const char* SfxName(int sfxID);

}  // namespace Art
}  // namespace Coilrush
