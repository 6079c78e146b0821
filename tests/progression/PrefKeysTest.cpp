#include <gtest/gtest.h>

#include "game/progression/PrefKeys.h"

namespace Coilrush {
namespace {

// The keys built at run time must spell exactly what a saved profile already holds: a changed
// spelling would silently lose the player's boosters and bought skins.
TEST(PrefKeysTest, BuiltKeysSpellTheSavedNames) {
    EXPECT_EQ(PrefKeys::BoosterStockKey(0), "AvailableBoosterByID0");
    EXPECT_EQ(PrefKeys::BoosterStockKey(3), "AvailableBoosterByID3");
    EXPECT_EQ(PrefKeys::SkinPurchasedKey(0), "Skin_0_IsPurchased");
    EXPECT_EQ(PrefKeys::SkinPurchasedKey(17), "Skin_17_IsPurchased");
}

}  // namespace
}  // namespace Coilrush
