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

// ---- the wheel ----
constexpr const char* kLastSpinTime = "LastSpinTime";  // seconds from the wheel's base time

// ---- first-run markers and seeds ----
constexpr const char* kReceivedFreeBoosters = "ReceivedFreeBoosters";
constexpr const char* kInited = "Inited";  // the audio switches are seeded
constexpr const char* kShopIsInited = "ShopIsInited";
// written once by the shop's first run; nothing reads them
constexpr const char* kSelectedTableID = "SelectedTableID";
constexpr const char* kSelectedBallID = "SelectedBallID";
constexpr const char* kSelectedCupID = "SelectedCupID";

}  // namespace Coilrush::PrefKeys
