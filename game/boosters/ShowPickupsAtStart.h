#pragma once
// The arena's trigger for the booster pickups: on the arena's first frame it asks the booster
// controller beside it to show the pickups, once every component of the arena has woken (the
// pickups' places depend on the match settings the match controller applies when it wakes).
//
//   boostersObject->AddComponent<BoostersController>();
//   boostersObject->AddComponent<ShowPickupsAtStart>();
#include "platform/core/Component.h"

namespace Coilrush {

class ShowPickupsAtStart : public Engine::Component {
  public:
    void Start() override;
};

}  // namespace Coilrush
