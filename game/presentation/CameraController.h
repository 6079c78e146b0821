#pragma once
// The arena's follow camera: smoothly tracks the player's head, widens the view as the player's
// snake grows and while the Unzoom booster runs, and widens once more at the end of the match.
// Every size here (base, widenings, fade) is the view's reach along the screen's shorter side,
// so a tall screen and a wide one show the same fair area around the head.
// It moves its own object; the Engine::Camera is on that object or on a child of it (so a
// shaker on the child does not fight the follow).
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/render/Camera.h"

namespace Coilrush {

// Widening of the view for the player's size: one world unit per 75 parts above the match's
// starting size, between 0 and 10.
float SizeWidening(int totalBodyParts, int initialBodyParts);
// The camera's half-height for a view whose shorter side spans viewSize world units from the
// centre, on a screen of width x height pixels. A phone held upright sees as far across as a
// wide screen sees up and down, instead of a sliver of the arena.
float HalfHeightForView(float viewSize, int width, int height);

class CameraController : public Engine::Component {
  public:
    static inline Engine::Handle<CameraController> instance;
    static constexpr int unzoomExtraFov = 6;  // world units of the Unzoom booster
    // Current widening of the Unzoom transition, 0 to unzoomExtraFov.
    static inline float currentUnzoomValue = 0.0f;

    static void ResetStatics();

    // The player's snake moves in the late frame too; following after it shows this frame's
    // head, not the last one's.
    static constexpr bool kLateUpdateLast = true;

    // ---- lifecycle ----
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // ---- unzoom booster ----
    void StartUnzoom();  // 0 -> 6 over 2 s
    void EndUnzoom();    // 6 -> 0 over 2 s
    Engine::Routine StartUnzoomCo(float from, float to);

    // ---- end of match ----
    // Widens the view by 3.5 world units over d seconds of game time, linearly.
    void Fadeout(float d);
    Engine::Routine FadeoutCo(float _d);

    // ---- every frame, after all per-frame work ----
    void FollowPlayer();
    void UpdateFOV();

    // ---- queries ----
    float BaseFov() const { return baseFov; }
    float AdditionalFov() const { return additionalFov; }
    // The view's reach along the screen's shorter side, world units from the centre.
    float ViewSize() const { return viewSize; }
    Engine::Camera* GetCamera() const { return myCamera.Get(); }

  private:
    Engine::ObjectRef targetToFollow;
    Engine::Handle<Engine::Camera> myCamera;
    // The camera's half-height for viewSize on the screen as it is now.
    void ApplyView();

    float baseFov = 0.0f;  // the scene's view size, along the shorter side
    float additionalFov = 0.0f;
    float viewSize = 0.0f;
    float curVelX = 0.0f;
    float curVelY = 0.0f;
    float smoothAmount = 0.3f;  // seconds
};

}  // namespace Coilrush
