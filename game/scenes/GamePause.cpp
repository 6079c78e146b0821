// Holding the match: the round pause button on the HUD, beside the clock, and the pause card
// over a dimmed arena with Resume, Restart and Menu. The card's canvas runs while the game is
// held; a click on the dimmed arena carries on, as Space does.
#include <string>

#include "game/common/DrawPass.h"
#include "game/match/PauseController.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/UiKit.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vec2;
using UiKit::Place;

using namespace UiKit::Anchors;

// Beside the clock (220 wide, 12 below the top edge), level with it; its right edge is its
// pivot, so on a small screen it grows to a thumb's size away from the clock.
constexpr float kPauseButtonSize = 64.0f;
constexpr Vec2 kPauseButtonAt{-110.0f - 4.0f, -17.0f + UiKit::kEdgeMargin};
// The card over every other panel.
constexpr int kPauseCanvasOrder = DrawPass::kPanelsCanvas + 5;

void CallPause(void (PauseController::*call)()) {
    if (PauseController* pause = PauseController::instance.Get()) (pause->*call)();
}

// A dark disc with two white bars: the HUD's pause button.
GameObject& BuildPauseButton(Transform& hud) {
    // clear of a notch above it
    Transform& safe = UiKit::SafeArea("PauseButtonArea", hud)->transform();
    Engine::UIImage* disc = UiKit::Image(
        "PauseButton", safe, {kTop, kPauseButtonAt, {kPauseButtonSize, kPauseButtonSize}},
        UiKit::CircleSprite(), UiKit::kHudPill);
    auto* rect = disc->GetComponent<Engine::UIRect>();
    rect->pivot = {1.0f, 1.0f};
    rect->minimumPoints = {UiKit::kThumbPoints, UiKit::kThumbPoints};
    auto* button = disc->gameObject().AddComponent<Engine::UIButton>();
    button->targetGraphic = disc;
    button->AddListener([] { CallPause(&PauseController::Pause); });
    button->clickMethod = "Pause";
    constexpr Vec2 kBar{9.0f, 28.0f};
    for (float x : {-8.5f, 8.5f})
        UiKit::Panel("PauseButton Bar", disc->transform(), {kCentre, {x, 0.0f}, kBar},
                     Color::White(), 3.0f);
    return disc->gameObject();
}

GameObject& BuildPausePanel() {
    GameObject* canvasObject = Engine::Scene::Current().CreateObject("Pause Canvas");
    canvasObject->runsWhilePaused = true;
    auto* canvas = canvasObject->AddComponent<Engine::UICanvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortOrder = kPauseCanvasOrder;
    UiKit::ThumbSized(*canvas);

    // The dimmed arena is a button of its own: a click beside the card carries on, and no
    // click reaches the HUD below.
    Engine::UIRect* root = UiKit::FullScreen("PausePanel", canvas->transform());
    auto* dim = root->gameObject().AddComponent<Engine::UIImage>();
    dim->color = {0.02f, 0.03f, 0.08f, 0.62f};
    auto* backdrop = root->gameObject().AddComponent<Engine::UIButton>();
    backdrop->targetGraphic = dim;
    backdrop->pressedColor = Color::White();  // the dim stays as it is under a press
    backdrop->AddListener([] { CallPause(&PauseController::Resume); });

    constexpr Vec2 kCard{460.0f, 440.0f};
    Engine::UIImage* card =
        UiKit::Panel("PauseCard", UiKit::SafeArea("PauseSafe", root->transform())->transform(),
                     {kCentre, {0.0f, 0.0f}, kCard}, UiKit::kCard, 28.0f);
    // A click on the card itself is not one beside it.
    card->gameObject().AddComponent<Engine::UIButton>()->pressedColor = Color::White();
    Transform& c = card->transform();
    Engine::UIText* title = UiKit::Label("PauseTitle", c, {kTop, {0.0f, -28.0f}, {400.0f, 72.0f}},
                                         "Paused", 60.0f, UiKit::kGold);
    title->shadow = true;
    // what the device has: a phone has no Space key and no mouse to click with
    UiKit::Caption("PauseHint", c, {kTop, {0.0f, -100.0f}, {400.0f, 32.0f}},
                   Engine::Input::isMobilePlatform ? "A tap beside the card carries on"
                                                   : "Space or a click carries on",
                   24.0f);

    struct PanelButton {
        const char* name;
        const char* caption;
        Color color;
        const char* method;
        void (PauseController::*call)();
    };
    constexpr PanelButton kButtons[] = {
        {"ResumeButton", "Resume", UiKit::kGreenButton, "Resume", &PauseController::Resume},
        {"PauseRestartButton", "Restart", UiKit::kBlueButton, "Restart", &PauseController::Restart},
        {"PauseMenuButton", "Menu", UiKit::kBlueButton, "LoadMenu", &PauseController::LoadMenu},
    };
    // the three buttons stacked under the hint, inside the card (a top anchor is their pivot)
    constexpr Vec2 kButton{320.0f, 76.0f};
    float y = -146.0f;
    for (const PanelButton& b : kButtons) {
        UiKit::Button(b.name, c, {kTop, {0.0f, y}, kButton}, b.caption, b.color, b.method,
                      [call = b.call] { CallPause(call); })
            ->isDefault = b.call == &PauseController::Resume;  // Enter carries on
        y -= kButton.y + 16.0f;
    }
    return root->gameObject();
}

}  // namespace

void BuildPauseContent(const GameSceneContext& ctx) {
    GameObject& button = BuildPauseButton(ctx.hudCanvas.transform);
    GameObject& panel = BuildPausePanel();
    auto* pause = Engine::Scene::Current().CreateObject("Pause")->AddComponent<PauseController>();
    pause->pausePanel = panel.Ref();
    pause->pauseButton = button.Ref();
}

}  // namespace Coilrush
