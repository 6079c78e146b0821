#pragma once
// The menu's daily arena card: today's arena (its mode and twist, the same for everyone on this
// UTC day), the day's best and the streak of days played, and the button that plays it. What
// the card says is read when it opens, so a menu left open over midnight shows the new day.
#include <functional>

#include "game/common/DailyArena.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Engine {
class UIText;
class UIAnimator;
}  // namespace Engine

namespace Coilrush {

class DailyArenaCard : public Engine::Component {
  public:
    static inline Engine::Handle<DailyArenaCard> instance;

    static constexpr float kCloseDelay = 0.5f;  // seconds: the closing animation plays out
    static constexpr float kPlayDelay = 0.3f;   // the press shows before the arena loads

    // ---- scene-set ----
    Engine::ObjectRef panel;  // the modal
    Engine::Handle<Engine::UIAnimator> animator;
    Engine::Handle<Engine::UIText> dateUI, bestUI, streakUI;
    // Writes the day's mode and twist into the card (the twist table lives in the scene code).
    std::function<void(const DailyArenaPick&)> showPick;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.Get() == this) instance = {};
    }

    // ---- the buttons ----
    void Open();
    void Close();
    void Play();

    // What the card shows for `today` (also when closed): reads the profile.
    void Refresh(std::int64_t today);
    const DailyArenaPick& Pick() const { return pick_; }

  private:
    void CloseNow();
    void LoadArena();

    DailyArenaPick pick_;
};

// "Sunday 3 January 2027"
std::string DailyDateText(std::int64_t day);
// "3 days", "1 day", "Play to start one"
std::string StreakText(int days);

}  // namespace Coilrush
