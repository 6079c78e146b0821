#include "game/shell/Settings.h"

#include "game/art/Sounds.h"
#include "game/common/SceneServices.h"
#include "game/progression/PreferenceStore.h"
#include "game/shell/InitLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventSystem.h"

void Settings::AskResetProgress() {
    Coilrush::SceneServices::Get().Sound(Coilrush::SfxID::kClick, 1.0f);
    Engine::GameObject* panel = confirmPanel.Get();
    if (!panel) return;
    panel->SetActive(true);
    if (auto* anim = panel->GetComponent<Engine::UIAnimator>()) anim->Play("ConfirmPopIn");
    // the safe answer is the one a stray Enter or A gives
    if (Engine::UIButton* cancel = cancelButton.Get())
        Engine::UIEventSystem::SetFocus(&cancel->gameObject(), true);
}

void Settings::CancelResetProgress() {
    if (!IsAsking()) return;
    Coilrush::SceneServices::Get().Sound(Coilrush::SfxID::kClick, 1.0f);
    // gone at once: no fading Reset button is left to press
    if (Engine::GameObject* panel = confirmPanel.Get()) panel->SetActive(false);
}

bool Settings::IsAsking() const {
    const Engine::GameObject* panel = confirmPanel.Get();
    return panel && panel->activeInHierarchy();
}

void Settings::ResetProgress() {
    Coilrush::PreferenceStore& prefs = Coilrush::PreferenceStore::Instance();
    prefs.DeleteAll();
    prefs.Save();  // at once: the reset must survive even if the game ends right now
    // Through the boot, as a first start goes: it grants the boosters, and the music player
    // and the text size, which outlive every scene, take the wiped profile's defaults.
    Coilrush::InitLoader::returnScene = Engine::SceneManager::NameAt(kResetScene);
    Engine::SceneManager::LoadScene(Coilrush::InitLoader::kBootScene);
    Engine::Log::Info("settings: all stored preferences were cleared");
}
