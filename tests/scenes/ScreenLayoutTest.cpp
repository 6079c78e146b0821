// Every screen of the game laid out on the screens players bring (a desktop window, a short
// wide window, phones held either way, some with a notch and a home bar), with normal and large
// text: every text and control the player can see lies on the screen, clear of its covered
// edges, inside every card or button it belongs to, clear of every other one; each control is
// big enough for a thumb, and each text stands out 4.5 : 1 from the kit's colours under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "game/common/MatchData.h"
#include "game/common/Translate.h"
#include "game/input/ReplaySession.h"
#include "game/match/DailyArenaCard.h"
#include "game/match/GameController.h"
#include "game/match/GameoverPanel.h"
#include "game/match/PauseController.h"
#include "game/match/ReplayViewer.h"
#include "game/progression/PlaySettings.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/ShopController.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"
#include "game/shell/ControlsPanel.h"
#include "game/shell/HelpPanel.h"
#include "game/shell/MenuManager.h"
#include "game/shell/StatsPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/time/UtcClock.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIInputField.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIText.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UIWalk.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush {
namespace {

using Engine::GameObject;
using Engine::Rect;

// A thumb's smallest target, in points (window or CSS pixels).
constexpr float kThumbPoints = 44.0f;
// Nothing the player reads or presses comes nearer the screen's (safe) edge, in pixels.
constexpr float kEdgePixels = 4.0f;
constexpr float kSlack = 0.5f;  // pixels of rounding

struct ScreenSize {
    const char* name;
    int width, height;
    Engine::ScreenInsets insets;  // points
};

const ScreenSize kSizes[] = {
    {"Desktop1280x720", 1280, 720, {}},
    {"Phone390x844", 390, 844, {0.0f, 47.0f, 0.0f, 34.0f}},  // notch above, home bar below
    {"Landscape844x390", 844, 390, {47.0f, 0.0f, 47.0f, 21.0f}},
    {"SmallPhone360x640", 360, 640, {}},
    {"Short1280x400", 1280, 400, {}},
};

void PrintTo(const ScreenSize& s, std::ostream* os) {
    *os << s.name;
}

// ---- opening each screen as a player would ----

void Settle() {
    HeadlessFrame::RunFrames(90);  // past every pop-in and slide
}

bool WaitFor(const std::function<bool()>& done) {
    for (int f = 0; f < 900 && !done(); ++f) HeadlessFrame::RunFrames(1);
    return done();
}

bool OpenMenu() {
    if (!Engine::SceneManager::LoadSceneNow("Menu")) return false;
    if (!WaitFor([] {
            return Engine::SceneManager::ActiveSceneName() == "Menu" && MenuManager::instance.Get();
        }))
        return false;
    HeadlessFrame::RunFrames(40);  // past the opening rise, as a player's first press
    return true;
}

MenuManager& Menu() {
    return *MenuManager::instance.Get();
}

bool OpenControlsPage(int page) {
    if (!OpenMenu()) return false;
    Menu().DisplaySettingPanel();
    Settle();
    GameObject* open = Engine::Scene::Current().Find("ControlsButton");
    auto* button = open ? open->GetComponent<Engine::UIButton>() : nullptr;
    if (!button) return false;
    button->Click();
    Settle();
    GameObject* go = Engine::Scene::Current().Find("ControlsPanel");
    ControlsPanel* c = go ? go->GetComponent<ControlsPanel>() : nullptr;
    if (!c) return false;
    c->ShowPage(page);
    Settle();
    return true;
}

bool OpenHelpSlide(int slide) {
    if (!OpenMenu()) return false;
    Menu().DisplayHelpPanel();
    Settle();
    for (int i = 1; i < slide; ++i) {
        GameObject* panel = Menu().helpPanel.Get();
        HelpPanel* help = panel ? panel->GetComponent<HelpPanel>() : nullptr;
        if (!help) return false;
        help->NextSlide();
        Settle();
    }
    return true;
}

bool OpenMatch() {
    Engine::Input::isMobilePlatform = true;  // the touch controls are on screen too
    if (!Engine::SceneManager::LoadSceneNow("Game")) return false;
    if (!WaitFor([] { return GameController::state.isGameStarted; })) return false;
    Settle();
    return true;
}

// A short match recorded and then watched as a player would from the game-over card: the
// viewer's bar over the replayed arena, or (to its end) the card that closes the replay.
bool OpenReplay(bool toTheEnd) {
    ReplaySession::recordMatches = true;
    if (!Engine::SceneManager::LoadSceneNow("Game")) return false;
    auto liveFrames = [](int n) {
        for (int i = 0; i < n; ++i) {
            Engine::FrameLoop::RunFrame(ReplaySession::BeginLiveFrame(HeadlessFrame::kFrame));
            ReplaySession::EndFrame();
        }
    };
    for (int i = 0; i < 600 && !ReplaySession::Recording(); ++i) liveFrames(1);
    liveFrames(180);
    ReplaySession::EndOfRun();
    const Replay* recorded = ReplaySession::LastRecording();
    if (!recorded || !ReplaySession::StartReplay(*recorded, true).empty()) return false;
    if (!Engine::SceneManager::LoadSceneNow("Game")) return false;
    for (int i = 0; i < 600 && !ReplaySession::ReplayLive(); ++i) liveFrames(1);
    if (!ReplaySession::ReplayLive()) return false;
    for (int i = 0; ReplaySession::ReplayFramesLeft() && (toTheEnd || i < 90); ++i) {
        ReplaySession::RunRecordedFrame();
        ReplaySession::EndFrame();
    }
    if (!toTheEnd) return true;
    liveFrames(90);
    const ReplayViewer* viewer = ReplayViewer::instance.Get();
    const GameObject* card = viewer ? viewer->endCard.Get() : nullptr;
    return card && card->activeSelf();
}

struct ScreenCase {
    const char* name;
    std::function<bool()> open;
};

// The statistics page on one tab, over a profile of 30 matches and two weeks of play, or over
// a new one.
bool OpenStatsTab(int tab, bool played) {
    if (played) {
        PreferenceStore& prefs = PreferenceStore::Instance();
        std::string history, days;
        for (int i = 0; i < 30; ++i)
            history += (i ? ";" : "") + std::to_string(i % 5) + "," +
                       std::to_string(1000000 - i * 3137) + "," + std::to_string(1 + i * 7 % 80) +
                       "," + std::to_string(i % 12);
        for (int d = 0; d < 14; ++d)
            days +=
                (d ? ";" : "") + std::to_string(20454 - d) + ":" + std::to_string(86400 - d * 997);
        prefs.SetString(PrefKeys::kMatchHistory, history);
        prefs.SetString(PrefKeys::kPlayTimeByDay, days);
        prefs.SetInt(PrefKeys::kSavedBestScore, 1234567);
        for (int mode = 0; mode < 5; ++mode)
            prefs.SetInt(PrefKeys::kModeBestScores[mode], 1234567 - mode * 200000);
        prefs.SetInt(PrefKeys::kLongestSnake, 1234567);
        prefs.SetInt(PrefKeys::kMostKillsInMatch, 88);
        prefs.SetInt(PrefKeys::kTotalKills, 123456);
    }
    Engine::UtcClock::Set(20454 * 86400 + 3600);  // the last day of the record
    if (!OpenMenu()) return false;
    Menu().DisplayPlayerProfilePanel();
    Settle();
    GameObject* open = Engine::Scene::Current().Find("StatsButton");
    auto* button = open ? open->GetComponent<Engine::UIButton>() : nullptr;
    if (!button) return false;
    button->Click();
    Settle();
    StatsPanel* stats = StatsPanel::instance.Get();
    if (!stats) return false;
    stats->ShowTab(tab);
    Settle();
    return true;
}

const ScreenCase kScreens[] = {
    {"Menu", [] { return OpenMenu() && (Settle(), true); }},
    {"Modes", [] { return OpenMenu() && (Menu().OpenModeSelectionPanel(), Settle(), true); }},
    // a first run: the first match goes through the tutorial, which has no close button yet
    {"FirstRunTutorial",
     [] {
         PreferenceStore::Instance().SetInt(PrefKeys::kTutorialIsShown, 0);
         return OpenMenu() && (Menu().LoadGame(kTimedMode), Settle(), Menu().IsHelpPanelVisible());
     }},
    // each mode's best in its button's corner, as long as a record gets
    {"ModesWithBests",
     [] {
         for (const char* key : PrefKeys::kModeBestScores)
             PreferenceStore::Instance().SetInt(key, 1234567);
         return OpenMenu() && (Menu().OpenModeSelectionPanel(), Settle(), true);
     }},
    {"Profile", [] { return OpenMenu() && (Menu().DisplayPlayerProfilePanel(), Settle(), true); }},
    {"Wheel", [] { return OpenMenu() && (Menu().DisplayWheelOfFortunePanel(), Settle(), true); }},
    {"Settings", [] { return OpenMenu() && (Menu().DisplaySettingPanel(), Settle(), true); }},
    {"ArenaFloor",
     [] {
         return OpenMenu() &&
                (Menu().DisplaySettingPanel(), Settle(), Menu().DisplayBgPanel(), Settle(), true);
     }},
    {"FoodStyle",
     [] {
         return OpenMenu() &&
                (Menu().DisplaySettingPanel(), Settle(), Menu().DisplayFoodPanel(), Settle(), true);
     }},
    {"Daily",
     [] {
         if (!OpenMenu() || !DailyArenaCard::instance) return false;
         DailyArenaCard::instance->Open();
         Settle();
         return true;
     }},
    {"SoundSwitches",
     [] { return OpenMenu() && (Menu().ClickOnAudioSettingButton(), Settle(), true); }},
    {"Shop",
     [] {
         return Engine::SceneManager::LoadSceneNow("Skins") &&
                WaitFor([] { return ShopController::instance.Get() != nullptr; }) &&
                (Settle(), true);
     }},
    {"NotEnoughCoins",
     [] {
         if (!Engine::SceneManager::LoadSceneNow("Skins") ||
             !WaitFor([] { return ShopController::instance.Get() != nullptr; }))
             return false;
         Settle();
         GameObject* dearest = Engine::Scene::Current().Find("SkinItem-8");
         auto* b = dearest ? dearest->GetComponent<Engine::UIButton>() : nullptr;
         if (!b) return false;
         b->Click();
         Settle();
         return true;
     }},
    {"StatsMatches", [] { return OpenStatsTab(StatsPanel::kMatchesTab, true); }},
    {"StatsModes", [] { return OpenStatsTab(StatsPanel::kModesTab, true); }},
    {"StatsDays", [] { return OpenStatsTab(StatsPanel::kDaysTab, true); }},
    {"StatsMatchesNew", [] { return OpenStatsTab(StatsPanel::kMatchesTab, false); }},
    {"StatsModesNew", [] { return OpenStatsTab(StatsPanel::kModesTab, false); }},
    {"StatsDaysNew", [] { return OpenStatsTab(StatsPanel::kDaysTab, false); }},
    {"Match", [] { return OpenMatch(); }},
    // the boost button at the bottom left: the booster row must make way for it
    {"MatchLeftHanded",
     [] {
         PreferenceStore::Instance().SetInt(PrefKeys::kLeftHandedControls, 1);
         return OpenMatch();
     }},
    {"Pause",
     [] {
         if (!OpenMatch() || !PauseController::instance.Get()) return false;
         PauseController::instance->Pause();
         Settle();
         return true;
     }},
    {"Help1", [] { return OpenHelpSlide(1); }},
    {"Help2", [] { return OpenHelpSlide(2); }},
    {"Help3", [] { return OpenHelpSlide(3); }},
    {"Help4", [] { return OpenHelpSlide(4); }},
    {"Controls1", [] { return OpenControlsPage(0); }},
    {"Controls2", [] { return OpenControlsPage(1); }},
    {"Replay", [] { return OpenReplay(false); }},
    {"ReplayOver", [] { return OpenReplay(true); }},
    // the Elimination card shows the placing among the survivors in place of rank and score
    {"GameoverElimination",
     [] {
         PreferenceStore::Instance().SetInt(PrefKeys::kGameModeID, kEliminationMode);
         if (!OpenMatch() || !GameController::instance.Get()) return false;
         GameController::instance->Gameover(0.0f);
         if (!WaitFor([] { return GameoverPanel::instance.Get() != nullptr; })) return false;
         HeadlessFrame::RunFrames(240);
         return true;
     }},
    {"Gameover",
     [] {
         if (!OpenMatch() || !GameController::instance.Get()) return false;
         GameController::instance->Gameover(0.0f);
         if (!WaitFor([] { return GameoverPanel::instance.Get() != nullptr; })) return false;
         HeadlessFrame::RunFrames(240);  // the card's count-up and its buttons' entrance
         return true;
     }},
};

void PrintTo(const ScreenCase& s, std::ostream* os) {
    *os << s.name;
}

// ---- what the player sees ----

struct Item {
    GameObject* object = nullptr;
    Rect rect;
    bool control = false;
    bool cutText = false;
    float contrast = 21.0f;  // a text's, against what is drawn under its middle
};

// A flat colour laid over part of the screen: a plain rectangle or one of the kit's tinted
// shapes (panels, buttons, discs, bars), whose pictures are white.
struct Paint {
    Rect rect;
    Engine::Color color;
    bool known = true;  // false: a picture of its own colours (an icon, a star), not the kit's
};

bool PaintsFlat(const Engine::UIImage& img) {
    const std::uint32_t t = img.sprite.texture;
    return t == 0 || t == UiKit::PanelSprite().texture || t == UiKit::ButtonSprite().texture ||
           t == UiKit::CircleSprite().texture || t == UiKit::ProgressBarSprite().texture;
}

Engine::Color Over(Engine::Color top, Engine::Color under) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + under.r * (1.0f - a), top.g * a + under.g * (1.0f - a),
            top.b * a + under.b * (1.0f - a), 1.0f};
}

