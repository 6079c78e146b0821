#include "game/bots/BotController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "game/art/EffectArt.h"
#include "game/art/SnakeSkins.h"
#include "game/common/DeathStats.h"
#include "game/common/DevKeys.h"
#include "game/common/GameLayers.h"
#include "game/common/MatchData.h"
#include "game/common/SceneServices.h"
#include "game/food/FoodController.h"
#include "game/presentation/MatchFeedback.h"
#include "game/presentation/NicknameGenerator.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/snakes/ContactRules.h"
#include "game/snakes/SpawnShield.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Trig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

// Shared by every bot's search: searches never nest, and a warm list allocates nothing.
std::vector<Engine::Collider*>& SearchScratch() {
    static std::vector<Engine::Collider*> scratch;
    return scratch;
}

// Another snake's head, or another bot's body. The player's body is no threat: a bot does not
// shy away from it, which is how the player earns kills.
bool IsThreat(const Engine::Collider& c, const Engine::GameObject& self) {
    const Engine::GameObject& o = c.gameObject();
    if (o.CompareTag("PlayerHead")) return true;
    if (o.CompareTag("BotHead")) return &o != &self;
    if (o.CompareTag("BotBody")) return Snake::BodyOwnerObjectOf(c) != &self;
    return false;
}

}  // namespace

FloatRange BotCooldownRange(float firstValue, float secondValue) {
    return {firstValue > 0.8f ? 2.0f : 10.0f, secondValue > 0.8f ? 20.0f : 30.0f};
}

ShieldDodge DodgeShield(Engine::Vec3 pos, Engine::Vec3 head, Engine::Vec3 heading) {
    pos.z = head.z = heading.z = 0.0f;
    // The nearest point of the lane: the head and the stretch it is about to drive through.
    const Engine::Vec3 ahead = heading * kShieldLaneAhead;
    const float along = std::clamp(((pos.x - head.x) * ahead.x + (pos.y - head.y) * ahead.y) /
                                       (kShieldLaneAhead * kShieldLaneAhead),
                                   0.0f, 1.0f);
    const Engine::Vec3 nearest = head + ahead * along;
    Engine::Vec3 away = pos - nearest;
    const float d = away.Length();
    if (!(d < kShieldClearance)) return {false, pos};
    // Right on the lane: step off it sideways.
    away = d > 0.001f ? away / d : Engine::Vec3{-heading.y, heading.x, 0.0f};
    return {true, nearest + away * (kShieldClearance + kShieldDodgeMargin)};
}

// ---- lifecycle ----

void BotController::Awake() {
    totalBodyParts = 0;
    body.Clear();
    BodyChanged();
    targetPosition = {};
    myDirection = {};
    ShowHeadGlow(false);
    botCanSearchForNewTarget = true;
    botTargetPoint = {};
    botCanUseSpeedBoost = false;
    botDistanceToTarget = std::numeric_limits<float>::infinity();
    // The first boost may start 2 to 8 s after creation, whether or not the match runs.
    StartCoroutine(EnableBotBoostCooldownCo());
    isCrazy = false;
}

void BotController::Start() {
    bornAt_ = Engine::Time::TimeSinceLevelLoad();
    skinID = GetRandomSkinID();
    TintHeadGlow();
    CreateSnake(gameObject(), true);
    if (botTargetPrefab) {
        Engine::GameObject* marker = Engine::Instantiate(botTargetPrefab, transform().position());
        marker->name = gameObject().name + "-Target";
        myTargetInScene = marker->Ref();
    }
    if (NicknameGenerator* names = NicknameGenerator::instance.Get()) {
        nickname = names->GenerateNickname();
        names->CreateStickyNickname(&gameObject());
    }
    BotResetSpeedBoost();
}

void BotController::Update() {
    // Every bot sees the same press, so the whole arena goes crazy together.
    if (DevKeyPressed(DevAction::CrazyBots)) PerformCrazyMove();
}

