/*
 * Maps a booster type to a fixed name; a value cast from any other number passes the switch and
 * gives "Unknown".
 */
#include "game/boosters/BoosterTypes.h"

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

}  // namespace Coilrush
