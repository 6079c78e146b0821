#include "game/shell/ButtonStateController.h"

#include "game/progression/PreferenceStore.h"
#include "game/shell/MusicPlayer.h"
#include "platform/log/Log.h"

namespace Coilrush {

void ButtonStateController::Start() {
    currentState_ = PreferenceStore::Instance().GetInt(prefsCode, 1);
    if (const std::optional<int> applied = MusicPlayer::AppliedSwitchState(prefsCode)) {
        // A switch shows what the game plays, so that one click flips what is heard. A stored
        // value off the two states still counts as one of them for the music player.
        const bool present = PreferenceStore::Instance().HasKey(prefsCode);
        if (present && currentState_ != 0 && currentState_ != 1)
            Engine::Log::Warning("prefs: \"" + prefsCode + "\" " + std::to_string(currentState_) +
                                 " out of range, showing " + (*applied ? "on" : "off") +
                                 " as played");
        currentState_ = *applied;
    } else if (currentState_ != 0 && currentState_ != 1) {
        // Only 0 and 1 have a picture; anything else is a damaged value.
        Engine::Log::Warning("prefs: \"" + prefsCode + "\" " + std::to_string(currentState_) +
                             " out of range, using 1");
        currentState_ = 1;
    }
    if (Engine::GameObject* image = buttonImage.Get())
        r_ = Engine::Handle<Engine::UIImage>(image->GetComponent<Engine::UIImage>());
    Show();
}

void ButtonStateController::ChangeButtonState() {
    currentState_ = currentState_ == 0 ? 1 : 0;
    PreferenceStore::Instance().SetInt(prefsCode, currentState_);
    Show();
}

void ButtonStateController::ChangeSoundState() {
    if (MusicPlayer* player = MusicPlayer::instance.Get()) player->ToggleSound();
}

void ButtonStateController::ChangeMusicState() {
    if (MusicPlayer* player = MusicPlayer::instance.Get()) player->ToggleMusic();
}

void ButtonStateController::Show() {
    if (Engine::UIImage* image = r_.Get()) image->sprite = availableStates[currentState_];
}

}  // namespace Coilrush
