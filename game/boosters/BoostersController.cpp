/*
 * Runs the timed boosters of a match and changes their saved stock. An activation checks the ID,
 * refills that booster's remaining time and, if its flag was off, starts a coroutine that counts
 * down once per frame and shows the time on the button. Times and flags are statics, so they
 * outlive a single controller. Three routines clear their own flag when the time is up; Unzoom
 * leaves that to a delayed call, after the view has had time to return. Activation takes nothing
 * from the stock: the button does that itself, and arena pickups cost nothing.
 */
#include "game/boosters/BoostersController.h"

#include <string>

#include "game/boosters/BoosterButtonController.h"
#include "game/common/DevKeys.h"
#include "game/common/MatchData.h"
#include "game/presentation/CameraController.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/snakes/Snake.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

constexpr int kUnzoom = static_cast<int>(BoosterTypes::Unzoom);
constexpr int kMagnet = static_cast<int>(BoosterTypes::Magnet);
constexpr int kScoreMultiplier = static_cast<int>(BoosterTypes::ScoreMultiplier);
constexpr int kExtraSpeed = static_cast<int>(BoosterTypes::ExtraSpeed);

constexpr int kDevKeyAmount = 3;

void StartCameraTransition(float from, float to) {
    // Unzoom calls this with 0 to unzoomExtraFov at its start and with the reverse at its end.
    // Without a camera controller the view stays put, but the countdown still runs.
    if (CameraController* cam = CameraController::instance.Get())
        cam->StartCoroutine(cam->StartUnzoomCo(from, to));
}

void ShowMagnetCircle(bool shown) {
    // The player is looked up on each call, not kept from the showing to the hiding, because it
    // may be gone by then.
    Engine::GameObject* player = MatchData::GetMainPlayer();
    if (!player) return;
    if (Snake* snake = player->GetComponent<Snake>()) snake->EnableMagnetCircle(shown);
}

}  // namespace

void BoostersController::ResetStatics() {
    instance.Reset();
    BoosterData::Reset();
    OnBoosterAmountUpdateAction.Clear();
}

// ---- lifecycle ----

void BoostersController::Awake() {
    instance = this;
    // These statics may still hold the last match's state. A block left over would make every
    // button click do nothing, and a flag left set would make the next activation refresh a time
    // that no routine counts down.
    canUseBoosters = true;
    // Remaining times keep their old values: every start overwrites them anyway.
    isUnzoomBoosterEnabled = isMagnetBoosterEnabled = false;
    isScoreMultiplierBoosterEnabled = isExtraSpeedBoosterEnabled = false;
}

void BoostersController::Update() {
    if (DevKeyPressed(DevAction::AddUnzoom)) IncreaseBoosterAmountByType(kUnzoom, kDevKeyAmount);
    if (DevKeyPressed(DevAction::AddMagnet)) IncreaseBoosterAmountByType(kMagnet, kDevKeyAmount);
    if (DevKeyPressed(DevAction::AddScoreMultiplier))
        IncreaseBoosterAmountByType(kScoreMultiplier, kDevKeyAmount);
    if (DevKeyPressed(DevAction::AddExtraSpeed))
        IncreaseBoosterAmountByType(kExtraSpeed, kDevKeyAmount);
}

// ---- switching boosters on ----

void BoostersController::ActivateBoosterIngame(int boosterID) {
    // Checked first, so the cast to BoosterTypes and the switch below only see the IDs 0 to 3.
    if (!IsBoosterID(boosterID)) {
        Engine::Log::Warning("boosters: no booster " + std::to_string(boosterID) +
                             ", nothing activated");
        return;
    }
    // The name comes from the button at that index, as the scene set it up.
    const BoosterButtonController* button = ButtonFor(boosterID);
    if (!button)
        Engine::Log::Warning("boosters: no button for booster " + std::to_string(boosterID));
    // Serves the log line only. The switch goes by boosterID, so a button placed at the wrong
    // index changes the logged name but not the booster that starts.
    const BoosterTypes named = button ? button->boosterID : static_cast<BoosterTypes>(boosterID);
    Engine::Log::Info("Booster [#" + std::to_string(boosterID) + "] is activated ==> " +
                      BoosterTypeName(named));

    switch (boosterID) {
        case kUnzoom:
            UnzoomGameCamera();
            break;
        case kMagnet:
            EnableMagnetEffect();
            break;
        case kScoreMultiplier:
            EnableScoreMultiplierBooster();
            break;
        case kExtraSpeed:
            EnableExtraSpeedBooster();
            break;
        default:
            break;
    }
}

// Each start restarts the full countdown; only a booster that is not running gets a routine,
// so a second activation never adds time or runs a second countdown.
void BoostersController::UnzoomGameCamera() {
    // Set before the routine starts, because its first step runs at once and a time of 0 would end
    // the loop immediately. A routine already running reads the same variable, so an activation
    // with 3 s left puts it back to the full time.
    unzoomBoosterRemainingTime = unzoomBoosterMaxTime;
    if (isUnzoomBoosterEnabled) return;
    isUnzoomBoosterEnabled = true;
    StartCoroutine(PerformUnzoomCo());
}

void BoostersController::EnableMagnetEffect() {
    magnetBoosterRemainingTime = magnetBoosterMaxTime;
    if (isMagnetBoosterEnabled) return;
    isMagnetBoosterEnabled = true;
    StartCoroutine(EnableMagnetEffectCo());
}

