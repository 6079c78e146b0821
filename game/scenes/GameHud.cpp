// The match's interface: the clock at the top centre with the score (or, in the Elimination
// mode, the enemies left) under it, the intro panel that covers the arena for its first moment,
// and the game-over card with its Restart and Menu buttons.
#include <iterator>
#include <string>

#include "game/common/DailyArena.h"
#include "game/common/DrawPass.h"
#include "game/common/Translate.h"
#include "game/match/GameController.h"
#include "game/match/GameoverPanel.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/DailyTwists.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/GameoverRewards.h"
#include "game/scenes/UiKit.h"
#include "game/shell/IntroLoadingController.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIAnimator.h"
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

// ---- HUD layout, layout units of a 1280 x 720 reference (a phone shows 720 x 1280), from the
// top of the HUD's safe area (kEdgeMargin below the screen's edge, or a notch's inset) ----
constexpr float kClockTop = -12.0f + UiKit::kEdgeMargin;
constexpr Vec2 kClockSize{220.0f, 74.0f};
constexpr float kCounterTop = kClockTop - kClockSize.y - 8.0f;
constexpr Vec2 kCounterSize{164.0f, 54.0f};

// The builders run before the controller reads the saved mode, so they read it themselves.
int SavedModeID() {
    return PreferenceStore::Instance().GetInt(PrefKeys::kGameModeID, kTimedMode);
}

// "Timed mode", or the day's arena: "Daily arena: Elimination + Double food".
std::string ModeLine() {
    if (DailyArena::next) return TrFormat("Daily arena: {0}", {DailyArenaTitle(*DailyArena::next)});
    return TrFormat("{0} mode", {Tr(UiKit::ModeName(SavedModeID()))});
}

Engine::UICanvas* MakeCanvas(const char* name, int sortOrder) {
    GameObject* go = Engine::Scene::Current().CreateObject(name);
    auto* canvas = go->AddComponent<Engine::UICanvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortOrder = sortOrder;
    return canvas;
}

// A dark pill with an icon on its left and a number filling the rest.
Engine::UIText* Counter(const std::string& name, Transform& parent, Place place,
                        Engine::Sprite icon, float fontSize, GameObject** groupOut) {
    Engine::UIImage* pill = UiKit::Panel(name, parent, place, UiKit::kHudPill, place.size.y * 0.5f);
    const float h = place.size.y;
    const float iconSize = h * 0.78f;
    UiKit::Image(name + " Icon", pill->transform(),
                 {kLeft, {h * 0.22f, 0.0f}, {iconSize, iconSize}}, icon, Color::White());
    const float textLeft = h * 0.22f + iconSize;
    Engine::UIText* text = UiKit::Label(
        name + " Text", pill->transform(),
        {kLeft, {textLeft, 0.0f}, {place.size.x - textLeft - h * 0.25f, h}}, "0", fontSize);
    if (groupOut) *groupOut = &pill->gameObject();
    return text;
}

// The clock on top; under it the score, or in the Elimination mode the enemies left in the same
// place (the controller shows one of the two).
void BuildTopBar(Transform& hud, GameController& gc) {
    struct CounterRow {
        const char* name;
        float top;
        Vec2 size;
        Engine::Sprite icon;
        float fontSize;
        Color color;
        Engine::Handle<Engine::UIText> GameController::*text;
        Engine::ObjectRef GameController::*group;  // null: always shown
    };
    const CounterRow rows[] = {
        {"Clock", kClockTop, kClockSize, UiKit::StopwatchSprite(), 50.0f, Color::White(),
         &GameController::ingameTimerUI, nullptr},
        {"ScoreGroup", kCounterTop, kCounterSize, UiKit::TrophySprite(), 36.0f, UiKit::kGold,
         &GameController::ingameScoreUI, &GameController::scoreGroup},
        {"EliminationGroup", kCounterTop, kCounterSize, UiKit::EnemyHeadSprite(), 36.0f,
         Color::White(), &GameController::remainingEnemiesUI, &GameController::eliminationGroup},
    };
    for (const CounterRow& r : rows) {
        GameObject* pill = nullptr;
        Engine::UIText* text =
            Counter(r.name, hud, {kTop, {0.0f, r.top}, r.size}, r.icon, r.fontSize, &pill);
        text->color = r.color;
        gc.*r.text = text;
        if (r.group) gc.*r.group = pill->Ref();
    }
    gc.ingameTimerUI->text = "";  // blank until the mode's clock runs
    // the controller shows it in the Elimination mode only
    gc.eliminationGroup.Get()->SetActive(false);
}