void BotController::LateStep() {
    // The match's end is not tested: bots keep roaming behind the game-over panel.
    if (!MatchData::state.isGameStarted) return;
    if (smart) ThinkSmart();
    // A chase or a swerve holds its own target until the next look.
    if (!chasing_ && !swerving_) BotFindNewTargetCo(false);
    EnablePeriodicSpeedBoostCo();
    SteerClearOfShield();
    MoveBot();
}

// ---- timings ----

float BotController::BotGetNewCooldown() {
    const float first = Engine::Random::Value();
    const float second = Engine::Random::Value();
    const FloatRange range = BotCooldownRange(first, second);
    return Engine::Random::Range(range.min, range.max);
}

float BotController::BotGetNewSpeedBoostInterval() {
    return Engine::Random::Range(2.0f, 8.0f);
}

float BotController::BotGetNewSpeedBoostDuration() {
    return Engine::Random::Range(1.0f, 4.0f);
}

// ---- targets ----

void BotController::BotFindNewTargetCo(bool forceFind) {
    if (isCrazy || (!botCanSearchForNewTarget && !forceFind)) return;
    botCanSearchForNewTarget = false;
    // Never cancelled: a forced search during a cooldown leaves two running, and the first to
    // end allows the next search.
    StartCoroutine(EnableBotCooldownCo());
    botTargetPoint = GetNewTargetForBot();
    MoveMarker(botTargetPoint);
}

Engine::Routine BotController::EnableBotCooldownCo() {
    co_await Engine::WaitForSeconds(BotGetNewCooldown());
    botCanSearchForNewTarget = true;
}

Engine::Vec3 BotController::GetNewTargetForBot() {
    // Both are drawn on every call, so the random stream does not depend on the outcome.
    const float rx =
        Engine::Random::Range(MatchData::settings.minimumFieldX, MatchData::settings.maximumFieldX);
    const float ry =
        Engine::Random::Range(MatchData::settings.minimumFieldY, MatchData::settings.maximumFieldY);
    const Engine::Vec3 randomPoint{rx, ry, 0.0f};
    if (smart) return SmartTarget(randomPoint);

    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Instance();
    std::vector<Engine::Collider*>& found = SearchScratch();
    const Engine::Vec3 pos = transform().position();
    physics.OverlapSphere(pos, kBotSearchRadius, kSnakeLayerMask, found);
    const Engine::GameObject& self = gameObject();
    for (const Engine::Collider* c : found)
        if (IsThreat(*c, self)) return randomPoint;

    physics.OverlapSphere(pos, kBotSearchRadius, kFoodLayerMask, found);
    if (!found.empty()) return GetClosestObject(found);
    return randomPoint;
}

