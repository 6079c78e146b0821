// The loading screen: a snake emblem that grows in (cut short as loading begins), then the
// title, a bar and its status line fading in over a dark floor while the menu is built in the
// background.
#include "game/scenes/LoadingScene.h"

#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/UiKit.h"
#include "game/shell/InitLoader.h"
#include "game/shell/Loading.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Vec2;
using namespace UiKit::Anchors;

// Builds the screen from back to front, then gives the Loading component references to the parts
// it drives. When the boot's objects are missing it stops early, leaving a scene that holds only
// the loader.
void BuildLoadingScene() {
    Engine::Scene& scene = Engine::Scene::Current();
    // Made before the check, so the loader is in the scene on either path.
    scene.CreateObject("InitLoader")->AddComponent<InitLoader>();
    if (InitLoader::BootObjectsMissing()) return;  // the boot comes back here

    Engine::GameObject* canvasObject = scene.CreateObject("Loading Canvas");
    auto* canvas = canvasObject->AddComponent<Engine::UICanvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    // Halfway between matching the width and matching the height, so neither a wide nor a tall
    // screen is scaled by one side alone.
    canvas->matchWidthOrHeight = 0.5f;
    Engine::Transform& root = canvasObject->transform;
    UiKit::FullScreen("Background", root)->gameObject().AddComponent<Engine::UIImage>()->color =
        UiKit::kBackdrop;
    // Skin 0 stands in when none is saved. Both emblems use the same skin.
    const int skin = PreferenceStore::Instance().GetInt(PrefKeys::kSelectedSkinID, 0);

    // the opening emblem, outside the fading screen
    Engine::UIRect* emblem = UiKit::SnakeEmblem(
        "StartEmblem", root, {kCentre, {0.0f, 20.0f}, {420.0f, 120.0f}}, skin, 9);

    Engine::UIRect* screen = UiKit::FullScreen("LoadingScreen", root);
    // One group over the whole screen lets the title, bar and texts fade as one; the background
    // and the opening emblem are its siblings and keep their own opacity.
    auto* group = screen->gameObject().AddComponent<Engine::CanvasGroup>();
    Engine::UIRect* elements =
        UiKit::Rect("LoadingElements", screen->transform(), {kCentre, {}, {640.0f, 420.0f}});
    Engine::Transform& e = elements->transform();
    Engine::UIText* title = UiKit::Label("LoadingTitle", e, {kTop, {0.0f, 0.0f}, {640.0f, 120.0f}},
                                         "Coilrush", 104.0f, UiKit::kGold);
    title->shadow = true;
    UiKit::SnakeEmblem("LoadingEmblem", e, {kTop, {0.0f, -128.0f}, {320.0f, 84.0f}}, skin, 8);

    constexpr Vec2 kBar{560.0f, 34.0f};
    // Measured down from the top of the 420-high box. The bar ends at -284 and the texts below run
    // from -300 to -340, so everything fits inside.
    constexpr float kBarY = -250.0f;
    UiKit::Image("LoadingBarBack", e, {kTop, {0.0f, kBarY}, kBar}, UiKit::ProgressBarSprite(),
                 UiKit::Rgb(0x1b2447))
        ->preserveAspect = false;
    // Same place and size as the bar's back, and made after it to lie on top.
    Engine::UIImage* fill = UiKit::Image("LoadingFill", e, {kTop, {0.0f, kBarY}, kBar},
                                         UiKit::ProgressBarSprite(), UiKit::kGreenButton);
    fill->preserveAspect = false;
    fill->type = Engine::ImageType::Filled;
    fill->fillMethod = Engine::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    // Placed from the middle, the status spans -280 to 160 and the percentage 160 to 280: together
    // exactly the bar's 560, so a longer status line has 440 units before it meets the number.
    Engine::UIText* status =
        UiKit::Caption("LoadingText", e, {kTop, {-60.0f, kBarY - 50.0f}, {440.0f, 40.0f}},
                       "INITIALIZING...", 26.0f);
    status->align = Engine::TextAlign::Left;
    Engine::UIText* percent = UiKit::Label(
        "PercentageText", e, {kTop, {220.0f, kBarY - 50.0f}, {120.0f, 40.0f}}, "0%", 28.0f);
    percent->align = Engine::TextAlign::Right;

    // Comes after the interface because each reference below points to something made above.
    auto* loading = scene.CreateObject("Loading")->AddComponent<Loading>();
    loading->sceneToLoad = "Menu";
    loading->loadingCanvas = group;
    loading->loadingFill = fill;
    loading->loadingText = status;
    loading->percentageText = percent;
    // The parent of title, bar and texts, not the fading screen around it.
    loading->loadingElementsParent = elements->gameObject().Ref();
    loading->startAnimationObject = emblem->gameObject().Ref();
    // Quick at first, then settling: halfway through the time the curve is already at 0.75.
    loading->startAnimCurve = [](float t) { return Engine::Evaluate(Engine::Ease::OutQuad, t); };
}

}  // namespace

void RegisterLoadingScene() {
    // The name is the constant the boot also uses for its default destination, so a rename reaches
    // both.
    Engine::SceneManager::Register(kLoadingScene, BuildLoadingScene);
}

}  // namespace Coilrush
