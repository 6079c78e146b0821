/*
 * Runs one food item from being enabled to being eaten and, for normal food, on to its next place.
 * Awake finds the renderer and base size that the later steps use; OnEnable then reads the saved
 * skin and sets the item up by its tag. Absorb starts two coroutines side by side: one flies the
 * item to its eater, the other hides it and then moves or destroys it. They share isMoving and
 * startPosition, which the second resets once the item lies somewhere new.
 */
#include "game/food/FoodController.h"

#include <string>

#include "game/common/MatchData.h"
#include "game/food/FoodSpawner.h"
#include "game/food/FoodTrail.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

constexpr float kPulseGrowth = 1.3f;         // the pulse swells to 130 % of the start size
constexpr float kGhostLifetime = 12.0f;      // seconds an uneaten ghost item lasts
constexpr float kVisibleAfterEaten = 0.25f;  // seconds the item stays in sight while flying
constexpr float kHiddenBeforeReturn = 2.0f;  // seconds hidden before it lies somewhere else

void SetShown(const Engine::ObjectRef& ref, bool shown) {
    if (Engine::GameObject* go = ref.Get()) go->SetActive(shown);
}

// The saved skin index, or 0. Every item reads it when enabled: a bad value is reported once,
// not once per item.
int ReadSelectedFoodSkin(int skinCount) {
    static int lastReported = -1;
    const int stored = PreferenceStore::Instance().GetInt(PrefKeys::kSelectedFoodSkinID, 0);
    if (stored >= 0 && stored < skinCount) return stored;
    // With no skins loaded every index would be out of range, so nothing is reported then.
    if (stored != lastReported && skinCount > 0) {
        lastReported = stored;
        Engine::Log::Warning("prefs: \"" + std::string(PrefKeys::kSelectedFoodSkinID) + "\" " +
                             std::to_string(stored) + " out of range, using 0");
    }
    return 0;
}

}  // namespace

float FoodPulse(double t, float rate) {
    // Multiplied as double so a long-running clock keeps its precision until the product is
    // narrowed.
    const float s = static_cast<float>(t * static_cast<double>(rate));
    const float p = Engine::PingPong(s, 1.0f);
    // Smooths the triangle wave so the size eases at both ends. At rate 1 and t = 1.5 the wave is
    // 0.5 and so is the result; a full swell and shrink lasts 2 / rate seconds.
    return p * p * (3.0f - 2.0f * p);
}

void FoodController::ResetStatics() {
    normalFoodMoveSpeed = 2.5f;
    // A factor, not a length: the trigger's own radius is multiplied by it.
    normalFoodRadius = 1.5f;
    ghostFoodMoveSpeed = 3.5f;
    ghostFoodRadius = 1.25f;
    // Lasts until the next OnEnable, which reads the saved choice again.
    selectedFoodSkinID = 0;
}

// ---- lifecycle ----

void FoodController::Awake() {
    SetShown(trail, false);
    // Taken before any pulse has changed the scale, since SizeAnimation measures every frame from
    // this size.
    if (const Engine::GameObject* body = bodyParent.Get()) startSize = body->transform.localScale;
    targetSize = startSize * kPulseGrowth;
    rndAnimSpeed = static_cast<float>(Engine::Random::Range(0, 3));  // 0, 1 or 2
    if (Engine::GameObject* s = shape.Get())
        shapeRenderer_ = s->GetComponent<Engine::SpriteRenderer>();
}

void FoodController::OnEnable() {
    const int skinCount = availableFoodSkins ? static_cast<int>(availableFoodSkins->size()) : 0;
    selectedFoodSkinID = ReadSelectedFoodSkin(skinCount);
    isMoving = false;
    // Where a flight starts; RepositionCo must renew it whenever it moves the item.
    startPosition = transform().position();
    myCollider = GetComponent<Engine::Collider>();
    InitObjectBasedOnType();
}

void FoodController::OnDestroy() {
    if (foodType != GhostFood) return;
    // The spawner may already be gone when a scene is torn down, so a missing one is skipped.
    if (FoodSpawner* spawner = FoodSpawner::instance.Get()) spawner->UpdateGhostFoodsInScene(-1);
}

// ---- food ----

const FoodSkin* FoodController::CurrentSkin() const {
    if (!availableFoodSkins || availableFoodSkins->empty()) return nullptr;
    const auto& skins = *availableFoodSkins;
    // Checked against this item's own list, falling back to the first skin instead of reading past
    // the end.
    const int id = selectedFoodSkinID >= 0 && selectedFoodSkinID < static_cast<int>(skins.size())
                       ? selectedFoodSkinID
                       : 0;
    return &skins[id];
}

