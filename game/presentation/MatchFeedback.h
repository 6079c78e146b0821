#pragma once
// The match's small cheers: a kill, a level gained and a new best score each get their own
// sound and a short line on the arena's toast. Whoever sees the event calls the matching
// function: the bot that runs into the player's body, the game-over card that awards the
// experience and the score.
//
//   MatchFeedback::Kill(bot.nickname);   // "You took out Kraken!" and the kill sound
//   MatchFeedback::LevelUp(7);           // "Level 7!"
//   MatchFeedback::NewBest(57);          // "New best: 57!"
//
// Without a sound player or a toast in the scene, that part is silently skipped.
#include <string>

namespace Coilrush::MatchFeedback {

// The lines shown.
std::string KillLine(const std::string& victim);
std::string LevelUpLine(int level);
std::string NewBestLine(int score);
std::string ShieldLine(int secondsLeft);

void Kill(const std::string& victim);
void LevelUp(int level);
void NewBest(int score);
// Tells a new player what the ring round their head is, without a sound of its own.
void ShieldUp(int secondsLeft);

}  // namespace Coilrush::MatchFeedback
