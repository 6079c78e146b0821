/*
 * Start makes a single call to the controller, and does nothing when the object has none.
 */
#include "game/boosters/ShowPickupsAtStart.h"

#include "game/boosters/BoostersController.h"
#include "platform/core/GameObject.h"

namespace Coilrush {

void ShowPickupsAtStart::Start() {
    if (BoostersController* boosters = GetComponent<BoostersController>())
        boosters->DisplayInitialBoostersAtStart();
}

}  // namespace Coilrush
