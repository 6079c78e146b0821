// Touch play's controls: the floating joystick over the left half of the screen, the steering
// target it moves in the arena, the hold-to-boost button at the bottom right, and the platform
// diagnostic with its (development-only) text. The player's settings may swap the sides, size
// the stick, make it more or less sensitive, or steer toward the finger itself.
#include <cstdint>
#include <utility>

#include "game/art/UiArt.h"
#include "game/common/DevMode.h"
#include "game/common/DrawPass.h"
#include "game/input/IngameJoystick.h"
#include "game/input/JoystickPositionController.h"
#include "game/input/PlatformDetector.h"
#include "game/input/ShowsWithJoystick.h"
#include "game/input/SpeedBoostController.h"
#include "game/input/TouchDemoFinger.h"
#include "game/match/GameController.h"
#include "game/progression/PlaySettings.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/UiKit.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::Transform;
using Engine::Vec2;
using UiKit::Place;
using namespace UiKit::Anchors;

// ---- layout, layout units of the 1280 x 720 reference (a phone shows 720 x 1280) ----
constexpr float kBaseSize = 230.0f;
constexpr float kHandleSize = 100.0f;
constexpr float kBoostSize = 136.0f;
// from the bottom-right corner of the safe area (which keeps kEdgeMargin off the screen's edge)
constexpr Vec2 kBoostInset{36.0f - UiKit::kEdgeMargin, 36.0f - UiKit::kEdgeMargin};
constexpr float kDeadZone = 0.1f;  // of the base's radius

constexpr Color kBaseFill{0.04f, 0.06f, 0.14f, 0.35f};
constexpr Color kBaseRim{1.0f, 1.0f, 1.0f, 0.55f};
constexpr Color kKnob{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Color kBoostFace = UiKit::Rgb(0xff7a1f, 0.88f);
constexpr Color kBoostRim{1.0f, 1.0f, 1.0f, 0.8f};

constexpr int kRingPixels = 256;
constexpr float kRingThickness = 14.0f;  // pixels

Engine::Sprite RingSprite() {
    static Engine::TextureCache<Engine::Sprite> cache;
    return cache.Get(
        [] { return Engine::CreatePixelSprite(Art::MakeRingImage(kRingPixels, kRingThickness)); });
}

Engine::Sprite BoostIconSprite() {
    static Engine::TextureCache<Engine::Sprite> cache;
    return cache.Get([] { return Engine::CreatePixelSprite(Art::MakeBoostButtonIcon()); });
}

Engine::UIImage* Picture(const char* name, Transform& parent, Place place, Engine::Sprite sprite,
                         Color color) {
    Engine::UIImage* img = UiKit::Image(name, parent, place, sprite, color);
    img->raycastTarget = false;  // the control underneath takes the touch
    return img;
}

// The player's choices for touch play, read once when the arena is built.
struct TouchOptions {
    bool followFinger = false;
    bool leftHanded = false;  // the boost button at the bottom left, the stick on the right
    float size = 1.0f;        // of the joystick's base and knob
    float deadZone = kDeadZone;
};

TouchOptions ReadTouchOptions() {
    using namespace PlaySettings;
    TouchOptions o;
    o.followFinger = Get(kTouchSteering) == kFollowFinger;
    o.leftHanded = Get(kLeftHanded) == 1;
    o.size = static_cast<float>(Get(kJoystickSize)) / 100.0f;
    // A more sensitive stick steers from a smaller drag.
    o.deadZone = kDeadZone * 100.0f / static_cast<float>(Get(kJoystickSensitivity));
    return o;
}

IngameJoystick* BuildJoystick(Transform& hud, const TouchOptions& options) {
    Engine::UIRect* area = Engine::UIRect::Create("Joystick", &hud);
    // The stick takes the half of the screen the boost button is not on; following the finger
    // takes all of it (the boost button lies above).
    if (options.followFinger)
        area->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    else if (options.leftHanded)
        area->SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    else
        area->SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
    area->sizeDelta = {0.0f, 0.0f};
    auto* stick = area->gameObject().AddComponent<IngameJoystick>();
    stick->deadZone = options.deadZone;
    stick->handleRange = 1.0f;
    stick->showsBase = !options.followFinger;
    stick->edgeMargin = UiKit::kEdgeMargin;  // its ring shows whole, clear of a notch

    const float baseSize = kBaseSize * options.size;
    const float handleSize = kHandleSize * options.size;
    Engine::UIImage* base =
        Picture("Background", area->transform(), {kCentre, {}, {baseSize, baseSize}},
                UiKit::CircleSprite(), kBaseFill);
    Picture("Rim", base->transform(), {kCentre, {}, {baseSize, baseSize}}, RingSprite(), kBaseRim);
    Engine::UIImage* knob =
        Picture("Handle", base->transform(), {kCentre, {}, {handleSize, handleSize}},
                UiKit::CircleSprite(), kKnob);
    stick->background = base->GetComponent<Engine::UIRect>();
    stick->handle = knob->GetComponent<Engine::UIRect>();
    return stick;
}

Engine::GameObject* BuildBoostButton(Transform& hud, bool leftHanded) {
    const Place place =
        leftHanded ? Place{{0.0f, 0.0f}, kBoostInset, {kBoostSize, kBoostSize}}
                   : Place{{1.0f, 0.0f}, {-kBoostInset.x, kBoostInset.y}, {kBoostSize, kBoostSize}};
    // clear of a home bar and of a phone's rounded corners
    Transform& safe = UiKit::SafeArea("BoostButtonArea", hud)->transform();
    Engine::UIImage* face =
        UiKit::Image("BoostButton", safe, place, UiKit::CircleSprite(), kBoostFace);
    // a thumb's size however far a narrow screen shrinks the HUD, grown from its outer corner
    UiKit::GrowToPoints(*face->GetComponent<Engine::UIRect>(),
                        {UiKit::kThumbPoints, UiKit::kThumbPoints});
    Engine::GameObject& go = face->gameObject();
    // The button only tints while held; the boost itself is the press and the release.
    auto* button = go.AddComponent<Engine::UIButton>();
    button->pressedColor = {0.75f, 0.75f, 0.75f, 1.0f};
    go.AddComponent<SpeedBoostController>();

    Picture("Rim", face->transform(), {kCentre, {}, {kBoostSize, kBoostSize}}, RingSprite(),
            kBoostRim);
    const float icon = kBoostSize * 0.58f;
    Picture("Icon", face->transform(), {kCentre, {0.0f, 2.0f}, {icon, icon}}, BoostIconSprite(),
            Color::White());
    return &go;
}

}  // namespace

