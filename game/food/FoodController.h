#pragma once
// One food item. It takes its look from the chosen food skin and pulses in size; when a snake
// eats it, it flies into the eater's head, hides, and (normal food, where the mode allows)
// comes back at a random place 2.25 s later. Ghost food, left by dead snakes, is larger,
// pulses faster and vanishes by itself after 12 s.
#include "game/food/FoodSkin.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vec.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace Coilrush {

enum FoodTypes : int {
    NormalFood = 0,
    GhostFood = 1,
};

// How far a pulse has swollen, 0 to 1, at game time t for a pulse rate: a smoothed ping-pong.
float FoodPulse(double t, float rate);

class FoodController : public Engine::Component {
  public:
    // ---- food constants, shared by every item ----
    static inline float normalFoodMoveSpeed = 2.5f;  // flight rate: 1 / 2.5 = 0.4 s
    static inline float normalFoodRadius = 1.5f;     // factor on the trigger radius
    static inline float ghostFoodMoveSpeed = 3.5f;
    static inline float ghostFoodRadius = 1.25f;
    // Reloaded from the saved "SelectedFoodSkinID" whenever an item is enabled.
    static inline int selectedFoodSkinID = 0;

    // Back to the values the process started with (tests).
    static void ResetStatics();

    // ---- template-set ----
    FoodTypes foodType = NormalFood;  // derived from the tag
    FoodSkinList availableFoodSkins;
    Engine::ObjectRef bodyParent;  // the pulsing part
    Engine::ObjectRef shape;       // carries the sprite
    Engine::ObjectRef trail;       // shown while flying and after coming back
    Engine::ObjectRef ghostGlow;   // optional halo under the sprite, shown for ghost food
    float animSpeed = 0.0f;        // pulse rate in use

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;
    void Update() override { SizeAnimation(); }
    void OnDestroy() override;

    // ---- food ----
    // Kind, flight rate, trigger radius, look and size. The spawner calls it again after
    // tagging a new item, so the radius factor applies twice to a spawned item.
    void InitObjectBasedOnType();
    // Eaten by the snake whose object is target.
    void Absorb(Engine::GameObject& target);
    Engine::Routine MoveTowardsPlayer(Engine::ObjectRef target);
    Engine::Routine RepositionCo();
    void SizeAnimation();

    // ---- state, for the snapshot and tests ----
    bool IsMoving() const { return isMoving; }
    float PulseRate() const { return animSpeed + rndAnimSpeed; }
    Engine::Collider* collider() const { return myCollider.Get(); }

  private:
    const FoodSkin* CurrentSkin() const;
    void ShowItem(bool shown);

    float normalAnimSpeed = 2.0f;
    float ghostAnimSpeed = 6.0f;
    float rndAnimSpeed = 0.0f;  // extra pulse rate: 0, 1 or 2, drawn when the item is created
    Engine::Vec3 startSize{1.0f, 1.0f, 1.0f};
    Engine::Vec3 targetSize{1.3f, 1.3f, 1.0f};
    float currentMoveSpeed = 0.0f;
    bool isMoving = false;
    Engine::Vec3 startPosition{};
    Engine::Handle<Engine::Collider> myCollider;
    float bodyScaleRatio = 1.0f;
    Engine::Handle<Engine::SpriteRenderer> shapeRenderer_;
};

}  // namespace Coilrush
