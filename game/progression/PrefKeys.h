#pragma once
// Every key of the saved profile. Components read and write the store through these names
// only, so a key is spelt once and a search finds every reader and writer.
#include <string>

namespace Coilrush::PrefKeys {

// ---- the player ----
constexpr const char* kPlayerName = "PlayerName";  // string
constexpr const char* kPlayerCoins = "PlayerCoins";
constexpr const char* kPlayerCurrentXP = "PlayerCurrentXP";  // the level comes from it

// ---- statistics ----
constexpr const char* kSavedBestScore = "SavedBestScore";
constexpr const char* kGamesPlayed = "GamesPlayed";
constexpr const char* kTotalPlayTime = "TotalPlayTime";  // whole seconds
constexpr const char* kTotalKills = "TotalKills";
constexpr const char* kCollectedFood = "CollectedFood";
// the best score of each mode, by mode number (SavedBestScore stays the best of them all); a
// mode without its key has no known best yet (MatchRecords.h says what that means)
inline constexpr const char* kModeBestScores[] = {
    "ModeBestScore0", "ModeBestScore1", "ModeBestScore2", "ModeBestScore3", "ModeBestScore4"};
constexpr const char* kMostKillsInMatch = "MostKillsInMatch";
constexpr const char* kLongestSnake = "LongestSnake";  // body parts, the most one match reached
// text: the last matches, oldest first, "mode,score,rank,kills" joined by ';'
constexpr const char* kMatchHistory = "MatchHistory";
// text: seconds played on each recent UTC day, "day:seconds" joined by ';' (day: days since
// 1970-01-01)
constexpr const char* kPlayTimeByDay = "PlayTimeByDay";

// ---- the interface: a language code ("de", "pt-BR"); missing until the first start picks one
// from the system's preferred locales ----
constexpr const char* kLanguage = "InterfaceLanguage";

// ---- the next match and the tutorial ----
constexpr const char* kGameModeID = "GameModeID";
constexpr const char* kTutorialIsShown = "TutorialIsShown";
constexpr const char* kAutoplayTheGameAfterTutorial = "AutoplayTheGameAfterTutorial";

// ---- skins ----
constexpr const char* kSelectedSkinID = "SelectedSkinID";  // the snake's
constexpr const char* kSelectedFoodSkinID = "SelectedFoodSkinID";
constexpr const char* kSelectedPitSkinID = "SelectedPitSkinID";  // the arena background
// "Skin_7_IsPurchased": 1 once skin item 7 is bought.
inline std::string SkinPurchasedKey(int itemID) {
    return "Skin_" + std::to_string(itemID) + "_IsPurchased";
}

// ---- boosters ----
// The owned count of a booster, by its ID: "AvailableBoosterByID0" to "AvailableBoosterByID3".
inline std::string BoosterStockKey(int boosterID) {
    return "AvailableBoosterByID" + std::to_string(boosterID);
}

// ---- audio switches: 1 on, 0 off ----
constexpr const char* kSoundState = "SoundState";
constexpr const char* kMusicState = "MusicState";

// ---- drawing: 0 High (the default), 1 Low, 2 Auto (Low while frames run long) ----
constexpr const char* kRenderQuality = "RenderQuality";

// ---- controls, sound levels and the bots (PlaySettings.h gives ranges and defaults) ----
constexpr const char* kTouchSteering = "TouchSteering";  // 0 floating joystick, 1 the finger
constexpr const char* kJoystickSize = "JoystickSize";    // percent
constexpr const char* kJoystickSensitivity = "JoystickSensitivity";  // percent
constexpr const char* kLeftHandedControls = "LeftHandedControls";    // 1: boost button at the left
constexpr const char* kMouseSteering = "MouseSteering";  // 0 the pointer, 1 turning keys
constexpr const char* kMusicVolume = "MusicVolume";      // percent; the switch still mutes
constexpr const char* kEffectsVolume = "EffectsVolume";  // percent
constexpr const char* kTextSize = "TextSize";            // 0 normal, 1 large
constexpr const char* kBotSkill = "BotSkill";            // 0 classic, 1 smart
constexpr const char* kSpawnShield = "SpawnShield";      // 1 a new snake starts shielded, 0 not

// ---- the wheel ----
constexpr const char* kLastSpinTime = "LastSpinTime";  // seconds from the wheel's base time

// ---- the daily arena: days are whole days since 1970-01-01, UTC ----
constexpr const char* kDailyLastDay = "DailyLastDay";      // the last day a daily match began
constexpr const char* kDailyStreak = "DailyStreak";        // days in a row up to that day
constexpr const char* kDailyBestDay = "DailyBestDay";      // the day of the score below
constexpr const char* kDailyBestScore = "DailyBestScore";  // that day's best daily score

// ---- first-run markers and seeds ----
constexpr const char* kReceivedFreeBoosters = "ReceivedFreeBoosters";
constexpr const char* kInited = "Inited";  // the audio switches are seeded
constexpr const char* kShopIsInited = "ShopIsInited";
// written once by the shop's first run; nothing reads them
constexpr const char* kSelectedTableID = "SelectedTableID";
constexpr const char* kSelectedBallID = "SelectedBallID";
constexpr const char* kSelectedCupID = "SelectedCupID";

// Every key spelt as a constant above. Keys made from a prefix and a number must not be
// mistaken for these either.
inline constexpr const char* kFixedKeys[] = {kPlayerName,
                                             kPlayerCoins,
                                             kPlayerCurrentXP,
                                             kSavedBestScore,
                                             kGamesPlayed,
                                             kTotalPlayTime,
                                             kTotalKills,
                                             kCollectedFood,
                                             kModeBestScores[0],
                                             kModeBestScores[1],
                                             kModeBestScores[2],
                                             kModeBestScores[3],
                                             kModeBestScores[4],
                                             kMostKillsInMatch,
                                             kLongestSnake,
                                             kMatchHistory,
                                             kPlayTimeByDay,
                                             kGameModeID,
                                             kTutorialIsShown,
                                             kAutoplayTheGameAfterTutorial,
                                             kSelectedSkinID,
                                             kSelectedFoodSkinID,
                                             kSelectedPitSkinID,
                                             kSoundState,
                                             kMusicState,
                                             kRenderQuality,
                                             kTouchSteering,
                                             kJoystickSize,
                                             kJoystickSensitivity,
                                             kLeftHandedControls,
                                             kMouseSteering,
                                             kMusicVolume,
                                             kEffectsVolume,
                                             kTextSize,
                                             kBotSkill,
                                             kSpawnShield,
                                             kLastSpinTime,
                                             kDailyLastDay,
                                             kDailyStreak,
                                             kDailyBestDay,
                                             kDailyBestScore,
                                             kReceivedFreeBoosters,
                                             kInited,
                                             kShopIsInited,
                                             kSelectedTableID,
                                             kSelectedBallID,
                                             kSelectedCupID};

namespace Detail {
constexpr bool Same(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}
constexpr bool StartsWith(const char* s, const char* prefix) {
    while (*prefix && *s == *prefix) ++s, ++prefix;
    return *prefix == 0;
}
constexpr bool KeysAreDistinct() {
    for (const char* a : kFixedKeys) {
        if (StartsWith(a, "Skin_") || StartsWith(a, "AvailableBoosterByID")) return false;
        int seen = 0;
        for (const char* b : kFixedKeys) seen += Same(a, b) ? 1 : 0;
        if (seen != 1) return false;
    }
    return true;
}
}  // namespace Detail
static_assert(Detail::KeysAreDistinct(), "two preference keys share a name");

}  // namespace Coilrush::PrefKeys
