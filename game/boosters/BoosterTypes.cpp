#include "game/boosters/BoosterTypes.h"

#include <string>

#include "game/progression/PrefKeys.h"

namespace Coilrush {

const char* BoosterTypeName(BoosterTypes type) {
    switch (type) {
        case BoosterTypes::Unzoom:
            return "Unzoom";
        case BoosterTypes::Magnet:
            return "Magnet";
        case BoosterTypes::ScoreMultiplier:
            return "ScoreMultiplier";
        case BoosterTypes::ExtraSpeed:
            return "ExtraSpeed";
    }
    return "Unknown";
}

std::string BoosterStockKey(int boosterID) {
    return PrefKeys::kAvailableBoosterByIDPrefix + std::to_string(boosterID);
}

}  // namespace Coilrush
