/*
 * Runs the wheel panel from the button press to the shown prize, settling the outcome first and
 * animating it afterwards. SpinTheWheel draws a slice, pays and saves; StopTheWheel and its
 * coroutine then sweep the body to that slice and end in DisplaySpinResult. Two flags tie the
 * steps together: spinShowing_ covers the animation, and resultPending_ lasts until the prize is
 * shown. When only the second is set, Update shows the prize without the animation. The button's
 * state comes from the saved stamp through CheckSpin, and TickCountdown keeps it current.
 */
#include "game/progression/WofController.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "game/art/Sounds.h"
#include "game/common/DevKeys.h"
#include "game/common/SceneRefs.h"
#include "game/common/SceneServices.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/WofItemController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/time/UtcClock.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIInputField.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

constexpr float kResultCloseDelay = 0.5f;  // seconds: the result panel's closing state

PreferenceStore& Prefs() {
    return PreferenceStore::Instance();
}

std::int32_t NowStamp() {
    return SpinTimeStamp(Engine::UtcClock::NowUnixSeconds());
}

// Uses %g so that the log reads -67.5, where std::to_string would give -67.500000.
std::string Degrees(float angle) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(angle));
    return buf;
}

// Resolves the handle at the moment of use; without a live animator the call does nothing.
void PlayState(const Engine::Handle<Engine::UIAnimator>& anim, const char* state) {
    if (Engine::UIAnimator* a = anim.Get()) a->Play(state);
}

void PlayOn(Engine::ObjectRef panel, const char* state) {
    if (Engine::GameObject* go = panel.Get())
        if (auto* a = go->GetComponent<Engine::UIAnimator>()) a->Play(state);
}

}  // namespace

// ---- lifecycle ----

void WofController::Awake() {
    instance = this;
    canSpinTheWheel = false;
    spinResult = -1;
    SetShown(ResultPanel, false);
    selectedItemData.reset();

    // The 0 written here equals kNeverSpun, so a new profile passes CheckSpin and gets its first
    // spin without waiting.
    if (!Prefs().HasKey(PrefKeys::kLastSpinTime)) {
        Prefs().SetInt(PrefKeys::kLastSpinTime, 0);
        Engine::Log::Info("Initial timestamp is saved: " +
                          std::to_string(Prefs().GetInt(PrefKeys::kLastSpinTime, 0)));
    }

    // Slices in the order of the numbers in their names, whatever order they were made in.
    struct Found {
        std::string key;
        Engine::ObjectRef ref;
    };
    // A slice's position in this list is its index, which SpinTargetAngle turns into a stop angle
    // and TypeOfSlice into a prize. If the order did not match the wheel, the pointer would stop
    // at one slice while another one's prize was paid.
    std::vector<Found> found;
    for (Engine::GameObject* o : Engine::Scene::Current().Objects())
        if (o->activeInHierarchy() && !o->IsBeingDestroyed() && o->CompareTag(kWheelItemTag))
            found.push_back({SliceOrderKey(o->name), o->Ref()});
    // A stable sort keeps slices with equal keys in the order the scene listed them.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.key < b.key; });
    wheelItems.clear();
    for (const Found& f : found) wheelItems.push_back(f.ref);
    // A wrong count is only logged. With 14 slices, a draw of 14 or 15 falls outside the list and
    // TypeOfSlice answers NoPrize.
    if (static_cast<int>(wheelItems.size()) != totalWheelItems)
        Engine::Log::Warning("wheel: " + std::to_string(wheelItems.size()) +
                             " slices tagged \"WheelItem\", expected " +
                             std::to_string(totalWheelItems));
    if (static_cast<int>(wheelItemDatas.size()) < kWheelItemTypeCount)
        Engine::Log::Warning("wheel: " + std::to_string(wheelItemDatas.size()) +
                             " prize records, expected " + std::to_string(kWheelItemTypeCount));
}

void WofController::OnEnable() {
    CheckFreeSpinCondition();
}

void WofController::OnDisable() {
    // Its routines end with the panel; the prize is stored already and shows at the next
    // opening.
    if (!spinShowing_) return;
    // resultPending_ stays set on purpose: it is what makes Update call ShowCutShortResult later.
    // The delayed StopTheWheel is cancelled so that it cannot start a sweep for a spin that has
    // stopped showing.
    spinShowing_ = false;
    CancelInvoke("StopTheWheel");
}

