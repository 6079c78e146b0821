/*
 * Passes level lookups on to the experience rules and lets development keys change the saved
 * total. Update writes the total to the preference store before the scene reloads, because the
 * level displays read it while they are being built.
 */
#include "game/progression/XpManager.h"

#include <string>

#include "game/common/DevKeys.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/XpRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"

namespace Coilrush {

int XpManager::GetLevelByXP(int currentXP) {
    return LevelForXP(currentXP);
}

// A total of 500 is already level 3, so the answer is 1100, where level 4 starts.
int XpManager::GetNextLevelXP(int currentXP) {
    return NextLevelXPFor(currentXP);
}

void XpManager::ResetStatics() {
    instance.Reset();
    baseXpReward = 50;
}

void XpManager::Awake() {
    instance = this;
    Engine::DontDestroyOnLoad(&gameObject());
}

void XpManager::Update() {
    PreferenceStore& prefs = PreferenceStore::Instance();
    // A total below zero is allowed: it counts as level 1.
    if (DevKeyPressed(DevAction::AddXp))
        ReloadWithTotal(prefs.AddInt(PrefKeys::kPlayerCurrentXP, kDevXpStep));
    // Taking 150 from a total of 100 stores -50; nothing clamps it.
    if (DevKeyPressed(DevAction::RemoveXp))
        ReloadWithTotal(prefs.AddInt(PrefKeys::kPlayerCurrentXP, -kDevXpStep));
    if (DevKeyPressed(DevAction::ResetXp)) {
        prefs.SetInt(PrefKeys::kPlayerCurrentXP, 0);
        ReloadWithTotal(0);
    }
}

void XpManager::ReloadWithTotal(int total) {
    Engine::Log::Info("PlayerCurrentXP: " + std::to_string(total));
    // The scene's level displays read the total when they are built.
    Engine::SceneManager::LoadScene(Engine::SceneManager::ActiveSceneName());
}

}  // namespace Coilrush