bool Contains(const Rect& r, Engine::Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

Engine::Color Tinted(const Engine::UIGraphic& g, float alpha) {
    return {g.color.r * g.stateTint.r, g.color.g * g.stateTint.g, g.color.b * g.stateTint.b,
            g.color.a * g.stateTint.a * alpha};
}

// The text belongs to a button the player cannot press now (a greyed Buy): the guidelines ask
// no contrast of it.
bool OnInactiveButton(const GameObject& go) {
    for (const Engine::Transform* t = go.transform.parent(); t; t = t->parent())
        if (auto* b = t->gameObject().GetComponent<Engine::UIButton>(); b && !b->IsInteractable())
            return true;
    return false;
}

struct Seen {
    std::vector<Item> items;  // texts and controls above the topmost screen-covering layer
    std::unordered_map<const GameObject*, Rect> cards;  // visible pictures, by object
};

bool Covers(const Rect& r, float w, float h) {
    return r.x <= kSlack && r.y <= kSlack && r.x + r.w >= w - kSlack && r.y + r.h >= h - kSlack;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h &&
           b.y + kSlack < a.y + a.h;
}

bool IsAncestor(const GameObject* a, const GameObject* of) {
    for (const Engine::Transform* t = of->transform.parent(); t; t = t->parent())
        if (&t->gameObject() == a) return true;
    return false;
}

bool IsControl(GameObject& go, const Engine::UIWalkState& st) {
    if (!st.interactable || !st.blocksRaycasts) return false;
    if (auto* b = go.GetComponent<Engine::UIButton>(); b && b->enabled() && b->interactable)
        return true;
    if (auto* f = go.GetComponent<Engine::UIInputField>(); f && f->enabled()) return true;
    if (auto* s = go.GetComponent<Engine::UISlider>(); s && s->enabled()) return true;
    if (auto* t = go.GetComponent<Engine::UIToggle>(); t && t->enabled()) return true;
    return false;
}

Seen Look() {
    Seen seen;
    const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    std::vector<Item> all;
    std::vector<Paint> painted;  // in drawing order
    std::size_t topLayer = 0;    // items from here on lie above the last screen-covering layer
    auto visit = [&](GameObject& go, Engine::UIRect* rect, const Engine::UIFrame& frame,
                     const Engine::UIWalkState& st) {
        if (!rect || st.alpha <= 0.01f) return;
        const Rect r = frame.ScreenRect();
        Engine::UIGraphic* g = rect->parts().graphic;
        const bool shows = g && g->enabled() && g->color.a * g->stateTint.a > 0.05f;
        const bool control = IsControl(go, st);
        if (auto* image = dynamic_cast<Engine::UIImage*>(g);
            image && g->enabled() && Covers(r, fw, fh) && PaintsFlat(*image))
            painted.push_back({r, Tinted(*image, st.alpha)});
        if (Covers(r, fw, fh)) {
            // a backdrop or a dimmer: what lies under it is not what the player works with
            if ((g && g->enabled() && g->raycastTarget && st.blocksRaycasts) || control)
                topLayer = all.size();
            return;
        }
        auto* text = dynamic_cast<Engine::UIText*>(g);
        // the wheel's labels turn with it: their own drawing, not a rectangle's
        if (text && typeid(*text) != typeid(Engine::UIText)) return;
        if (text && shows && !text->text.empty()) {
            Item item{&go, text->DrawnRect(frame), false, false};
            item.cutText = text->overflow == Engine::TextOverflow::Shrink && text->IsCut(frame);
            if (!OnInactiveButton(go)) {
                const Engine::Vec2 middle{item.rect.x + item.rect.w * 0.5f,
                                          item.rect.y + item.rect.h * 0.5f};
                Engine::Color under = UiKit::kBackdrop;
                bool known = true;
                for (const Paint& p : painted)
                    if (Contains(p.rect, middle)) {
                        under = Over(p.color, under);
                        known = p.known || p.color.a < 0.5f;
                    }
                if (known)
                    item.contrast =
                        UiKit::ContrastRatio(Over(Tinted(*text, st.alpha), under), under);
            }
            all.push_back(item);
            return;
        }
        auto* image = dynamic_cast<Engine::UIImage*>(g);
        if (image && g->enabled() && PaintsFlat(*image)) {
            Rect covered = r;  // a bar filled from the left covers only its filled part
            if (image->type == Engine::ImageType::Filled &&
                image->fillMethod == Engine::FillMethod::Horizontal)
                covered.w *= std::clamp(image->fillAmount, 0.0f, 1.0f);
            painted.push_back({covered, Tinted(*image, st.alpha)});
        } else if (image && shows && image->sprite.texture != 0) {
            painted.push_back({r, Tinted(*image, st.alpha), false});
        }
        if (shows && image) seen.cards[&go] = r;
        if (control) all.push_back({&go, r, true, false});
    };
    for (Engine::UICanvas* canvas : Engine::UICanvas::SortedRoots())
        Engine::UIWalk::Run(canvas->gameObject(), canvas->RootFrame(w, h), Engine::UIWalkState{}, w,
                            h, visit);
    seen.items.assign(all.begin() + static_cast<std::ptrdiff_t>(topLayer), all.end());
    return seen;
}

std::string Describe(const Item& it) {
    std::ostringstream s;
    s << '"' << it.object->name << "\" (" << it.rect.x << ", " << it.rect.y << ", " << it.rect.w
      << " x " << it.rect.h << ")";
    if (auto* t = it.object->GetComponent<Engine::UIText>()) s << " \"" << t->text << '"';
    return s.str();
}

// Opens the screen at that size and text size, in the language chosen now, and checks it.
void CheckScreenLayout(const ScreenCase& screenCase, const ScreenSize& size, bool large) {
    const auto backend = HeadlessFrame::MakeScreen(size.width, size.height);
    Engine::Screen::SetSafeInsets(size.insets);
    PreferenceStore& prefs = PreferenceStore::Instance();
    prefs.SetInt(PrefKeys::kTutorialIsShown, 1);
    prefs.SetInt(PrefKeys::kPlayerCoins, 170);
    prefs.SetInt(PrefKeys::kTextSize, large ? PlaySettings::kLargeText : PlaySettings::kNormalText);
    RegisterScenes();
    ASSERT_TRUE(screenCase.open()) << screenCase.name << " did not open";

    const Seen seen = Look();
    ASSERT_FALSE(seen.items.empty());
    const Engine::ScreenInsets in = Engine::Screen::SafeInsetsPixels();
    const float ppp = Engine::Screen::PixelsPerPoint();
    const Rect safe{in.left + kEdgePixels, in.top + kEdgePixels,
                    static_cast<float>(size.width) - in.left - in.right - 2.0f * kEdgePixels,
                    static_cast<float>(size.height) - in.top - in.bottom - 2.0f * kEdgePixels};
    for (std::size_t i = 0; i < seen.items.size(); ++i) {
        const Item& it = seen.items[i];
        EXPECT_TRUE(Inside(it.rect, safe)) << Describe(it) << " leaves the safe screen";
        EXPECT_FALSE(it.cutText) << Describe(it) << " is cut: its rectangle is too narrow";
        EXPECT_GE(it.contrast, 4.5f)
            << Describe(it) << " stands out too little (" << it.contrast << " : 1) from behind it";
        if (it.control) {
            EXPECT_TRUE(it.rect.w >= kThumbPoints * ppp - kSlack &&
                        it.rect.h >= kThumbPoints * ppp - kSlack)
                << Describe(it) << " is smaller than a thumb";
        }
        for (const Engine::Transform* t = it.object->transform.parent(); t; t = t->parent()) {
            const auto card = seen.cards.find(&t->gameObject());
            if (card == seen.cards.end()) continue;
            EXPECT_TRUE(Inside(it.rect, card->second))
                << Describe(it) << " sticks out of \"" << t->gameObject().name << "\"";
            // a badge (a booster's count) sits astride its button's corner on purpose: what it
            // holds keeps inside the badge, not inside the button
            if (t->gameObject().name.ends_with("Badge")) break;
        }
        for (std::size_t j = i + 1; j < seen.items.size(); ++j) {
            const Item& other = seen.items[j];
            if (IsAncestor(it.object, other.object) || IsAncestor(other.object, it.object))
                continue;
            EXPECT_FALSE(Overlap(it.rect, other.rect))
                << Describe(it) << " overlaps " << Describe(other);
        }
    }
}

using Param = std::tuple<ScreenCase, ScreenSize, bool>;

class ScreenLayoutTest : public HeadlessFrame, public testing::WithParamInterface<Param> {};

TEST_P(ScreenLayoutTest, EveryTextAndControlIsOnScreenInItsCardApartThumbSizedAndLegible) {
    const auto& [screenCase, size, large] = GetParam();
    CheckScreenLayout(screenCase, size, large);
}

// The same in every other language: longer words (German, Russian) still fit their places,
// shrunk where they must be, never cut or run into a neighbour.
const char* const kOtherLanguages[] = {"es", "pt-BR", "fr", "de", "ru", "tr", "id"};

using LanguageParam = std::tuple<ScreenCase, ScreenSize, const char*>;

class ScreenLayoutInLanguageTest : public HeadlessFrame,
                                   public testing::WithParamInterface<LanguageParam> {};

TEST_P(ScreenLayoutInLanguageTest, EveryTextAndControlIsOnScreenInItsCardApartAndLegible) {
    const auto& [screenCase, size, code] = GetParam();
    ASSERT_TRUE(SetLanguage(code));
    CheckScreenLayout(screenCase, size, false);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutInLanguageTest,
                         testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kSizes),
                                          testing::ValuesIn(kOtherLanguages)),
                         [](const testing::TestParamInfo<LanguageParam>& info) {
                             std::string code = std::get<2>(info.param);
                             std::erase(code, '-');
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name + "_" + code;
                         });

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest,
                         testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kSizes),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<Param>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name +
                                    (std::get<2>(info.param) ? "_LargeText" : "_NormalText");
                         });

