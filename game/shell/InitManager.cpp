#include "game/shell/InitManager.h"

#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "platform/time/Time.h"

namespace Coilrush {

void InitManager::Awake() {
    Engine::Time::timeScale = 1.0f;
    PreferenceStore& prefs = PreferenceStore::Instance();
    // Once per profile: a stock used up to 0 stays 0 at the next start.
    if (prefs.HasKey(PrefKeys::kReceivedFreeBoosters)) return;
    prefs.SetInt(PrefKeys::kReceivedFreeBoosters, 1);
    for (int id = 0; id < 4; ++id) prefs.SetInt(PrefKeys::BoosterStockKey(id), kFreeBoostersEach);
}

}  // namespace Coilrush
