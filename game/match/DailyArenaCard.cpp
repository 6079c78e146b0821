/*
 * Fills the daily card from the clock and the saved record, and starts the day's arena. Refresh
 * stores the day's pick, Play passes that same pick on through DailyArena::next, and the scene
 * loads after a short delay. Closing is delayed too, so opening has to cancel a close still
 * pending.
 */
#include "game/match/DailyArenaCard.h"

#include <string>

#include "game/art/Sounds.h"
#include "game/common/Translate.h"
#include "game/progression/DailyRecord.h"
#include "game/progression/PreferenceStore.h"
#include "game/shell/SfxPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/time/UtcClock.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

void ClickSound() {
    if (SfxPlayer* sfx = SfxPlayer::instance.Get()) sfx->PlaySfx(SfxID::kClick, 1.0f);
}

}  // namespace

std::string DailyDateText(std::int64_t day) {
    static constexpr const char* kDays[] = {"Thursday", "Friday",  "Saturday", "Sunday",
                                            "Monday",   "Tuesday", "Wednesday"};  // day 0: Thu
    static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    const Engine::CivilDate d = Engine::UtcClock::DateOfDay(day);
    // The second modulo keeps days before day 0 in range: day -1 gives -1, then 6, which is
    // Wednesday.
    const std::int64_t weekday = ((day % 7) + 7) % 7;
    // each language puts day, month and year in its own order
    return TrFormat("{0} {1} {2} {3}", {Tr(kDays[weekday]), std::to_string(d.day),
                                        Tr(kMonths[d.month - 1]), std::to_string(d.year)});
}

std::string StreakText(int days) {
    // Zero or less means no streak is running, so the card invites the player to play instead of
    // showing a count.
    if (days <= 0) return Tr("Play to start one");
    return days == 1 ? Tr("1 day") : TrFormat("{0} days", {std::to_string(days)});
}

void DailyArenaCard::Refresh(std::int64_t today) {
    pick_ = PickDailyArena(today);
    if (showPick) showPick(pick_);
    const DailyRecord r = LoadDailyRecord(PreferenceStore::Instance());
    const int day = static_cast<int>(today);
    if (Engine::UIText* t = dateUI.Get()) t->text = DailyDateText(today) + " (UTC)";
    if (Engine::UIText* t = bestUI.Get()) {
        const int best = BestOn(r, day);
        // A best of 0 is shown as 0 when the record belongs to this day; the dash is for a day
        // without a score.
        t->text = best > 0 || r.bestDay == day ? std::to_string(best) : "-";
    }
    if (Engine::UIText* t = streakUI.Get()) t->text = StreakText(StreakOn(r, day));
}

void DailyArenaCard::Open() {
    ClickSound();
    // Reopening within half a second of Close would otherwise let the pending CloseNow hide the
    // panel again.
    CancelInvoke("CloseNow");
    Refresh(Engine::UtcClock::Today());
    if (Engine::GameObject* p = panel.Get()) p->SetActive(true);
    if (Engine::UIAnimator* a = animator.Get()) a->Play("DailyPopIn");
}

void DailyArenaCard::Close() {
    ClickSound();
    if (Engine::UIAnimator* a = animator.Get()) a->Play("DailyPopOut");
    // The panel stays active until the delay ends, because hiding it at once would cut off the
    // animation. The name must match the one Open cancels.
    Invoke("CloseNow", &DailyArenaCard::CloseNow, kCloseDelay);
}

void DailyArenaCard::CloseNow() {
    if (Engine::GameObject* p = panel.Get()) p->SetActive(false);
}

// Relies on an earlier Refresh, normally through Open, to have set pick_. GameController takes its
// mode from DailyArena::next and DailyArenaMatch copies the pick, so it has to be set before the
// scene loads.
void DailyArenaCard::Play() {
    ClickSound();
    // The day as the card shows it: a press a moment after midnight plays the arena it named.
    DailyArena::next = pick_;
    Engine::Log::Info("daily: playing the arena of " + Engine::UtcClock::DayText(pick_.day));
    Invoke("LoadArena", &DailyArenaCard::LoadArena, kPlayDelay);
}

void DailyArenaCard::LoadArena() {
    Engine::SceneManager::LoadScene("Game");
}

}  // namespace Coilrush