Engine::Vec3 BotController::GetClosestObject(
    const std::vector<Engine::Collider*>& colliders) const {
    const Engine::Vec3 pos = transform().position();
    const Engine::Collider* best = nullptr;
    float bestDistance = 0.0f;
    for (const Engine::Collider* c : colliders) {
        if (!c) continue;
        const float d = (c->transform().position() - pos).SqrLength();
        // Strictly nearer only: the first of equally near items keeps its place.
        if (!best || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best ? best->transform().position() : pos;
}

Engine::Vec3 BotController::GetNewManeuverPosition(Engine::Vec3 obstaclePos) {
    const Engine::Vec3 pos = transform().position();
    // Not kept inside the arena: an escape near the border may lead over it.
    const Engine::Vec3 p = pos + (pos - obstaclePos) * kBotEscapeFactor;
    MoveMarker(p);
    return p;
}

void BotController::QuickManeuver(Engine::Vec3 hitPoint) {
    BotResetSpeedBoost();
    botTargetPoint = GetNewManeuverPosition(hitPoint);
}

// ---- steering ----

void BotController::MoveBot() {
    if (botTargetPoint.Length() < 0.00001f) return;  // no target: no turning, no moving
    SteerToward(botTargetPoint);                     // boosters act on the player only
    botDistanceToTarget = Engine::Distance(transform().position(), botTargetPoint);
    if (botDistanceToTarget < kBotArrivalDistance) BotFindNewTargetCo(true);
}

// ---- boost ----

void BotController::EnablePeriodicSpeedBoostCo() {
    if (isCrazy || !botCanUseSpeedBoost) return;
    botCanUseSpeedBoost = false;
    // The interval runs from one boost start to the next, so boosts may overlap.
    StartCoroutine(EnableBotBoostCooldownCo());
    StartCoroutine(BotSpeedBoostCo());
}

Engine::Routine BotController::EnableBotBoostCooldownCo() {
    co_await Engine::WaitForSeconds(BotGetNewSpeedBoostInterval());
    botCanUseSpeedBoost = true;
}

Engine::Routine BotController::BotSpeedBoostCo(int counts) {
    moveSpeedBoost = MatchData::settings.moveSpeedBoostMax;
    rotationSpeedBoostPenalty = MatchData::settings.rotationSpeedBoostPenalty;
    bodypartsFollowDelay = MatchData::settings.bodypartsFollowDelayBoost;
    ShowHeadGlow(true);
    ReduceBodyparts(counts);
    co_await Engine::WaitForSeconds(BotGetNewSpeedBoostDuration());
    // Never cancelled: an earlier boost's end resets a later one that is still running.
    BotResetSpeedBoost();
}

void BotController::BotResetSpeedBoost() {
    moveSpeedBoost = 1.0f;
    rotationSpeedBoostPenalty = 1.0f;
    bodypartsFollowDelay = MatchData::settings.bodypartsFollowDelayNormal;
    ShowHeadGlow(false);
}

void BotController::ReduceBodyparts(int counts) {
    for (; counts > 0; --counts) {
        ++bodyReduceCounter;
        if (framesNeededForBodyReduce <= 0 || bodyReduceCounter % framesNeededForBodyReduce != 0)
            continue;
        bodyReduceCounter = 0;
        // A bot boosts whatever its size; its last part stays, so its chain is never empty.
        if (GetBodypartsCount() > 1) RemoveBodypart();
        UpdateSize(totalBodyParts);
    }
}

// ---- crazy mode ----

void BotController::PerformCrazyMove() {
    if (isCrazy) return;
    isCrazy = true;
    Engine::Log::Info("CrazyMode is on");
    StartCoroutine(PerformPlayerHeadHuntCo());
}

Engine::Routine BotController::PerformPlayerHeadHuntCo() {
    float t = 0.0f;
    float carry = 0.0f;  // the hunt boosts every frame: its cost counts time, not frames
    const Engine::GameObject* player = MatchData::GetMainPlayer();
    const Engine::ObjectRef target = player ? player->Ref() : Engine::ObjectRef{};
    while (t < kBotHuntDuration) {
        const Engine::GameObject* go = target.Get();
        if (!go) break;
        t += Engine::Time::deltaTime;
        botTargetPoint = go->transform.position();
        StartCoroutine(BotSpeedBoostCo(TakeTicks(Engine::Time::deltaTime, carry)));
        co_await Engine::NextFrame{};
    }
    isCrazy = false;
}

// ---- contact rules ----

void BotController::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject& self = gameObject();
    // A bot that died earlier in this step takes part in nothing more.
    if (self.IsBeingDestroyed()) return;
    Engine::GameObject& o = other.gameObject();

    if (o.CompareTag("Food") || o.CompareTag("GhostFood")) {
        const bool ghost = o.CompareTag("GhostFood");
        const int perPart = ghost ? MatchData::settings.ghostfoodIntoBodypart
                                  : MatchData::settings.foodIntoBodypart;
        const int score =
            ghost ? MatchData::settings.ghostFoodScore : MatchData::settings.normalFoodScore;
        ++currentFoodToBodypartCounter;
        // The counter is shared by both kinds; the multiple test uses the kind just eaten.
        if (CompletesBodypart(currentFoodToBodypartCounter, perPart)) {
            AddBodypart(score);  // no score multiplier: boosters are the player's
            UpdateSize(totalBodyParts);
        }
        if (FoodController* item = o.GetComponent<FoodController>()) item->Absorb(self);
        return;
    }
    if (o.CompareTag("PlayerBody")) {
        if (SpawnShield::Covers(Snake::BodyOwnerObjectOf(other))) return;  // nobody is hurt
        const Engine::ChainCollider* chain = other.AsChain();
        const Engine::Vec3 at =
            chain ? chain->PartCentre(chain->touchedPart) : o.transform.position();
        SceneServices::Get().Particle(EffectID::kHitBurst, at);
        SceneServices::Get().Particle(EffectID::kHitRing, at);
        if (Snake* player = Snake::BodyOwnerOf(other))
            player->ConvertKillPrizeToBodyparts(GetBodypartsCount());
        PreferenceStore& prefs = PreferenceStore::Instance();
        prefs.AddInt(PrefKeys::kTotalKills, 1);
        ++MatchData::state.playerKills;
        MatchFeedback::Kill(nickname);
        RecordDeath(DeathStats::kPlayerBody);
        Die();
        return;
    }
    if (o.CompareTag("PlayerHead")) {
        if (SpawnShield::Covers(&o)) return;
        RecordDeath(DeathStats::kPlayerHead);
        Die();
        return;
    }
    if (o.CompareTag("BotBody")) {
        if (Snake::BodyOwnerObjectOf(other) == &self) return;  // a snake never dies on itself
        if (Snake* owner = Snake::BodyOwnerOf(other))
            owner->ConvertKillPrizeToBodyparts(GetBodypartsCount());
        RecordDeath(DeathStats::kBotBody);
        Die();
        return;
    }
    if (o.CompareTag("BotHead")) {
        if (&o == &self) return;
        RecordDeath(DeathStats::kBotHead);
        Die();
        return;
    }
    if (o.CompareTag("Border")) {
        RecordDeath(DeathStats::kBorder);
        Die();
    }
}

void BotController::SteerClearOfShield() {
    const Engine::GameObject* player = MatchData::GetMainPlayer();
    if (isCrazy || !SpawnShield::Covers(player)) return;
    const float a = player->transform.rotationZ() * Engine::kDeg2Rad;
    const ShieldDodge dodge = DodgeShield(transform().position(), player->transform.position(),
                                          {Engine::Cos(a), Engine::Sin(a), 0.0f});
    if (!dodge.needed) return;
    const MatchSettings& s = MatchData::settings;
    constexpr float kInside = 6.0f;  // world units: a dodge never leads onto the border
    botTargetPoint = {
        std::clamp(dodge.target.x, s.minimumFieldX + kInside, s.maximumFieldX - kInside),
        std::clamp(dodge.target.y, s.minimumFieldY + kInside, s.maximumFieldY - kInside), 0.0f};
    MoveMarker(botTargetPoint);
    chasing_ = false;  // no hunting a shielded snake either
}

void BotController::RecordDeath(int cause) {
    DeathStats::RecordBot(static_cast<DeathStats::Cause>(cause),
                          Engine::Time::TimeSinceLevelLoad() - bornAt_);
}

// ---- death ----

void BotController::Die() {
    if (Engine::GameObject* marker = myTargetInScene.Get()) Engine::Destroy(marker);
    Snake::Die();
}

// ---- run snapshot ----

void BotController::AddSnapshotFields(nlohmann::json& entry) const {
    Snake::AddSnapshotFields(entry);
    entry["isCrazy"] = isCrazy;
}

// ---- helpers ----

void BotController::TintHeadGlow() {
    // The template's glow was coloured for its own skin; the bot wears a random one.
    const Engine::GameObject* glow = headGlow.Get();
    auto* shape = glow ? glow->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!shape) return;
    const Art::Rgba accent = Art::SkinAccent(skinID);
    shape->color = {accent.r, accent.g, accent.b, shape->color.a};
}

void BotController::ShowHeadGlow(bool shown) {
    if (Engine::GameObject* glow = headGlow.Get()) glow->SetActive(shown);
}

void BotController::MoveMarker(Engine::Vec3 p) {
    if (Engine::GameObject* marker = myTargetInScene.Get()) marker->transform.SetPosition(p);
}

}  // namespace Coilrush