// The panel covering the arena while the match scene settles.
void BuildIntroPanel(Transform& panels) {
    Engine::UIRect* root = UiKit::FullScreen("LoadingPanel", panels);
    auto* backdrop = root->gameObject().AddComponent<Engine::UIImage>();
    backdrop->color = UiKit::Rgb(0x0a0e1f);
    auto* anim = root->gameObject().AddComponent<Engine::UIAnimator>();
    anim->AddState(Engine::UIAnimState::FadeOut("HideLoadingPanel", kLoadingPanelHideSeconds));

    Transform& t = root->transform();
    UiKit::SnakeEmblem("Emblem", t, {kCentre, {0.0f, 120.0f}, {300.0f, 90.0f}},
                       PreferenceStore::Instance().GetInt(PrefKeys::kSelectedSkinID, 0));
    Engine::UIText* title = UiKit::Label("Title", t, {kCentre, {0.0f, 10.0f}, {640.0f, 100.0f}},
                                         "Coilrush", 88.0f, UiKit::kGold);
    title->shadow = true;
    UiKit::Label("Mode", t, {kCentre, {0.0f, -62.0f}, {600.0f, 48.0f}}, ModeLine(), 34.0f,
                 UiKit::kCaption);
    UiKit::Label("Hint", t, {kCentre, {0.0f, -120.0f}, {600.0f, 40.0f}}, "Get ready...", 28.0f);

    GameObject* controller = Engine::Scene::Current().CreateObject("IntroLoading");
    auto* intro = controller->AddComponent<IntroLoadingController>();
    intro->loadingPanel = root->gameObject().Ref();
    intro->onPanelHidden = [] {
        if (GameController* match = GameController::instance.Get()) match->StartTheGame();
    };
}

constexpr Color kLossTitle = UiKit::Rgb(0xf2f5ff);
constexpr Color kLossCause = UiKit::Rgb(0xffb4a8);

// First place only (the panel shows it): a warm glow behind the title and a trophy each side.
void BuildWinGlow(Transform& card, GameoverPanel& panel) {
    Engine::UIRect* group = UiKit::Rect("WinGroup", card, {kTop, {0.0f, 0.0f}, {600.0f, 120.0f}});
    Transform& g = group->transform();
    Engine::UIImage* glow = UiKit::Image("WinGlow", g, {kTop, {0.0f, -2.0f}, {460.0f, 104.0f}},
                                         UiKit::CircleSprite(), UiKit::Rgb(0xffd24a, 0.16f));
    glow->preserveAspect = false;
    for (const float x : {-205.0f, 205.0f})
        UiKit::Image("WinTrophy", g, {kTop, {x, -26.0f}, {54.0f, 54.0f}}, UiKit::TrophySprite(),
                     Color::White());
    panel.winGroup = group->gameObject().Ref();
}

// Pieces that burst from the title when the player wins; unseen until then.
void BuildConfetti(Transform& card, GameoverPanel& panel, Vec2 origin) {
    constexpr Color kColours[] = {UiKit::kGold,        UiKit::kGreenButton,  UiKit::kBlueButton,
                                  UiKit::kRedButton,   UiKit::kOrangeButton, UiKit::Rgb(0xff6ad5),
                                  UiKit::Rgb(0x5ef2ff)};
    constexpr int kPieces = 21;
    panel.confettiOrigin = origin;
    for (int i = 0; i < kPieces; ++i) {
        const Vec2 size = i % 2 == 0 ? Vec2{16.0f, 9.0f} : Vec2{9.0f, 14.0f};
        Color colour = kColours[i % std::size(kColours)];
        colour.a = 0.0f;  // the panel shows them when it celebrates
        Engine::UIImage* piece =
            UiKit::Panel("Confetti", card, {kCentre, origin, size}, colour, 3.0f);
        piece->raycastTarget = false;
        panel.confetti.push_back(piece->GetComponent<Engine::UIRect>());
    }
}

// One caption over a big number in a faint box.
Engine::UIText* StatBox(const std::string& name, Transform& parent, Place place,
                        const char* caption) {
    Engine::UIImage* box = UiKit::Panel(name, parent, place, UiKit::kCardInset, 16.0f);
    Transform& t = box->transform();
    UiKit::Caption(name + " Caption", t, {kTop, {0.0f, -14.0f}, {place.size.x - 20.0f, 34.0f}},
                   caption, 24.0f);
    return UiKit::Label(name + " Value", t, {kBottom, {0.0f, 12.0f}, {place.size.x - 20.0f, 80.0f}},
                        "0", 64.0f);
}