void FoodController::InitObjectBasedOnType() {
    // An object with neither tag keeps the foodType it already had.
    if (gameObject().CompareTag("Food"))
        foodType = NormalFood;
    else if (gameObject().CompareTag("GhostFood"))
        foodType = GhostFood;

    const FoodSkin* skin = CurrentSkin();
    Engine::Collider* trigger = myCollider.Get();
    if (foodType == NormalFood) {
        currentMoveSpeed = normalFoodMoveSpeed;
        if (trigger) trigger->radius *= normalFoodRadius;
        bodyScaleRatio = skin ? skin->normalSize : 1.0f;
        animSpeed = normalAnimSpeed;
    } else {
        currentMoveSpeed = ghostFoodMoveSpeed;
        if (trigger) trigger->radius *= ghostFoodRadius;
        bodyScaleRatio = skin ? skin->bigSize : 1.0f;
        animSpeed = ghostAnimSpeed;
        // Counted from set-up, not from being eaten; an eaten ghost usually goes sooner, through
        // RepositionCo.
        Engine::Destroy(&gameObject(), kGhostLifetime);
    }
    SetShown(ghostGlow, foodType == GhostFood);
    // Without a skin the item keeps the sprite, colour and scale it was built with; speed, trigger
    // and glow are already set.
    if (!skin) return;

    Engine::SpriteRenderer* renderer = shapeRenderer_.Get();
    if (renderer && !skin->availableIcons.empty())
        renderer->sprite = skin->availableIcons[Engine::Random::Range(
            0, static_cast<int>(skin->availableIcons.size()))];
    if (renderer && skin->canUseRandomizedColors && !skin->availableColors.empty())
        renderer->color = skin->availableColors[Engine::Random::Range(
            0, static_cast<int>(skin->availableColors.size()))];
    // One draw serves both axes, so the shape varies in size without being stretched.
    const float r = Engine::Random::Range(skin->minRandomSize, skin->maxRandomSize);
    if (Engine::GameObject* s = shape.Get())
        s->transform.localScale = {r * bodyScaleRatio, r * bodyScaleRatio, 1.0f};

    // The halo and the trail take the item's colour, so a tinted item glows in its own tint.
    const Engine::Color tint = renderer ? renderer->color : Engine::Color::White();
    // The halo keeps its own alpha, so its strength does not depend on the skin's colours.
    if (Engine::GameObject* glow = ghostGlow.Get())
        if (auto* halo = glow->GetComponent<Engine::SpriteRenderer>())
            halo->color = {tint.r, tint.g, tint.b, halo->color.a};
    if (Engine::GameObject* t = trail.Get())
        if (auto* tail = t->GetComponent<FoodTrail>()) tail->SetTint(tint);
}

void FoodController::Absorb(Engine::GameObject& target) {
    if (Engine::Collider* trigger = myCollider.Get()) trigger->SetEnabled(false);  // eaten once
    SetShown(trail, true);
    StartCoroutine(MoveTowardsPlayer(target.Ref()));
    StartCoroutine(RepositionCo());
}

Engine::Routine FoodController::MoveTowardsPlayer(Engine::ObjectRef target) {
    // isMoving stays true after the flight ends or is cut short; RepositionCo clears it.
    if (isMoving) co_return;
    isMoving = true;
    float t = 0.0f;
    while (t < 1.0f) {
        // An eater that died mid-flight leaves the item where it was.
        const Engine::GameObject* eater = target.Get();
        if (!eater) co_return;
        // Progress runs from 0 to 1 in 1 / currentMoveSpeed seconds: at 2.5 that is 0.4 s, so the
        // item is hidden for roughly the last 0.15 s.
        t += Engine::Time::deltaTime * currentMoveSpeed;
        const float h = Engine::SmoothStep01(t);
        // The eater's current position: the item homes in on a moving head.
        const Engine::Vec3 to = eater->transform.position();
        // Measured from the fixed start, not the current place, so h is the share of the whole
        // path even while the head moves.
        transform().SetPosition({startPosition.x + (to.x - startPosition.x) * h,
                                 startPosition.y + (to.y - startPosition.y) * h, 0.0f});
        co_await Engine::NextFrame{};
    }
}

Engine::Routine FoodController::RepositionCo() {
    // The flight goes on hidden after this.
    co_await Engine::WaitForSeconds(kVisibleAfterEaten);
    ShowItem(false);
    // Ghost food, and all food in a mode that forbids new food, is removed for good here.
    if (gameObject().CompareTag("GhostFood") ||
        !MatchData::state.canSpawnNewFoodFromPickedupFoods) {
        Engine::Destroy(&gameObject());
        co_return;
    }
    // The item moves 2.25 s after being eaten, which must outlast the flight. A speed below about
    // 0.44 would leave MoveTowardsPlayer still setting the position afterwards.
    co_await Engine::WaitForSeconds(kHiddenBeforeReturn);
    transform().SetPosition(MatchData::GetRandomPositionInMap());
    startPosition = transform().position();
    isMoving = false;
    ShowItem(true);
    // Comes last, when isMoving and startPosition are ready for the next Absorb.
    if (Engine::Collider* trigger = myCollider.Get()) trigger->SetEnabled(true);
}

void FoodController::ShowItem(bool shown) {
    SetShown(trail, shown);
    SetShown(shape, shown);
}

void FoodController::SizeAnimation() {
    Engine::GameObject* body = bodyParent.Get();
    if (!body) return;
    // The item's random 0, 1 or 2 is added to the rate so that items do not all pulse in step.
    const float h = FoodPulse(Engine::Time::time, animSpeed + rndAnimSpeed);
    // A start width of 1.0 reaches 1.15 at h = 0.5 and 1.3 at h = 1; z is left alone.
    body->transform.localScale = {startSize.x + (targetSize.x - startSize.x) * h,
                                  startSize.y + (targetSize.y - startSize.y) * h, startSize.z};
}

}  // namespace Coilrush
