#pragma once
// The arena's food spawner. For now it only carries the food counts that the match settings
// write when the arena is created; filling the arena, ghost food and respawns come with the
// food subsystem.
#include "platform/core/GameObject.h"

namespace Coilrush {

class FoodSpawner : public Engine::Component {
public:
    static inline Engine::Handle<FoodSpawner> instance;
    // food items placed when the arena starts unless the game mode says otherwise
    static inline int defaultAmountOfFoods = 600;
    // food items placed when this arena starts; written by the match settings at creation
    static inline int maximumFoods = 0;

    // Back to the values the process started with (tests).
    static void ResetStatics() {
        instance.Reset();
        defaultAmountOfFoods = 600;
        maximumFoods = 0;
    }

    // lifecycle
    void Awake() override { instance = this; }
};

}  // namespace Coilrush
