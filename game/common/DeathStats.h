#pragma once
// How the snakes of the running arena died: by cause for the bots, how long bots lived, and
// what ended the player's snake. Plain counters, cleared when an arena is built; the run
// snapshot reports them, so a headless run can compare bot brains.
#include <array>
#include <cstddef>
#include <string>

namespace Coilrush {

struct DeathStats {
    // What a snake's head touched.
    enum Cause : std::size_t { kBorder, kBotBody, kPlayerBody, kBotHead, kPlayerHead, kCount };
    static constexpr const char* kCauseNames[kCount] = {"border", "botBody", "playerBody",
                                                        "botHead", "playerHead"};

    static inline std::array<int, kCount> botDeaths{};
    static inline double botLifetimeTotal = 0.0;  // seconds, over the bots that died
    static inline int playerDeathCause = -1;      // a Cause, -1 while the player lives
    static inline double playerDeathTime = 0.0;   // seconds since the arena loaded
    // The snake whose body or head the player's head hit, as the leaderboard showed it then:
    // empty name for the wall.
    static inline std::string playerKillerName;
    static inline int playerKillerLength = 0;  // body parts

    static void RecordBot(Cause cause, double lifetime) {
        ++botDeaths[cause];
        botLifetimeTotal += lifetime;
    }
    static void RecordPlayer(Cause cause, double time, const std::string& killerName = {},
                             int killerLength = 0) {
        if (playerDeathCause >= 0) return;
        playerDeathCause = static_cast<int>(cause);
        playerDeathTime = time;
        playerKillerName = killerName;
        playerKillerLength = killerLength;
    }
    static void Reset() {
        botDeaths.fill(0);
        botLifetimeTotal = 0.0;
        playerDeathCause = -1;
        playerDeathTime = 0.0;
        playerKillerName.clear();
        playerKillerLength = 0;
    }
};

}  // namespace Coilrush