void WofController::Update() {
    if (resultPending_ && !spinShowing_) ShowCutShortResult();
    TickCountdown();
    // a W typed into the name field is part of the name
    if (DevKeyPressed(DevAction::SpinTheWheel) && !Engine::UIInputField::AnyFocused())
        SpinTheWheel();
}

// ---- spinning ----

void WofController::CheckFreeSpinCondition() {
    // Must be set before UpdateSpinButton runs, which measures the remaining time from this member
    // and not from the clock.
    currentTime = NowStamp();
    Engine::Log::Info("Current time: " + std::to_string(currentTime));
    const std::int32_t last = Prefs().GetInt(PrefKeys::kLastSpinTime, 0);
    const SpinCheck check = CheckSpin(currentTime, last, spinCooldown);
    if (check.clockBehind) {
        // A clock set back would otherwise hold the wheel until it caught up again, for as long
        // as it was set back: count one cooldown from now instead.
        Engine::Log::Warning("wheel: the clock reads " + std::to_string(currentTime) +
                             ", before the last spin at " + std::to_string(last) +
                             "; the cooldown starts again now");
        // With the stamp moved to the present, UpdateSpinButton reads it back below and finds a
        // whole cooldown left, however far the clock was set back.
        Prefs().SetInt(PrefKeys::kLastSpinTime, StoredSpinStamp(currentTime));
    }
    canSpinTheWheel = check.canSpin;
    Engine::Log::Info(canSpinTheWheel ? "Free spin is allowed" : "Free spin is NOT allowed");
    UpdateSpinButton();
}

// Brings the button, its two labels and countingDown_ in line with canSpinTheWheel.
// DisplaySpinResult sets canSpinTheWheel without calling this, which is why the button stays
// locked and the countdown goes on after a prize is shown.
void WofController::UpdateSpinButton() {
    if (Engine::UIButton* b = spinButtonUI.Get()) b->interactable = canSpinTheWheel;
    SetShown(spinButtonReadyLabel, canSpinTheWheel);
    Engine::UIText* notReady = spinButtonNotreadyLabel.Get();
    if (notReady) notReady->gameObject().SetActive(!canSpinTheWheel);
    countingDown_ = !canSpinTheWheel;
    if (canSpinTheWheel) return;
    const std::int32_t last = Prefs().GetInt(PrefKeys::kLastSpinTime, 0);
    const int remaining = RemainingSpinSeconds(currentTime, last, spinCooldown);
    Engine::Log::Info("remainingTimeToNextSpin: " + std::to_string(remaining));
    if (notReady) notReady->text = NextSpinLabel(remaining);
}

void WofController::SpinTheWheel() {
    if (!canSpinTheWheel) return;
    // Dropped before anything else, so that a repeated press stops at the check above.
    canSpinTheWheel = false;
    SceneServices::Get().Sound(SfxID::kClick, 1.0f);

    // Decided and paid before any of it shows, and saved with the cooldown's start in one
    // write: closing the panel, leaving the menu or quitting now neither loses the prize nor
    // gives a second spin.
    currentTime = NowStamp();
    Prefs().SetInt(PrefKeys::kLastSpinTime, StoredSpinStamp(currentTime));
    spinResult = Engine::Random::Range(0, totalWheelItems);
    Engine::Log::Info("SpinResult: " + std::to_string(spinResult));
    // TypeOfSlice reads spinResult, so the draw has to come first. The copy kept here is what the
    // result panel shows, even if the panel was closed in between.
    selectedItemData = GetItemDataByType(TypeOfSlice(spinResult));
    StorePrize();
    Prefs().Save();
    resultPending_ = true;
    spinShowing_ = true;
    // canSpinTheWheel is false by now, so this locks the button and starts the countdown; with the
    // default cooldown it begins at 01:00:00.
    UpdateSpinButton();

    if (Engine::UIAnimator* wheel = wheelAnimator.Get()) {
        wheel->SetEnabled(true);
        wheel->Play("WheelFakeRotation");
    }
    StartCoroutine(PlayWheelSpinSfxCo());
    if (Engine::UIAnimator* pointer = wheelIndicatorAnimator.Get()) {
        pointer->SetSpeed(1.0f);
        pointer->Play("WheelIndicatorPivot");
    }
    Invoke("StopTheWheel", &WofController::StopTheWheel, kFakeSpinSeconds);
}