// The detector survives scene loads with its own small canvas; a later arena finds it there.
void BuildPlatformDetector() {
    if (PlatformDetector::instance) return;
    Engine::Scene& scene = Engine::Scene::Current();
    // Its text must be in place when it wakes, even in a scene built piece by piece.
    scene.BeginBuild();
    Engine::GameObject* root = scene.CreateObject("PlatformDetector");
    auto* canvas = root->AddComponent<Engine::UICanvas>();
    canvas->sortOrder = DrawPass::kDiagnosticsCanvas;
    Engine::UIText* text = UiKit::Label("DebugText", root->transform,
                                        {{0.0f, 0.0f}, {12.0f, 12.0f}, {560.0f, 56.0f}}, "", 16.0f);
    text->align = Engine::TextAlign::Left;
    text->verticalAlign = Engine::VerticalAlign::Bottom;
    text->overflow = Engine::TextOverflow::Overflow;
    text->gameObject().SetActive(DevMode::enabled);
    root->AddComponent<PlatformDetector>()->debugText = text;
    scene.EndBuild();
}

void BuildTouchContent(const GameSceneContext& ctx) {
    Engine::Scene& scene = Engine::Scene::Current();
    Transform& hud = ctx.hudCanvas.transform;

    const TouchOptions options = ReadTouchOptions();
    IngameJoystick* stick = BuildJoystick(hud, options);
    // The match controller hides the joystick when it wakes and shows it once the match starts.
    ctx.match.joystickController = stick->gameObject().Ref();
    Engine::GameObject* boost = BuildBoostButton(hud, options.leftHanded);
    // Shown by the joystick when it shows.
    boost->SetActive(false);
    stick->gameObject().AddComponent<ShowsWithJoystick>()->companion = boost->Ref();

    Engine::GameObject* helper = scene.CreateObject("JoystickPositionController");
    helper->tag = "JoystickPositionController";
    auto* target = helper->AddComponent<JoystickPositionController>();
    target->ingameJoystick = stick;
    target->followFinger = options.followFinger;

    BuildPlatformDetector();

    if (TouchDemoFinger::enabled || (Autopilot::enabled && Engine::Input::isMobilePlatform)) {
        Engine::GameObject* finger = scene.CreateObject("TouchDemoFinger");
        finger->AddComponent<TouchDemoFinger>()->joystick = stick;
    }
}

}  // namespace Coilrush
