#pragma once
// The AI snake. It has no plan beyond its next target point: every few seconds, or when it
// arrives, it looks around itself; near another snake it leaves for a random point of the arena,
// otherwise it heads for the nearest food. It turns toward the target at a limited rate, boosts
// now and then, and its ray sensor (BotSensorController) swerves it away from what lies ahead.
#include <limits>
#include <vector>

#include "game/snakes/Snake.h"

namespace Engine {
class Collider;
}

namespace Coilrush {

// brain constants
constexpr float kBotSearchRadius = 5.0f;     // world units, threat and food searches
constexpr float kBotArrivalDistance = 2.0f;  // world units, closer forces a new search
constexpr float kBotEscapeFactor = 2.5f;     // escape point = offset from the obstacle x this
constexpr float kBotHuntDuration = 15.0f;    // seconds of the crazy-mode player hunt

struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    bool operator==(const FloatRange&) const = default;
};

// The range of a search cooldown, in seconds, from two uniform values in [0, 1]: mostly
// [10, 30], now and then a shorter bound at either end.
FloatRange BotCooldownRange(float firstValue, float secondValue);

// keeping clear of a shielded snake, world units
constexpr float kShieldClearance = 12.0f;    // closer than this to its lane, a bot turns away
constexpr float kShieldLaneAhead = 20.0f;    // the lane: its head and this far ahead of it
constexpr float kShieldDodgeMargin = 20.0f;  // the dodge point lies this much beyond the clearance

struct ShieldDodge {
    bool needed = false;
    Engine::Vec3 target{};
};
// Where a bot at pos heads to keep clear of a shielded snake whose head is at head, moving along
// heading (a unit vector): away from the nearest point of its lane, or no dodge when the bot is
// clear of it already.
ShieldDodge DodgeShield(Engine::Vec3 pos, Engine::Vec3 head, Engine::Vec3 heading);

class BotController : public Snake {
  public:
    // ---- brain state ----
    bool botCanSearchForNewTarget = true;  // false while a search cooldown runs
    Engine::Vec3 botTargetPoint{};         // (0, 0, 0): no target, the bot stands still
    bool botCanUseSpeedBoost = false;      // false while the boost interval runs
    float botDistanceToTarget = std::numeric_limits<float>::infinity();  // world units
    bool isCrazy = false;  // the player hunt is running
    // The "Smart" skill (SmartBotBrain.cpp): swerves from head-on meetings, cuts off smaller
    // snakes, hunts a small player, grazes food no other head is nearer to. Off: the classic
    // brain alone.
    bool smart = false;

    // ---- scene-set ----
    Engine::Template botTargetPrefab;   // the steering-target marker
    Engine::ObjectRef myTargetInScene;  // its instance, named after the bot + "-Target"

    // ---- lifecycle ----
    void Awake() override;
    void Start() override;
    void Update() override;    // development key
    void LateStep() override;  // search, boost, move: after every other per-frame step
    void OnTriggerEnter(Engine::Collider& other) override;  // the bot's contact rules

    // ---- timings, seconds ----
    float BotGetNewCooldown();
    float BotGetNewSpeedBoostInterval();
    float BotGetNewSpeedBoostDuration();

    // ---- targets ----
    Engine::Vec3 GetNewTargetForBot();
    // The position of the nearest collider; the first of equally near ones wins.
    Engine::Vec3 GetClosestObject(const std::vector<Engine::Collider*>& colliders) const;
    // An escape point on the far side of the bot from the obstacle; moves the marker there.
    Engine::Vec3 GetNewManeuverPosition(Engine::Vec3 obstaclePos);
    void QuickManeuver(Engine::Vec3 hitPoint);
    // A search now unless one is cooling down (forceFind searches regardless). It has no wait,
    // so it is a plain call: a routine frame per bot per frame would cost an allocation each.
    void BotFindNewTargetCo(bool forceFind);
    Engine::Routine EnableBotCooldownCo();

    // ---- steering, once per running frame ----
    // Toward botTargetPoint (none: the bot stands still); arriving forces a new search.
    void MoveBot();

    // ---- boost ----
    void EnablePeriodicSpeedBoostCo();  // no wait either: a plain call, as above
    Engine::Routine EnableBotBoostCooldownCo();
    // counts: what the start adds toward a lost part (one; a hunt step adds its ticks).
    Engine::Routine BotSpeedBoostCo(int counts = 1);
    void BotResetSpeedBoost();
    // Counts a boost start (counts of them) toward a lost body part; a bot never gives up its
    // last part.
    void ReduceBodyparts(int counts = 1);

    // ---- crazy mode (development) ----
    void PerformCrazyMove();
    Engine::Routine PerformPlayerHeadHuntCo();

    // ---- death ----
    void Die() override;

    // ---- run snapshot ----
    void AddSnapshotFields(nlohmann::json& entry) const override;

  private:
    // ---- the smart skill (SmartBotBrain.cpp) ----
    void ThinkSmart();  // a look around a few times a second; may set the target or boost
    Engine::Vec3 SmartTarget(Engine::Vec3 randomPoint);  // a search's choice
    void RecordDeath(int cause);
    // While the player's spawn shield holds, a bot near it or its lane turns away.
    void SteerClearOfShield();

    float smartThinkIn_ = 0.0f;  // seconds to the next look
    bool chasing_ = false;       // the target is a point ahead of prey
    bool swerving_ = false;      // the target is a side step from a head coming head-on
    double bornAt_ = 0.0;        // seconds since the arena loaded

    void ShowHeadGlow(bool shown);
    void TintHeadGlow();
    void MoveMarker(Engine::Vec3 p);
};

}  // namespace Coilrush