// The sweep starts from 0, not from the body's current angle. For slice 4 it ends at 4 * -22.5 =
// -90 degrees.
void WofController::StopTheWheel() {
    const float targetAngle = SpinTargetAngle(spinResult);
    Engine::Log::Info("targetAngle: " + Degrees(targetAngle));
    StartCoroutine(StopTheWheelCo(0.0f, targetAngle));
}

// Turns the body from one angle to the other in about one second, or a tenth of a second when the
// target is 0, then hands over to DisplaySpinResult.
Engine::Routine WofController::StopTheWheelCo(float from, float to) {
    const float sweepSpeed = StopSweepSpeed(to);
    const float tickRate = FinalTickRate(to);
    if (Engine::UIAnimator* pointer = wheelIndicatorAnimator.Get()) pointer->SetSpeed(tickRate);
    // The animator is switched off before the loop starts, leaving the body's rotation to the
    // values written there.
    if (Engine::UIAnimator* wheel = wheelAnimator.Get()) wheel->SetEnabled(false);
    StartCoroutine(PlayFinalWheelSpinSfxCo(tickRate));

    // a linear sweep, one step a frame; the result shows one frame after the wheel arrives
    float t = 0.0f;
    while (t < 1.0f) {
        t += Engine::Time::deltaTime * sweepSpeed;
        // The clamp stops a long frame from overshooting: at t = 0.98 a step of 0.05 gives 1.03,
        // which counts as 1 and lands on the target.
        if (Engine::GameObject* body = wheelBody.Get())
            body->transform.localRotationZ = from + std::clamp(t, 0.0f, 1.0f) * (to - from);
        co_await Engine::NextFrame();
    }
    PlayState(wheelIndicatorAnimator, "Idle");
    DisplaySpinResult();
}

// The first tick sounds at once and the last about 1.9 seconds in, just before StopTheWheel is due
// at 2 seconds.
Engine::Routine WofController::PlayWheelSpinSfxCo() {
    for (int i = 0; i < kFakeSpinTicks; ++i) {
        SceneServices::Get().Sound(SfxID::kWheelTick, 1.0f);
        co_await Engine::WaitForSeconds(kFakeSpinTickInterval);
    }
}

// Waits before each tick, unlike the fake spin, and fits within the sweep. For slice 15 the rate
// 0.94 gives 9 ticks about 0.106 seconds apart, some 0.96 seconds in all; for slice 0 there are
// none.
Engine::Routine WofController::PlayFinalWheelSpinSfxCo(float extraSpinData) {
    const int ticks = FinalTickCount(extraSpinData);
    const float interval = FinalTickInterval(extraSpinData);
    for (int i = 0; i < ticks; ++i) {
        co_await Engine::WaitForSeconds(interval);
        SceneServices::Get().Sound(SfxID::kWheelTick, 1.0f);
    }
}

// ---- the result ----

void WofController::DisplaySpinResult() {
    // With both flags cleared, Update no longer takes this spin for a cut-short one, and
    // TickCountdown may unlock the button once the cooldown has passed.
    spinShowing_ = false;
    resultPending_ = false;
    // The button stays locked, counting down to the next spin; only the development key may
    // spin again at once.
    canSpinTheWheel = true;
    SetShown(ResultPanel, true);
    PlayOn(ResultPanel, "PopIn");

    // Without a stored record the panel falls back to an empty one: no description and the amount
    // x0.
    const WheelItemData shown = selectedItemData.value_or(WheelItemData{});
    if (Engine::UIImage* icon = resultIconUI.Get()) icon->sprite = shown.wheelItemIcon;
    // append, not literal + temporary: GCC 12 warns falsely on that (-Wrestrict)
    SetText(resultValueUI, std::string("x").append(std::to_string(shown.wheelItemValue)));
    SetText(resultDescriptionUI, shown.wheelItemDescription);
    SceneServices::Get().Sound(SfxID::kPrize, 1.0f);
    OnPrizeStored.Raise();
}

