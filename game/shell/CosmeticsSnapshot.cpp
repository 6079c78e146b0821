#include "game/shell/CosmeticsSnapshot.h"

#include "game/art/ArenaArt.h"
#include "game/art/FoodArt.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"

namespace Coilrush {
namespace {

// A stored choice outside the catalogue falls back to the first entry, as the arena does (the
// arena is the one that warns about it).
int Applied(const char* key, int count) {
    const int stored = PreferenceStore::Instance().GetInt(key, 0);
    return stored >= 0 && stored < count ? stored : 0;
}

}  // namespace

void AddCosmeticsSnapshot(nlohmann::json& root) {
    const int food = Applied(PrefKeys::kSelectedFoodSkinID, Art::kFoodSkinCount);
    const int floor = Applied(PrefKeys::kSelectedPitSkinID, Art::kArenaFloorCount);
    root["skins"] = {{"food", food},
                     {"foodName", Art::FoodSkinName(food)},
                     {"floor", floor},
                     {"floorName", Art::ArenaFloorName(floor)}};
}

}  // namespace Coilrush
