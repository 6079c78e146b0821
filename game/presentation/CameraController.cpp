/*
 * Steers the view late in each frame: FollowPlayer eases the object toward the target found in
 * Start, UpdateFOV works out viewSize, and ApplyView writes it to the camera. During the match
 * viewSize is the base size plus the growth widening plus currentUnzoomValue, which a coroutine
 * animates. Once the match is finished UpdateFOV leaves viewSize alone, and FadeoutCo can widen it
 * from where it stood.
 */
#include "game/presentation/CameraController.h"

#include <string>

#include "game/common/MatchData.h"
#include "game/common/SnakeInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

constexpr float kPartsPerWorldUnit = 75.0f;
constexpr float kMaxSizeWidening = 10.0f;  // world units
constexpr float kFadeoutWidening = 3.5f;   // world units
constexpr float kUnzoomRate = 0.5f;        // transitions per second: one takes 2 s

}  // namespace

// 300 parts against a start of 150 give 150 / 75 = 2 units. The cap is reached at 750 extra parts,
// and a snake below its starting size gets 0.
float SizeWidening(int totalBodyParts, int initialBodyParts) {
    const float a = static_cast<float>(totalBodyParts - initialBodyParts) / kPartsPerWorldUnit;
    return Engine::Clamp(a, 0.0f, kMaxSizeWidening);
}

// On 1080 x 1920 a viewSize of 9 becomes 9 * 1920 / 1080 = 16, which leaves 9 units to each side.
// A screen size of zero returns early, before the division.
float HalfHeightForView(float viewSize, int width, int height) {
    if (width <= 0 || height <= 0 || height <= width) return viewSize;
    return viewSize * static_cast<float>(height) / static_cast<float>(width);
}

void CameraController::ResetStatics() {
    instance.Reset();
    currentUnzoomValue = 0.0f;
}

// ---- lifecycle ----

void CameraController::Awake() {
    instance = this;
    Engine::Camera* cam = GetComponent<Engine::Camera>();
    if (!cam) cam = gameObject().GetComponentInChildren<Engine::Camera>(true);
    myCamera = cam;
    if (cam) {
        // Must be read before ApplyView first writes this field: on a tall screen the camera then
        // holds the stretched half-height, not the scene's size.
        baseFov = cam->orthographicSize;
        viewSize = baseFov;
    } else {
        Engine::Log::Warning("camera: no camera on \"" + gameObject().name +
                             "\" or its children, the view will not zoom");
    }
    additionalFov = 0.0f;
    currentUnzoomValue = 0.0f;
}

void CameraController::Start() {
    if (Engine::GameObject* head = Engine::Scene::Current().FindWithTag("PlayerHead"))
        targetToFollow = head->Ref();
}

void CameraController::LateUpdate() {
    FollowPlayer();
    UpdateFOV();
    ApplyView();  // every frame, so a turned phone or a resized window is seen at once
}

// ---- unzoom booster ----

void CameraController::StartUnzoom() {
    StartCoroutine(StartUnzoomCo(0.0f, unzoomExtraFov));
}

void CameraController::EndUnzoom() {
    StartCoroutine(StartUnzoomCo(unzoomExtraFov, 0.0f));
}

// After 1 s t is 0.5 and the smoothstep 0.5, so 0 to 6 stands at 3. The value is written before
// the end test, so the last pass still counts.
Engine::Routine CameraController::StartUnzoomCo(float from, float to) {
    float t = 0.0f;
    for (;;) {
        t += Engine::Time::deltaTime * kUnzoomRate;
        const float s = Engine::SmoothStep01(t);
        currentUnzoomValue = to * s + from * (1.0f - s);
        if (t >= 1.0f) co_return;
        co_await Engine::NextFrame{};
    }
}

// ---- end of match ----

void CameraController::Fadeout(float d) {
    StartCoroutine(FadeoutCo(d));
}

// Relies on isGameFinished being set: while the match runs, UpdateFOV overwrites viewSize in each
// late frame.
Engine::Routine CameraController::FadeoutCo(float _d) {
    if (_d < 0.0f) {
        Engine::Log::Warning("camera: fade-out time " + std::to_string(_d) + " s, using 0");
        _d = 0.0f;
    }
    if (!myCamera) co_return;
    const float start = viewSize;
    const float end = start + kFadeoutWidening;
    float t = 0.0f;
    for (;;) {
        // No time at all means the end size at once, even on a frame of zero length.
        t = _d > 0.0f ? t + Engine::Time::deltaTime / _d : 1.0f;
        if (!myCamera) co_return;
        viewSize = start + (end - start) * Engine::Clamp01(t);
        ApplyView();
        if (t >= 1.0f) co_return;
        co_await Engine::NextFrame{};
    }
}

// ---- every frame ----

void CameraController::FollowPlayer() {
    Engine::GameObject* target = targetToFollow.Get();
    if (!target) return;  // the player is gone: the view stays where it was
    const Engine::Vec3 goal = target->transform.position();
    Engine::Transform& self = transform();
    // Copied whole so that z survives. curVelX and curVelY carry the speed over from frame to
    // frame for SmoothDamp.
    Engine::Vec3 p = self.position();
    const float dt = Engine::Time::deltaTime;
    p.x = Engine::SmoothDamp(p.x, goal.x, curVelX, smoothAmount, dt);
    p.y = Engine::SmoothDamp(p.y, goal.y, curVelY, smoothAmount, dt);
    self.SetPosition(p);
}

void CameraController::UpdateFOV() {
    if (!MatchData::state.isGameStarted || MatchData::state.isGameFinished) return;
    // With no player or no SnakeInfo, additionalFov keeps its last value, so the view does not
    // snap back in.
    if (Engine::GameObject* player = MatchData::GetMainPlayer())
        if (const SnakeInfo* snake = player->GetComponent<SnakeInfo>())
            additionalFov = SizeWidening(snake->totalBodyParts, MatchData::state.initialBodyParts);
    viewSize = baseFov + additionalFov + currentUnzoomValue;
}

void CameraController::ApplyView() {
    if (Engine::Camera* cam = myCamera.Get())
        cam->orthographicSize =
            HalfHeightForView(viewSize, Engine::Screen::Width(), Engine::Screen::Height());
}

}  // namespace Coilrush
