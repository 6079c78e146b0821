#include "game/shell/Settings.h"

#include "game/progression/PreferenceStore.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"

void Settings::ResetProgress() {
    Coilrush::PreferenceStore& prefs = Coilrush::PreferenceStore::Instance();
    prefs.DeleteAll();
    prefs.Save();  // at once: the reset must survive even if the game ends right now
    Engine::SceneManager::LoadScene(kResetScene);
    Engine::Log::Info("settings: all stored preferences were cleared");
}
