#pragma once
// The body shared by the player's snake and the bots: a head object and a chain of body parts
// that trail it, grown one part per frame, shrunk from the tail, scaled and slowed with size.
// The parts are arrays (SnakeBody), drawn and filed for contacts by one holder object.
// Steering, boosting and the contact rules live in the derived classes and the sections
// marked below.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/common/Notification.h"
#include "game/common/SnakeInfo.h"
#include "game/snakes/SnakeBody.h"
#include "game/snakes/SnakeRegistry.h"
#include "platform/core/Scene.h"
#include "platform/math/Vec.h"
#include "platform/physics/ChainCollider.h"
#include "platform/render/SpriteChain.h"
#include "platform/render/SpriteRenderer.h"

namespace Coilrush {

// Scale factor of a snake of totalParts parts, before the cap: 1.01 for one part.
float SnakeScaleFactor(int totalParts, float scaleUpStepsRatio);
// Base forward speed of a snake of totalBodyParts parts, world units per second, never below 1.
float SnakeMoveSpeed(float moveSpeedMax, float sizeBasedSpeedPenalty, int totalBodyParts);
// Heading in degrees (atan2 of y, x) of a direction; a zero direction gives 0.
float HeadingOf(Engine::Vec3 direction);
// The head's next rotation: from currentDeg, t of the shorter way toward targetDeg (a change
// of 190 degrees is made as -170).
float TurnStep(float currentDeg, float targetDeg, float t);
// Counts that are really rates (boosted time, the development key's food) go in ticks of
// 1/60 s rather than frames, so a second costs the same at every frame rate: the whole ticks
// in seconds plus the carry, which keeps the remainder. At 60 frames per second, one a frame.
int TakeTicks(float seconds, float& carry);

class Snake : public SnakeInfo {
  public:
    Snake();

    // ---- movement ----
    float moveSpeed;              // world units per second; recomputed by UpdateSize
    float moveSpeedBoost = 1.0f;  // 1, or the boost factor while boosting
    float rotationSpeed = 3.0f;
    float rotationSpeedBoostPenalty = 1.0f;  // 1, or the match's penalty while boosting
    float bodypartsFollowDelay = 0.0f;       // seconds; the owner sets it every running frame
    float sizeBasedSpeedPenalty = 0.0015f;   // speed lost per body part

    // ---- growth and boost counters ----
    int currentFoodToBodypartCounter = 0;  // food items eaten in this match
    int bodyReduceCounter = 0;             // ticks of 1/60 s (boost starts, for bots)
    int framesNeededForBodyReduce = 100;   // ticks per lost part
    float bodyReduceCarry = 0.0f;          // boosted time short of a whole tick
    int minimumBodyparts = 3;              // boosting needs more parts than this

    // ---- steering ----
    Engine::Vec3 targetPosition{};
    Engine::Vec3 myDirection{};

    // ---- scene-set parts ----
    Engine::Handle<Engine::SpriteRenderer> headShape;
    Engine::ObjectRef headPart;       // its scale at creation is the snake's base scale
    std::string bodyTag = "BotBody";  // what a head that meets a body part sees
    Engine::Sprite bodySprite;        // the parts' look when no skin manager gives one
    float bodyPartRadius = 0.5f;      // contact radius of a part before the snake's scale
    Engine::ObjectRef headGlow;
    Engine::ObjectRef magnetCircle;

    // ---- body ----
    // Made by CreateSnake: draws every part and files them for contacts (tagged bodyTag).
    Engine::ObjectRef bodyPartsHolder;
    // totalBodyParts: SnakeInfo
    SnakeBody body;  // head end first
    Engine::Vec3 initialHeadScale{1.0f, 1.0f, 1.0f};
    Engine::Vec3 initialBodyScale{1.0f, 1.0f, 1.0f};
    Engine::Vec3 bodyScale{1.0f, 1.0f, 1.0f};  // every part's, kept once for all of them
    float scaleUpStepsRatio = 0.01f;           // scale gained per body part
    bool bodyFollows = true;  // off: the parts stay where they were put (a body laid out by hand)

    // ---- identity (nickname: SnakeInfo) ----
    int skinID = 0;

    // Raised when a snake is created and when one dies.
    static inline Notification OnUpdateLeaderboard;

    // ---- building and growing ----
    // Builds the body: call before the snake's first frame, after skinID is set.
    void CreateSnake(Engine::GameObject& actor, bool isBot);
    void AddBodypart(int amount);
    Engine::Routine AddBodypartCo(int amount);  // one part per frame
    void AddBodypartMain();
    void RemoveBodypart();
    void UpdateSize(int totalParts);

    // ---- steering, once per running frame ----
    // The one steering step of the player and the bots: aims at target, turns the head a share
    // of the way there (RotateTowardsInput) and moves it forward along its heading by the
    // snake's speed times speedFactor (the player's extra-speed booster; 1 for bots).
    void SteerToward(Engine::Vec3 target, float speedFactor = 1.0f);
    Engine::Vec3 GetDirectionToMouse() const;  // targetPosition minus the snake's position
    void RotateTowardsInput();
    void MoveTowardsInput(float speedFactor);

    // ---- queries ----
    int GetBodypartsCount() const { return body.Count(); }
    // A part's world position, its depth as z (later parts lie further away).
    Engine::Vec3 PartPosition(int part) const;
    float PartRotation(int part) const;
    // Moves a part by hand (tests, showcases); the follow step takes it from there.
    void SetPartPosition(int part, Engine::Vec3 at);
    // The last part's position, or the head's when there is no part.
    Engine::Vec3 TailPosition() const;
    // The body's look: the sprite every part shows.
    void SetBodySprite(const Engine::Sprite& sprite);
    const Engine::SpriteChain* BodyShape() const { return bodyShape_.Get(); }
    // The snake whose body a collider found by a contact or a query is, or null.
    static Snake* BodyOwnerOf(const Engine::Collider& c);
    static const Engine::GameObject* BodyOwnerObjectOf(const Engine::Collider& c);
    static int GetRandomSkinID();

    // ---- boosters ----
    void EnableMagnetCircle(bool _state);

    // ---- contact and death rules ----
    // The killer's prize for a snake of killedSnakeSize parts.
    virtual void ConvertKillPrizeToBodyparts(int killedSnakeSize);
    // The common death, once per snake: a second fatal contact in the same step does nothing.
    // What a death does (a replacement bot, ghost food, the player's game over, the shake
    // nearby, the removal) is the match's: SceneServices hands the snake to it.
    virtual void Die();

    // ---- run snapshot ----
    // Adds this snake's own state to its entry of the headless run's JSON snapshot.
    virtual void AddSnapshotFields(nlohmann::json& entry) const;

    // ---- frame ----
    // The snake's own late step (LateStep), then its body follows the head.
    void LateUpdate() override;
    void OnDestroy() override;

  protected:
    // What a kind of snake does late in the frame (steering the head); its body follows after.
    virtual void LateStep() {}
    // The body's arrays moved or changed size: the holder's views of them follow.
    void BodyChanged();

  private:
    Engine::Handle<Engine::ChainCollider> bodyCollider_;
    Engine::Handle<Engine::SpriteChain> bodyShape_;
    SnakeRegistry::Entry registryEntry_{this};
};

}  // namespace Coilrush
