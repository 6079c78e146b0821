#pragma once
// Every development shortcut in one table: its key, the component that polls it, what it does,
// and whether it needs the development switch (--dev) or works in every build. Components ask
// DevKeyPressed(action) instead of reading the keyboard themselves, so a key that answers two
// actions is visible here, and a new shortcut cannot quietly take a key already in use. None
// fires while a text field is being edited: the field takes every key.
#include <cstddef>
#include <cstdint>

#include "platform/input/Input.h"

namespace Coilrush {

enum class DevAction : std::uint8_t {
    RestartMatch,
    KillAllBots,
    ToggleInterface,
    RefreshLeaderboard,
    EatFakeFood,
    CrazyBots,
    ShakeCamera,
    AddUnzoom,
    AddMagnet,
    AddScoreMultiplier,
    AddExtraSpeed,
    AddXp,
    RemoveXp,
    ResetXp,
    QuickStart,
    SpinTheWheel,
    Count
};

enum class DevKeyBuilds : std::uint8_t {
    DevOnly,  // only with the development switch
    Every,    // also in a player's build
};

enum class DevKeyTrigger : std::uint8_t {
    Down,  // once, on the frame the key goes down
    Held,  // every frame while the key is held
};

struct DevKey {
    DevAction action;
    Engine::Key key;
    const char* owner;  // the component that polls it
    DevKeyBuilds builds;
    DevKeyTrigger trigger;
    // Another action answers the same key on purpose. Any double binding without this mark is
    // a mistake (a test looks).
    bool sharedKey = false;
};

namespace DevKeyRows {
using enum DevAction;
using enum DevKeyBuilds;
using enum DevKeyTrigger;
using Key = Engine::Key;

// One row per action, in the order of DevAction.
inline constexpr DevKey kAll[] = {
    // R reloads the arena; in the arena the experience reset on R reloads it as well.
    {RestartMatch, Key::R, "GameController", DevOnly, Down, true},
    // every bot in the arena dies at once
    {KillAllBots, Key::D, "GameController", DevOnly, Down},
    // hides or shows the match's interface, for clean screenshots
    {ToggleInterface, Key::Alpha9, "GameController", Every, Down},
    // I ranks the snakes now; with the switch it also adds three magnets.
    {RefreshLeaderboard, Key::I, "IngameLeaderboardManager", Every, Down, true},
    // one normal food item a frame, without its effects and sounds
    {EatFakeFood, Key::Return, "PlayerController", DevOnly, Held},
    // every bot sees the press, so all of them go crazy together
    {CrazyBots, Key::Alpha1, "BotController", DevOnly, Down},
    {ShakeCamera, Key::S, "CameraShaker", DevOnly, Down},
    // three more of a booster: U Unzoom, I Magnet, O ScoreMultiplier, P ExtraSpeed
    {AddUnzoom, Key::U, "BoostersController", DevOnly, Down},
    {AddMagnet, Key::I, "BoostersController", DevOnly, Down, true},
    {AddScoreMultiplier, Key::O, "BoostersController", DevOnly, Down},
    {AddExtraSpeed, Key::P, "BoostersController", DevOnly, Down},
    // the saved experience: +150, -150, back to 0; each reloads the scene
    {AddXp, Key::KeypadPlus, "XpManager", DevOnly, Down},
    {RemoveXp, Key::KeypadMinus, "XpManager", DevOnly, Down},
    {ResetXp, Key::R, "XpManager", DevOnly, Down, true},
    // the menu starts a timed match at once
    {QuickStart, Key::Space, "MenuManager", Every, Down},
    // the open wheel spins again at once, once the last spin has shown its result
    {SpinTheWheel, Key::W, "WofController", DevOnly, Down},
};

}  // namespace DevKeyRows

inline constexpr const auto& kDevKeys = DevKeyRows::kAll;

constexpr bool DevKeyRowsInOrder() {
    if (std::size(kDevKeys) != static_cast<std::size_t>(DevAction::Count)) return false;
    for (std::size_t i = 0; i < std::size(kDevKeys); ++i)
        if (static_cast<std::size_t>(kDevKeys[i].action) != i) return false;
    return true;
}
static_assert(DevKeyRowsInOrder(), "one row per development action, in the order of DevAction");

constexpr const DevKey& DevKeyOf(DevAction action) {
    return kDevKeys[static_cast<std::size_t>(action)];
}

// Whether the action's shortcut fires in this frame: its key went down (or is held, for a held
// action), and the development switch is on unless the action works in every build.
bool DevKeyPressed(DevAction action);

}  // namespace Coilrush