void BuildGameoverPanel(Transform& panels, GameController& gc) {
    Engine::UIRect* root = UiKit::FullScreen("GameoverPanel", panels);
    auto* dim = root->gameObject().AddComponent<Engine::UIImage>();
    dim->color = {0.0f, 0.0f, 0.0f, 0.55f};  // also keeps clicks off the arena below
    auto* panel = root->gameObject().AddComponent<GameoverPanel>();
    gc.gameoverPanel = root->gameObject().Ref();

    constexpr Vec2 kCard{600.0f, 700.0f};  // the watch buttons take the bottom row
    // drawn smaller on a screen too short or narrow for it; its buttons keep a thumb's size
    Transform& holder = UiKit::FittedHolder("CardHolder", root->transform(), kCard)->transform();
    Engine::UIImage* card =
        UiKit::Panel("Card", holder, {kCentre, {0.0f, 0.0f}, kCard}, UiKit::kCard, 28.0f);
    auto* anim = card->gameObject().AddComponent<Engine::UIAnimator>();
    anim->AddState(Engine::UIAnimState::PopIn("GameoverPanelIn", 0.4f));
    panel->cardAnimator = anim;
    Transform& c = card->transform();

    BuildWinGlow(c, *panel);
    Engine::UIText* title = UiKit::Label("Title", c, {kTop, {0.0f, -18.0f}, {540.0f, 60.0f}},
                                         "Game Over", 56.0f, kLossTitle);
    title->shadow = true;
    panel->titleUI = title;
    panel->titleColor = kLossTitle;
    panel->winTitleColor = UiKit::kGold;
    // what ended the match: the snake hit and its length, the wall, the clock
    panel->causeUI =
        UiKit::Label("Cause", c, {kTop, {0.0f, -80.0f}, {560.0f, 32.0f}}, "", 25.0f, kLossCause);
    panel->causeColor = kLossCause;
    panel->winCauseColor = UiKit::Rgb(0xffe9a0);
    UiKit::Caption("Mode", c, {kTop, {0.0f, -114.0f}, {540.0f, 22.0f}}, ModeLine(), 19.0f);

    // rank and score side by side
    constexpr Vec2 kBox{250.0f, 140.0f};
    constexpr float kStatsY = 98.0f;
    Engine::UIRect* normal =
        UiKit::Rect("NormalScoreGroup", c, {kCentre, {0.0f, kStatsY}, {540.0f, kBox.y}});
    panel->rankUI = StatBox("Rank", normal->transform(), {kLeft, {10.0f, 0.0f}, kBox}, "RANK");
    panel->scoreUI = StatBox("Score", normal->transform(), {kRight, {-10.0f, 0.0f}, kBox}, "SCORE");
    panel->normalScoreGroup = normal->gameObject().Ref();

    Engine::UIRect* royale =
        UiKit::Rect("BattleRoyaleGroup", c, {kCentre, {0.0f, kStatsY}, {540.0f, kBox.y}});
    panel->battleRoyaleRankUI =
        StatBox("Place", royale->transform(), {kCentre, {0.0f, 0.0f}, {520.0f, kBox.y}}, "PLACE");
    panel->battleRoyaleGroup = royale->gameObject().Ref();

    // The badge astride the score box's top edge when a match beats the best score, clear of
    // the mode line above it and of the box's caption below.
    Engine::UIImage* badge = UiKit::Panel(
        "NewBest", c, {kCentre, {160.0f, kStatsY + kBox.y * 0.5f + 2.0f}, {150.0f, 32.0f}},
        UiKit::kGold, 16.0f);
    UiKit::Caption("NewBest Caption", badge->transform(), {kCentre, {0.0f, 0.0f}, {144.0f, 30.0f}},
                   "NEW BEST!", 21.0f, UiKit::Rgb(0x3a2400));
    panel->newBestUI = badge->gameObject().Ref();

    BuildGameoverRewards(c, *panel, -16.0f, -102.0f);

    // Side by side along the card's bottom, each naming the controller method it calls.
    struct EndButton {
        const char* name;
        float x;
        const char* caption;
        Color color;
        const char* method;
        void (GameController::*call)();
    };
    constexpr EndButton kEndButtons[] = {
        {"RestartButton", -135.0f, "Restart", UiKit::kGreenButton, "Restart",
         &GameController::Restart},
        {"MenuButton", 135.0f, "Menu", UiKit::kBlueButton, "LoadMenu", &GameController::LoadMenu},
    };
    constexpr Vec2 kButton{250.0f, 84.0f};
    constexpr float kButtonsY = 98.0f;  // from the card's bottom edge, over the watch buttons
    for (const EndButton& b : kEndButtons) {
        Engine::UIButton* button =
            UiKit::Button(b.name, c, {kBottom, {b.x, kButtonsY}, kButton}, b.caption, b.color,
                          b.method, [call = b.call] {
                              if (GameController* g = GameController::instance.Get()) (g->*call)();
                          });
        button->GetComponent<Engine::UIRect>()->minimumPoints = {UiKit::kThumbPoints,
                                                                 UiKit::kThumbPoints};
        // Enter (or the pad's A) plays again; Escape (or B) goes to the menu.
        button->isDefault = b.call == &GameController::Restart;
        button->isCancel = b.call == &GameController::LoadMenu;
    }
    BuildWatchButtons(c, root->gameObject(), 24.0f);
    BuildConfetti(c, *panel, {0.0f, kCard.y * 0.5f - 48.0f});  // from the title's middle
}

}  // namespace

void BuildHudContent(const GameSceneContext& ctx) {
    ctx.match.mainCanvas = ctx.hudCanvas.Ref();
    BuildTopBar(UiKit::SafeArea("TopBarArea", ctx.hudCanvas.transform)->transform(), ctx.match);

    Engine::UICanvas* panels = MakeCanvas("Panels Canvas", DrawPass::kPanelsCanvas);
    BuildGameoverPanel(panels->transform(), ctx.match);
    BuildIntroPanel(panels->transform());
}

}  // namespace Coilrush