// The words of the tutorial's slides read on every screen: laid out at full size across the card,
// not shrunk with the pictures, and grown for large text where the advice has room.
constexpr float kReadablePoints = 14.0f;
constexpr float kLargeAdvicePoints = 15.0f;

class HelpTextSizeTest : public HeadlessFrame,
                         public testing::WithParamInterface<std::tuple<ScreenSize, bool>> {};

TEST_P(HelpTextSizeTest, EverySlidesWordsAreReadablySizedOnScreen) {
    const auto& [size, large] = GetParam();
    const char* kWords[] = {"HelpAdvice", "HelpBoosterName", "HelpBoosterEffect", "HelpModeName",
                            "HelpModeRule"};
    for (int slide = 1; slide <= 4; ++slide) {
        SCOPED_TRACE("slide " + std::to_string(slide));
        HeadlessFrame::ResetAll();
        const auto backend = MakeScreen(size.width, size.height);
        Engine::Screen::SetSafeInsets(size.insets);
        PreferenceStore& prefs = PreferenceStore::Instance();
        prefs.SetInt(PrefKeys::kTutorialIsShown, 1);
        prefs.SetInt(PrefKeys::kTextSize,
                     large ? PlaySettings::kLargeText : PlaySettings::kNormalText);
        RegisterScenes();
        ASSERT_TRUE(OpenHelpSlide(slide));
        const GameObject* root = Engine::Scene::Current().Find("HelpSlide" + std::to_string(slide));
        ASSERT_TRUE(root);
        const float ppp = Engine::Screen::PixelsPerPoint();
        int words = 0;
        for (const Item& it : Look().items) {
            if (!IsAncestor(root, it.object) || std::find(std::begin(kWords), std::end(kWords),
                                                          it.object->name) == std::end(kWords))
                continue;
            auto* text = it.object->GetComponent<Engine::UIText>();
            const float em = text->Layout().SizeEm().y;
            ASSERT_GT(em, 0.0f);
            const float points = it.rect.h / em / ppp;
            ++words;
            EXPECT_GE(points, kReadablePoints) << Describe(it) << " is " << points << " pt";
            if (large && it.object->name == "HelpAdvice") {
                EXPECT_GE(points, kLargeAdvicePoints)
                    << Describe(it) << " is " << points << " pt in large text";
            }
        }
        EXPECT_GT(words, 0) << "no words seen on the slide";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpTextSizeTest,
                         testing::Combine(testing::ValuesIn(kSizes), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<ScreenSize, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_LargeText" : "_NormalText");
                         });

// The dates under the days chart read as one row: a one-digit day is drawn no larger than a
// two-digit one beside it, in large text too (each grows only as far as its rectangle lets).
TEST_P(HelpTextSizeTest, TheDaysChartsDatesShareOneSize) {
    const auto& [size, large] = GetParam();
    const auto backend = MakeScreen(size.width, size.height);
    Engine::Screen::SetSafeInsets(size.insets);
    PreferenceStore& prefs = PreferenceStore::Instance();
    prefs.SetInt(PrefKeys::kTutorialIsShown, 1);
    prefs.SetInt(PrefKeys::kTextSize, large ? PlaySettings::kLargeText : PlaySettings::kNormalText);
    RegisterScenes();
    ASSERT_TRUE(OpenStatsTab(StatsPanel::kDaysTab, true));  // the dates run 19 to 31, then 1
    float smallest = 1e9f, largest = 0.0f;
    int dates = 0;
    for (const Item& it : Look().items) {
        if (!it.object->name.starts_with("StatsDay") || it.object->name.size() > 10) continue;
        auto* text = it.object->GetComponent<Engine::UIText>();
        if (!text || text->text.empty()) continue;
        const float em = it.rect.h / text->Layout().SizeEm().y;
        smallest = std::min(smallest, em);
        largest = std::max(largest, em);
        ++dates;
    }
    ASSERT_EQ(dates, 14);
    EXPECT_LE(largest, smallest * 1.08f)
        << "dates drawn from " << smallest << " to " << largest << " pixels an em";
}

}  // namespace
}  // namespace Coilrush