void BoostersController::EnableScoreMultiplierBooster() {
    scoreMultiplierBoosterRemainingTime = scoreMultiplierBoosterMaxTime;
    if (isScoreMultiplierBoosterEnabled) return;
    isScoreMultiplierBoosterEnabled = true;
    StartCoroutine(EnableScoreMultiplierBoosterCo());
}

void BoostersController::EnableExtraSpeedBooster() {
    extraSpeedBoosterRemainingTime = extraSpeedBoosterMaxTime;
    if (isExtraSpeedBoosterEnabled) return;
    isExtraSpeedBoosterEnabled = true;
    StartCoroutine(EnableExtraSpeedBoosterCo());
}

// ---- timed routines ----
// The first step runs in the frame of activation, every later one a frame after the last.

void BoostersController::StepCountdown(int boosterID, float& remaining, float maxTime) {
    // The reference points at the shared static, so each step is visible to its other readers: a
    // frame of 0.02 s turns 10 into 9.98, and the button gets a fill of 0.998. Without a button
    // the time still runs down.
    remaining -= Engine::Time::deltaTime;
    if (BoosterButtonController* button = ButtonFor(boosterID))
        button->RunTimerUI(remaining, maxTime);
}

Engine::Routine BoostersController::PerformUnzoomCo() {
    StartCameraTransition(0.0f, static_cast<float>(CameraController::unzoomExtraFov));
    while (unzoomBoosterRemainingTime > 0.0f) {
        StepCountdown(kUnzoom, unzoomBoosterRemainingTime, unzoomBoosterMaxTime);
        co_await Engine::NextFrame{};
    }
    // The buttons stay blocked while the view comes back; the flag stays set until then, so
    // an Unzoom picked up meanwhile only refreshes the time.
    canUseBoosters = false;
    StartCameraTransition(static_cast<float>(CameraController::unzoomExtraFov), 0.0f);
    // The routine ends here, so unblocking the buttons and clearing the flag both depend on this
    // delayed call.
    Invoke("EndUnzoomBoosterFlag", &BoostersController::EndUnzoomBoosterFlag,
           kUnzoomClosingSeconds);
}

Engine::Routine BoostersController::EnableMagnetEffectCo() {
    // Shown once for the whole run; a refresh only prolongs the loop below.
    ShowMagnetCircle(true);
    while (magnetBoosterRemainingTime > 0.0f) {
        StepCountdown(kMagnet, magnetBoosterRemainingTime, magnetBoosterMaxTime);
        co_await Engine::NextFrame{};
    }
    // The player may have died meanwhile: then there is no circle left to hide.
    ShowMagnetCircle(false);
    isMagnetBoosterEnabled = false;
}

// Only keeps the time and the flag. The multiplier is read elsewhere when body parts are added, so
// there is no effect to undo at the end.
Engine::Routine BoostersController::EnableScoreMultiplierBoosterCo() {
    while (scoreMultiplierBoosterRemainingTime > 0.0f) {
        StepCountdown(kScoreMultiplier, scoreMultiplierBoosterRemainingTime,
                      scoreMultiplierBoosterMaxTime);
        co_await Engine::NextFrame{};
    }
    isScoreMultiplierBoosterEnabled = false;
}

Engine::Routine BoostersController::EnableExtraSpeedBoosterCo() {
    while (extraSpeedBoosterRemainingTime > 0.0f) {
        StepCountdown(kExtraSpeed, extraSpeedBoosterRemainingTime, extraSpeedBoosterMaxTime);
        co_await Engine::NextFrame{};
    }
    isExtraSpeedBoosterEnabled = false;
}

void BoostersController::EndUnzoomBoosterFlag() {
    // Both change together, so the first click let through again finds the flag off and starts a
    // new routine with its camera move, not just a refresh.
    canUseBoosters = true;
    isUnzoomBoosterEnabled = false;
}

// ---- what the running boosters do ----

// ---- stock ----

void BoostersController::IncreaseBoosterAmountByType(int boosterID, int amount) {
    if (!IsBoosterID(boosterID)) {
        Engine::Log::Warning("boosters: no booster " + std::to_string(boosterID) +
                             ", stock unchanged");
        return;
    }
    PreferenceStore& prefs = PreferenceStore::Instance();
    const std::string key = PrefKeys::BoosterStockKey(boosterID);
    prefs.AddInt(key, amount);
    Engine::Log::Info("BoosterID #" + std::to_string(boosterID) + " amount increased by " +
                      std::to_string(amount));
    // Raised after the store is written, because the buttons answer by reading their stock back
    // from it.
    OnBoosterAmountUpdateAction.Raise();
}

int BoostersController::GetBoosterAmount(int boosterID) {
    return PreferenceStore::Instance().GetInt(PrefKeys::BoosterStockKey(boosterID), 0);
}

void BoostersController::DisplayInitialBoostersAtStart() {
    if (Engine::GameObject* parent = ingameBoostersParent.Get()) parent->SetActive(true);
}

BoosterButtonController* BoostersController::ButtonFor(int boosterID) const {
    // The range check must come before the cast: -1 as a std::size_t would be a huge index far
    // outside the array.
    if (!IsBoosterID(boosterID)) return nullptr;
    Engine::GameObject* go =
        availableIngameBoosterButtons[static_cast<std::size_t>(boosterID)].Get();
    return go ? go->GetComponent<BoosterButtonController>() : nullptr;
}

}  // namespace Coilrush