// Adds the drawn prize to the booster stock or the coins, depending on its type. NoPrize matches
// neither branch, so nothing is added and the log shows the record's own amount. Saving is left to
// SpinTheWheel, which puts the prize and the stamp in one write.
void WofController::StorePrize() {
    const WheelItemTypes type = TypeOfSlice(spinResult);
    const int value = GetItemDataByType(type).wheelItemValue;
    int total = value;
    if (IsBoosterPrize(type))
        total = Prefs().AddInt(PrefKeys::BoosterStockKey(type), value);
    else if (IsCoinPrize(type))
        total = Prefs().AddInt(PrefKeys::kPlayerCoins, value);
    Engine::Log::Info(std::string("Prize detail: ") + WheelItemTypeName(type) + " / " +
                      std::to_string(total));
}

// Jumps to the state in which StopTheWheelCo would have ended. The animator may still be enabled
// if the panel closed during the fake rotation, so it is switched off before the angle is set.
void WofController::ShowCutShortResult() {
    if (Engine::UIAnimator* wheel = wheelAnimator.Get()) wheel->SetEnabled(false);
    if (Engine::GameObject* body = wheelBody.Get())
        body->transform.localRotationZ = SpinTargetAngle(spinResult);
    PlayState(wheelIndicatorAnimator, "Idle");
    DisplaySpinResult();
}

void WofController::TickCountdown() {
    if (!countingDown_) return;
    const std::int32_t now = NowStamp();
    if (now == currentTime) return;  // a new second only
    const std::int32_t last = Prefs().GetInt(PrefKeys::kLastSpinTime, 0);
    const SpinCheck check = CheckSpin(now, last, spinCooldown);
    // An elapsed cooldown has to wait while a spin is showing or its prize is pending. With a
    // cooldown of 2 seconds and a spin of about 3, the button would otherwise unlock in the middle
    // of the sweep.
    if (check.clockBehind || (check.canSpin && !spinShowing_ && !resultPending_)) {
        CheckFreeSpinCondition();  // set back, or run out: as when the panel opens
        return;
    }
    currentTime = now;
    if (Engine::UIText* label = spinButtonNotreadyLabel.Get())
        label->text = NextSpinLabel(RemainingSpinSeconds(now, last, spinCooldown));
}

void WofController::CloseWheelResultPanel() {
    SceneServices::Get().Sound(SfxID::kClick, 1.0f);
    PlayOn(ResultPanel, "PopOut");
    // The panel is hidden only after the delay, which gives its PopOut state time to play.
    Invoke("CloseWheelResultPanelDelayed", &WofController::CloseWheelResultPanelDelayed,
           kResultCloseDelay);
}

void WofController::CloseWheelResultPanelDelayed() {
    SetShown(ResultPanel, false);
}

// The type's value is the index into the records. A value outside the list gives a default record
// with amount 0 and empty text, so StorePrize then adds nothing.
WofController::WheelItemData WofController::GetItemDataByType(WheelItemTypes itemType) const {
    const int i = static_cast<int>(itemType);
    if (i < 0 || i >= static_cast<int>(wheelItemDatas.size())) return {};
    const WheelItemData& record = wheelItemDatas[static_cast<std::size_t>(i)];
    return {record.wheelItemIcon, record.wheelItemValue, record.wheelItemDescription};
}

// An index outside the list, a slice whose object is gone and one without the component all count
// as NoPrize, so callers need no checks of their own.
WheelItemTypes WofController::TypeOfSlice(int slice) const {
    if (slice < 0 || slice >= static_cast<int>(wheelItems.size())) return NoPrize;
    Engine::GameObject* go = wheelItems[static_cast<std::size_t>(slice)].Get();
    const WofItemController* item = go ? go->GetComponent<WofItemController>() : nullptr;
    return item ? item->itemType : NoPrize;
}

// These statics outlive a wheel object, so they are put back by hand, including the handlers
// registered on OnPrizeStored.
void WofController::ResetStatics() {
    instance.Reset();
    canSpinTheWheel = false;
    spinResult = -1;
    selectedItemData.reset();
    OnPrizeStored.Clear();
}

}  // namespace Coilrush