namespace Coilrush {
namespace {

// The shop's layout stretches each card's button to the card's width: the ring a key's focus
// shows goes round the whole button, on every screen.
TEST(FocusRingLayout, TheRingGoesRoundAButtonTheLayoutStretched) {
    for (const ScreenSize& size : kSizes) {
        SCOPED_TRACE(size.name);
        HeadlessFrame::ResetAll();
        const auto backend = HeadlessFrame::MakeScreen(size.width, size.height);
        RegisterScenes();
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Skins"));
        ASSERT_TRUE(WaitFor([] { return ShopController::instance.Get() != nullptr; }));
        Settle();
        const GameObject* button = Engine::Scene::Current().Find("SkinItem-0");
        const GameObject* ring = Engine::Scene::Current().Find("SkinItem-0 Focus");
        ASSERT_TRUE(button && ring);
        const Rect b = button->GetComponent<Engine::UIRect>()->ScreenRect();
        const Rect r = ring->GetComponent<Engine::UIRect>()->ScreenRect();
        EXPECT_TRUE(Inside(b, r)) << "the ring " << r.w << " wide, its button " << b.w;
        EXPECT_LT(r.w - b.w, b.w * 0.2f) << "the ring hangs far off its button";
    }
    HeadlessFrame::ResetAll();
}

}  // namespace
}  // namespace Coilrush
