#include "game/match/PauseController.h"

#include "game/common/MatchData.h"
#include "game/input/PlayerInput.h"
#include "game/input/ReplaySession.h"
#include "game/match/GameController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

void SetShown(const Engine::ObjectRef& ref, bool shown) {
    if (Engine::GameObject* go = ref.Get()) go->SetActive(shown);
}

}  // namespace

void PauseController::Awake() {
    instance = this;
    // Keys and the background still have to reach it while the match is held.
    gameObject().runsWhilePaused = true;
    SetShown(pausePanel, false);
}

void PauseController::OnDestroy() {
    // A scene left while paused (Restart, Menu) must not leave the game held.
    Release();
    if (instance.Get() == this) instance = {};
}

bool PauseController::CanPause() const {
    if (!MatchData::state.isGameStarted) return false;
    const GameController* match = GameController::instance.Get();
    const Engine::GameObject* card = match ? match->gameoverPanel.Get() : nullptr;
    return !(card && card->activeSelf());
}

void PauseController::Update() {
    using Engine::Input;
    using Engine::Key;
    if (ReplaySession::Replaying()) {
        // A replay's match pauses where the player's did; the watcher's keys are the viewer's.
        if (const auto key = ReplaySession::ReplayedPauseKey()) {
            if (*key)
                Pause();
            else
                Resume();
        }
        return;
    }
    const bool wasPaused = paused_;
    if (Input::FocusLost()) {
        Pause();  // a window in the background, or a phone call
    } else if (PlayerInput::PauseRequested()) {
        TogglePause();  // Escape or a game pad's Start
    } else if (paused_ &&
               (Input::GetKeyDown(Key::Space) || Input::GetPadButtonDown(Engine::PadButton::B))) {
        Resume();
    }
    if (paused_ != wasPaused) ReplaySession::NotePauseKey(paused_);
}

void PauseController::Pause() {
    if (paused_ || !CanPause()) return;
    paused_ = true;
    savedTimeScale_ = Engine::Time::timeScale;
    Engine::Time::timeScale = 0.0f;
    Engine::Time::paused = true;
    Engine::AudioMixer::SetPaused(true);
    SetShown(pausePanel, true);
    SetShown(pauseButton, false);
    Engine::Log::Info("pause: the match is held");
}

void PauseController::Resume() {
    if (!paused_) return;
    Release();
    SetShown(pausePanel, false);
    SetShown(pauseButton, true);
    Engine::Log::Info("pause: the match goes on");
}

void PauseController::Release() {
    if (!paused_) return;
    paused_ = false;
    Engine::Time::timeScale = savedTimeScale_;
    Engine::Time::paused = false;
    Engine::AudioMixer::SetPaused(false);
}

void PauseController::TogglePause() {
    if (paused_)
        Resume();
    else
        Pause();
}

void PauseController::Restart() {
    Resume();
    if (GameController* match = GameController::instance.Get()) match->Restart();
}

void PauseController::LoadMenu() {
    Resume();
    if (GameController* match = GameController::instance.Get()) match->LoadMenu();
}

}  // namespace Coilrush
