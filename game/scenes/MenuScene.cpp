// The "Menu" scene: the player's card (name, level, experience), coins and best score, the
// play button and a row of smaller buttons, and the menu's panels (game modes, profile, help,
// wheel, settings with its two sub-panels, the fold-out sound switches). MenuManager drives
// them; every button names the manager's method it calls.
#include "game/scenes/MenuScene.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/art/UiArt.h"
#include "game/common/DailyArena.h"
#include "game/common/Translate.h"
#include "game/match/DailyArenaCard.h"
#include "game/match/GameController.h"
#include "game/progression/MatchRecords.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/MenuBackdrop.h"
#include "game/scenes/MenuControls.h"
#include "game/scenes/MenuDaily.h"
#include "game/scenes/MenuHelp.h"
#include "game/scenes/MenuLanguage.h"
#include "game/scenes/MenuQuality.h"
#include "game/scenes/MenuReplays.h"
#include "game/scenes/MenuSettings.h"
#include "game/scenes/MenuStats.h"
#include "game/scenes/MenuWheel.h"
#include "game/scenes/SceneAudio.h"
#include "game/scenes/SceneProgression.h"
#include "game/scenes/SkinArt.h"
#include "game/scenes/UiKit.h"
#include "game/shell/ButtonStateController.h"
#include "game/shell/ControlsPanel.h"
#include "game/shell/InitLoader.h"
#include "game/shell/MenuManager.h"
#include "game/shell/StatsPanel.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIInputField.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::Transform;
using Engine::Vec2;
using UiKit::Place;

using namespace UiKit::Anchors;

constexpr Color kGoldButton = UiKit::Rgb(0xf0a824);
constexpr Color kPurpleButton = UiKit::Rgb(0x7a4fe0);
constexpr Color kTealButton = UiKit::Rgb(0x17a2b8);

struct ModeButton {
    int modeID;
    const char* blurb;
};

constexpr ModeButton kModes[] = {
    {kTimedMode, "Two minutes to grow as long as you can"},
    {kEndlessMode, "No clock: play until you are caught"},
    {kBigStartMode, "Start long, with no food on the floor"},
    {kLimitedFoodMode, "A scarce arena: every bite counts"},
    {kEliminationMode, "Eighty snakes, no respawns, one survivor"},
};

// The icon pictures of the sound and music switches (off, on), made once.
const std::array<Engine::Sprite, 2>& SwitchIcons(bool music) {
    static Engine::TextureCache<std::array<Engine::Sprite, 2>> icons[2];
    return icons[music ? 1 : 0].Get([music] {
        std::array<Engine::Sprite, 2> set;
        for (int state = 0; state < 2; ++state)
            set[static_cast<std::size_t>(state)] = Engine::CreateSprite(
                music ? Art::MakeMusicIcon(state == 1) : Art::MakeSoundIcon(state == 1),
                {1.0f, 1.0f});
        return set;
    });
}

// The fold-out pair of switches under the audio button: sound effects and music, stored under
// the keys the music player reads when the game starts.
Engine::GameObject* BuildAudioButtons(Transform& parent, Place place) {
    Engine::UIRect* holder = UiKit::Rect("AudioButtonsPanel", parent, place);
    auto* anim = holder->gameObject().AddComponent<Engine::UIAnimator>();
    anim->AddState(Engine::UIAnimState::SlideIn("AudioButtonsIn", {0.0f, 40.0f}, 0.3f));
    Engine::UIAnimState out = Engine::UIAnimState::SlideOut("AudioButtonsOut", {0.0f, 40.0f});
    out.animateAlpha = true;
    out.alphaTo = 0.0f;
    anim->AddState(out);
    struct Switch {
        const char* name;
        const char* key;
        bool music;
        float y;
    };
    constexpr float kSize = UiKit::kThumb;
    for (const Switch& sw : {Switch{"SoundToggle", PrefKeys::kSoundState, false, 0.0f},
                             Switch{"MusicToggle", PrefKeys::kMusicState, true, -(kSize + 8.0f)}}) {
        Engine::UIRect* slot =
            UiKit::Rect(sw.name, holder->transform(), {kTop, {0.0f, sw.y}, {kSize, kSize}});
        auto* toggle = slot->gameObject().AddComponent<ButtonStateController>();
        const bool music = sw.music;
        Engine::UIButton* button =
            UiKit::Button(std::string(sw.name) + "Button", slot->transform(),
                          {kCentre, {}, {kSize, kSize}}, "", UiKit::kRoundButton, [toggle, music] {
                              toggle->ChangeButtonState();
                              if (music)
                                  toggle->ChangeMusicState();
                              else
                                  toggle->ChangeSoundState();
                          });
        button->clickMethod = "ChangeButtonState";
        Engine::UIImage* icon =
            UiKit::Image(std::string(sw.name) + "Icon", button->transform(),
                         {kCentre, {}, {38.0f, 38.0f}}, SwitchIcons(music)[1], Color::White());
        icon->preserveAspect = true;
        toggle->availableStates = SwitchIcons(music);
        toggle->buttonImage = icon->gameObject().Ref();
        toggle->prefsCode = sw.key;
    }
    return &holder->gameObject();
}

// A modal panel: a dimmed screen with a card in the middle, a title and a close button at the
// card's corner. The whole panel pops in and out with its two states.
struct Modal {
    Engine::GameObject* root = nullptr;
    Transform* card = nullptr;
    Engine::GameObject* close = nullptr;
};

Modal BuildModal(const std::string& name, Transform& parent, Vec2 cardSize,
                 const std::string& title, const char* inState, const char* outState,
                 const char* closeMethod, std::function<void()> close) {
    Engine::UIRect* root = UiKit::Dimmer(name, parent);
    auto* anim = root->gameObject().AddComponent<Engine::UIAnimator>();
    if (inState) anim->AddState(Engine::UIAnimState::PopIn(inState, 0.3f));
    anim->AddState(Engine::UIAnimState::PopOut(outState, 0.25f));

    UiKit::PanelCard card = UiKit::CardWithTitle(name, root->transform(), cardSize, title, 38.0f,
                                                 closeMethod, std::move(close));
    card.close->isCancel = true;  // Escape and the pad's B close the panel too
    // The focus opens on the close button unless the panel's own content names a default.
    card.close->isDefault = true;
    return {&root->gameObject(), &card.card->transform(), &card.close->gameObject()};
}

// ---- the main screen ----

// The player's card: avatar with the level badge, the name field and the experience bar.
constexpr Vec2 kPlayerCardSize{380.0f, 116.0f};
constexpr Vec2 kStatPillSize{200.0f, 54.0f};

Engine::UIButton* BuildPlayerCard(MenuManager& m, Transform& root) {
    Engine::UIButton* cardButton = UiKit::Button(
        "ProfileButton", root, {kTopLeft, {}, kPlayerCardSize}, "", UiKit::kRoundButton,
        "DisplayPlayerProfilePanel", [&m] { m.DisplayPlayerProfilePanel(); });
    Transform& card = cardButton->transform();
    const int skin = PreferenceStore::Instance().GetInt(PrefKeys::kSelectedSkinID, 0);
    UiKit::Image("Avatar Ring", card, {kLeft, {12.0f, 4.0f}, {88.0f, 88.0f}}, UiKit::CircleSprite(),
                 UiKit::Rgb(0x10152c));
    UiKit::Image("Avatar", card, {kLeft, {18.0f, 4.0f}, {76.0f, 76.0f}}, SkinArt::HeadSprite(skin),
                 Color::White());
    // The badge sits on the avatar's lower left, clear of the eyes (the head looks right); a
    // long level number shrinks to the star's middle.
    Engine::UIImage* star =
        UiKit::Image("LevelStar", card, {kTopLeft, {4.0f, -60.0f}, {52.0f, 52.0f}},
                     UiKit::LevelStarSprite(), Color::White());
    // a dark number on the gold star, as the game-over card shows it
    m.playerLevelUI =
        UiKit::Caption("PlayerLevel", star->transform(), {kCentre, {0.0f, -2.0f}, {28.0f, 22.0f}},
                       "1", 20.0f, UiKit::Rgb(0x4a2a00));

    // the name field: a press edits the name; a long name shrinks a little, then ends in an
    // ellipsis (and shows whole, scrolling, while edited)
    Engine::UIImage* fieldBg =
        UiKit::Panel("NameField", card, {kTopLeft, {112.0f, -8.0f}, {256.0f, UiKit::kThumb}},
                     UiKit::Rgb(0x0b1024, 0.75f), 12.0f);
    auto* field = fieldBg->gameObject().AddComponent<Engine::UIInputField>();
    field->characterLimit = 0;  // stored as typed
    Engine::UIText* nameText = UiKit::Label("PlayerName", fieldBg->transform(),
                                            {kCentre, {}, {236.0f, 44.0f}}, "You", 28.0f);
    nameText->align = Engine::TextAlign::Left;
    nameText->overflow = Engine::TextOverflow::Ellipsis;
    nameText->minShrink = 0.6f;
    Engine::UIText* placeholder =
        UiKit::Caption("NamePlaceholder", fieldBg->transform(), {kCentre, {}, {236.0f, 40.0f}},
                       "Tap to name your snake", 20.0f);
    placeholder->align = Engine::TextAlign::Left;
    field->textComponent = nameText;
    field->placeholder = placeholder;
    field->onValueChanged.push_back([&m](const std::string& v) { m.OnEditUsernameUI(v); });
    field->onEndEdit.push_back([&m](const std::string& v) { m.OnFinishedEditingUsernameUI(v); });
    m.playerNameInputfieldUI = field;
    m.playerNameUI = nameText;

    // experience bar with current/next over it
    constexpr Place kBar{kTopLeft, {112.0f, -78.0f}, {256.0f, 30.0f}};
    UiKit::Image("XpBarBack", card, kBar, UiKit::ProgressBarSprite(), UiKit::Rgb(0x0b1024, 0.85f))
        ->preserveAspect = false;
    Engine::UIImage* fill =
        UiKit::Image("XpBar", card, kBar, UiKit::ProgressBarSprite(), UiKit::Rgb(0x2a72a0));
    fill->preserveAspect = false;
    fill->type = Engine::ImageType::Filled;
    fill->fillMethod = Engine::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    m.xpBarUI = fill;
    m.playerXPUI = UiKit::Label("PlayerXP", card, kBar, "0/200", 19.0f);
    return cardButton;
}

// A dark pill with an icon and a number: coins and best score.
Engine::UIText* StatPill(const std::string& name, Transform& root, Engine::UIRect** pillOut,
                         Engine::Sprite icon) {
    Engine::UIImage* pill =
        UiKit::Panel(name + "Pill", root, {kTopRight, {}, kStatPillSize}, UiKit::kHudPill, 27.0f);
    UiKit::Image(name + "Icon", pill->transform(), {kLeft, {8.0f, 0.0f}, {42.0f, 42.0f}}, icon,
                 Color::White());
    Engine::UIText* t = UiKit::Label(name, pill->transform(),
                                     {kRight, {-16.0f, 0.0f}, {128.0f, 44.0f}}, "0", 28.0f);
    t->align = Engine::TextAlign::Right;
    *pillOut = pill->GetComponent<Engine::UIRect>();
    return t;
}

// Places the main screen's parts for the screen's shape: on a wide screen the card and the
// pills share the top and the small buttons one row along the bottom; on a tall one the pills
// go under the card and the small buttons into two rows. The middle (title, emblem, play) is
// centred in what is left and leaves the emblem out when the height runs short. Re-done
// whenever the screen changes size.
class MenuLayout : public Engine::Component {
  public:
    Engine::Handle<Engine::UIRect> safe, card, coins, best, settings, audio, audioPanel;
    Engine::Handle<Engine::UIRect> middle, title, emblem, play, hint;
    std::vector<Engine::Handle<Engine::UIRect>> wideRow;  // left to right along the bottom

    void Start() override {
        Apply();
        // the middle rises into the place just found for it
        if (Engine::UIRect* mid = middle.Get())
            if (auto* rise = mid->GetComponent<Engine::UIAnimator>()) rise->Play("MenuRise");
    }
    void LateUpdate() override {
        if (Engine::Screen::Width() != width_ || Engine::Screen::Height() != height_) Apply();
    }

  private:
    static void Put(const Engine::Handle<Engine::UIRect>& h, Vec2 anchor, Vec2 at, Vec2 size) {
        if (Engine::UIRect* r = h.Get()) {
            r->SetAnchors(anchor, anchor);
            r->pivot = anchor;
            r->anchoredPosition = at;
            r->sizeDelta = size;
            // a part that slides in and out comes back here
            if (auto* anim = r->GetComponent<Engine::UIAnimator>()) anim->SetRestPosition(at);
        }
    }

    void Apply() {
        width_ = Engine::Screen::Width();
        height_ = Engine::Screen::Height();
        const Engine::UIRect* area = safe.Get();
        if (!area) return;
        const Vec2 a = area->ComputeFrame().size;
        constexpr float kGap = 12.0f, kT = UiKit::kThumb;
        const bool wide = a.x >= 900.0f;
        Put(card, kTopLeft, {}, kPlayerCardSize);
        float top = 0.0f, bottom = 0.0f;  // what the top and bottom bands take
        if (wide) {
            Put(coins, kTopRight, {}, kStatPillSize);
            Put(best, kTopRight, {0.0f, -(kStatPillSize.y + 8.0f)}, kStatPillSize);
            const float iconsY = -2.0f * (kStatPillSize.y + 8.0f);
            Put(settings, kTopRight, {0.0f, iconsY}, {kT, kT});
            Put(audio, kTopRight, {-(kT + kGap), iconsY}, {kT, kT});
            Put(audioPanel, kTopRight, {-(kT + kGap), iconsY - kT - kGap}, {kT, 2.0f * kT + 8.0f});
            top = kPlayerCardSize.y;
            const float w = 150.0f;
            const float n = static_cast<float>(wideRow.size());
            float x = -(n * w + (n - 1.0f) * kGap) * 0.5f + w * 0.5f;
            for (const auto& b : wideRow) {
                Put(b, kBottom, {x, 0.0f}, {w, kT});
                x += w + kGap;
            }
            bottom = kT;
        } else {
            Put(settings, kTopRight, {}, {kT, kT});
            Put(audio, kTopRight, {0.0f, -(kT + 8.0f)}, {kT, kT});
            Put(audioPanel, kTopRight, {0.0f, -2.0f * (kT + 8.0f)}, {kT, 2.0f * kT + 8.0f});
            const float pillsY = -(kPlayerCardSize.y + kGap);
            Put(coins, kTopLeft, {0.0f, pillsY}, kStatPillSize);
            Put(best, kTopLeft, {kStatPillSize.x + kGap, pillsY}, kStatPillSize);
            top = kPlayerCardSize.y + kGap + kStatPillSize.y;
            // two rows: the first two buttons share the upper row, the rest the lower
            const std::size_t upper = std::min<std::size_t>(2, wideRow.size());
            const float w2 = (a.x - kGap) * 0.5f;
            const float w3 = (a.x - 2.0f * kGap) /
                             static_cast<float>(std::max<std::size_t>(1, wideRow.size() - upper));
            for (std::size_t i = 0; i < wideRow.size(); ++i) {
                const bool up = i < upper;
                const float w = up ? w2 : w3;
                const float col = static_cast<float>(up ? i : i - upper);
                Put(wideRow[i], {0.0f, 0.0f}, {col * (w + kGap), up ? kT + kGap : 0.0f}, {w, kT});
            }
            bottom = 2.0f * kT + kGap;
        }

        // the middle, stacked and centred in the band left between the two
        const bool mobile = Engine::Input::isMobilePlatform;
        const float band = a.y - top - bottom - 2.0f * kGap;
        constexpr float kTitleH = 104.0f, kEmblemH = 76.0f, kPlayH = 100.0f, kHintH = 32.0f;
        const float w = std::min(a.x, 600.0f);
        float need = kTitleH + kPlayH + kGap + (mobile ? 0.0f : kHintH + 6.0f);
        const bool withEmblem = band >= need + kEmblemH + kGap;
        if (withEmblem) need += kEmblemH + kGap;
        float y = 0.0f;
        Put(title, kTop, {0.0f, y}, {w, kTitleH});
        y -= kTitleH;
        if (Engine::UIRect* e = emblem.Get()) {
            e->gameObject().SetActive(withEmblem);
            if (withEmblem) {
                e->anchoredPosition = {0.0f, y};
                y -= kEmblemH + kGap;
            }
        }
        y -= kGap;
        Put(play, kTop, {0.0f, y}, {std::min(w, 360.0f), kPlayH});
        y -= kPlayH + 6.0f;
        Put(hint, kTop, {0.0f, y}, {w, kHintH});
        // the band's centre, measured from the area's centre (y up)
        Put(middle, kCentre, {0.0f, (bottom - top) * 0.5f}, {w, need});
    }

    int width_ = 0, height_ = 0;
};

void BuildMainScreen(MenuManager& m, Transform& root) {
    // The camera clears to the backdrop colour and the roaming snake shows through this
    // clear rectangle, which still catches the presses that miss every button.
    Engine::UIRect* bg = UiKit::FullScreen("Background", root);
    bg->gameObject().AddComponent<Engine::UIImage>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    // a few faint discs for depth
    const struct {
        Vec2 anchor, pos;
        float size;
        unsigned hex;
    } kDiscs[] = {{{0.0f, 0.0f}, {-60.0f, -40.0f}, 420.0f, 0x1c2a5a},
                  {{1.0f, 0.0f}, {60.0f, 40.0f}, 520.0f, 0x23194a},
                  {{1.0f, 1.0f}, {120.0f, 80.0f}, 320.0f, 0x163a48}};
    for (const auto& d : kDiscs)
        UiKit::Image("Disc", bg->transform(), {d.anchor, d.pos, {d.size, d.size}},
                     UiKit::CircleSprite(), UiKit::Rgb(d.hex, 0.55f));

    // everything the player reads or presses keeps clear of the screen's edges
    Engine::UIRect* safe = UiKit::SafeArea("MainScreen", root);
    Transform& area = safe->transform();
    auto* layout = safe->gameObject().AddComponent<MenuLayout>();
    layout->safe = safe;
    const auto rectOf = [](auto* widget) {
        return widget->template GetComponent<Engine::UIRect>();
    };

    layout->card = rectOf(BuildPlayerCard(m, area));
    Engine::UIRect* pill = nullptr;
    m.playerMoneyUI = StatPill("PlayerCoins", area, &pill, UiKit::CoinSprite());
    layout->coins = pill;
    m.playerBestScoreUI = StatPill("PlayerBestScore", area, &pill, UiKit::TrophySprite());
    layout->best = pill;
    // whose best it is: the mode the player chose last (a first run: Timed)
    if (Engine::UIRect* number = m.playerBestScoreUI->GetComponent<Engine::UIRect>()) {
        number->anchoredPosition = {-16.0f, 9.0f};
        number->sizeDelta = {128.0f, 28.0f};
        m.playerBestScoreUI->fontSize = 26.0f;
    }
    Engine::UIText* mode = UiKit::Caption(
        "PlayerBestMode", pill->transform(), {kRight, {-16.0f, -15.0f}, {128.0f, 18.0f}},
        TrFormat("{0} best", {Tr(UiKit::ModeName(PreferenceStore::Instance().GetInt(
                                 PrefKeys::kGameModeID, kTimedMode)))}),
        16.0f);
    mode->align = Engine::TextAlign::Right;

    // settings and the fold-out sound switches
    constexpr Vec2 kIcon{UiKit::kThumb, UiKit::kThumb};
    Engine::UIButton* settings =
        UiKit::Button("SettingsButton", area, {kTopRight, {}, kIcon}, "", UiKit::kRoundButton,
                      "DisplaySettingPanel", [&m] { m.DisplaySettingPanel(); });
    UiKit::Image("SettingsIcon", settings->transform(), {kCentre, {}, {40.0f, 40.0f}},
                 UiKit::GearSprite(), Color::White());
    layout->settings = rectOf(settings);
    Engine::UIButton* audio =
        UiKit::Button("AudioButton", area, {kTopRight, {}, kIcon}, "", UiKit::kRoundButton,
                      "ClickOnAudioSettingButton", [&m] { m.ClickOnAudioSettingButton(); });
    UiKit::Image("AudioIcon", audio->transform(), {kCentre, {}, {38.0f, 38.0f}},
                 SwitchIcons(false)[1], Color::White());
    layout->audio = rectOf(audio);
    Engine::GameObject* switches =
        BuildAudioButtons(area, {kTopRight, {}, {UiKit::kThumb, 2.0f * UiKit::kThumb + 8.0f}});
    m.audioButtons = switches->Ref();
    layout->audioPanel = switches->GetComponent<Engine::UIRect>();

    // the title, the emblem and the play button in the middle
    Engine::UIRect* middle = UiKit::Rect("Middle", area, {kCentre, {}, {600.0f, 400.0f}});
    auto* rise = middle->gameObject().AddComponent<Engine::UIAnimator>();
    rise->AddState(Engine::UIAnimState::SlideIn("MenuRise", {0.0f, -40.0f}, 0.45f));
    Transform& mid = middle->transform();
    Engine::UIText* title = UiKit::Label("Title", mid, {kTop, {0.0f, 0.0f}, {600.0f, 104.0f}},
                                         "Coilrush", 96.0f, UiKit::kGold);
    title->shadow = true;
    Engine::UIRect* emblem =
        UiKit::SnakeEmblem("Emblem", mid, {kTop, {0.0f, -104.0f}, {300.0f, 76.0f}},
                           PreferenceStore::Instance().GetInt(PrefKeys::kSelectedSkinID, 0), 8);
    Engine::UIButton* play = UiKit::Button(
        "PlayButton", mid, {kTop, {0.0f, -200.0f}, {360.0f, 100.0f}}, "PLAY", UiKit::kGreenButton,
        "OpenModeSelectionPanel", [&m] { m.OpenModeSelectionPanel(); });
    play->isDefault = true;  // the keyboard's and pad's focus starts here: Enter plays
    Engine::UIText* hint =
        UiKit::Caption("QuickStartHint", mid, {kTop, {0.0f, -306.0f}, {560.0f, 32.0f}},
                       "Press Space for a quick Timed match", 22.0f);
    // a touch player has no Space key to press
    hint->gameObject().SetActive(!Engine::Input::isMobilePlatform);
    layout->middle = middle;
    layout->title = rectOf(title);
    layout->emblem = emblem;
    layout->play = rectOf(play);
    layout->hint = rectOf(hint);

    // the smaller buttons, the way to the shop first
    struct Small {
        const char* name;
        const char* caption;
        Color color;
        const char* method;
        std::function<void()> call;
    };
    std::vector<Small> row = {
        {"DailyButton", "Daily", UiKit::kOrangeButton, "Open",
         [] {
             if (DailyArenaCard* daily = DailyArenaCard::instance.Get()) daily->Open();
         }},
        {"SkinsButton", "Skins", kTealButton, "OpenSkinPanel", [&m] { m.OpenSkinPanel(); }},
        {"WheelButton", "Wheel", kGoldButton, "DisplayWheelOfFortunePanel",
         [&m] { m.DisplayWheelOfFortunePanel(); }},
        {"HelpButton", "Help", UiKit::kBlueButton, "DisplayHelpPanel",
         [&m] { m.DisplayHelpPanel(); }},
    };
    // only a build that names the maker's page links to it
    if (!m.moreGamesUrl.empty())
        row.push_back(
            {"MoreGamesButton", "More", kPurpleButton, "MoreGames", [&m] { m.MoreGames(); }});
    if (MenuManager::kCanQuit)
        row.push_back({"QuitButton", "Quit", UiKit::kGreyButton, "Quit", [&m] { m.Quit(); }});
    for (const Small& s : row)
        layout->wideRow.emplace_back(
            rectOf(UiKit::Button(s.name, area, {kBottom, {}, {150.0f, UiKit::kThumb}}, s.caption,
                                 s.color, s.method, s.call)));
}

// ---- the panels ----

void BuildModesPanel(MenuManager& m, Transform& root) {
    Modal p =
        BuildModal("ModeSelectionPanel", root, UiKit::kMaxCard, "Choose a mode", "ModesPopIn",
                   "ModesPopOut", "CloseModeSelectionPanel", [&m] { m.CloseModeSelectionPanel(); });
    constexpr float kButtonH = 72.0f, kGap = 8.0f;
    float y = -92.0f;
    for (const ModeButton& mode : kModes) {
        const int id = mode.modeID;
        const std::string caption = UiKit::ModeName(id);
        Engine::UIButton* b =
            UiKit::Button(caption + "Button", *p.card, {kTop, {0.0f, y}, {450.0f, kButtonH}},
                          caption, UiKit::ModeColor(id), "LoadGame", [&m, id] { m.LoadGame(id); });
        b->isDefault = id == kModes[0].modeID;  // Enter, Enter: a Timed match
        // the caption moves up to make room for a line about the mode
        Transform& bt = b->transform();
        if (auto* caption = bt.children().front()->gameObject().GetComponent<Engine::UIRect>()) {
            caption->anchoredPosition.y = 15.0f;
            caption->sizeDelta.y = 36.0f;
        }
        UiKit::Caption(caption + " Blurb", bt, {kBottom, {0.0f, 9.0f}, {420.0f, 24.0f}}, mode.blurb,
                       18.0f, UiKit::TextOn(UiKit::ModeColor(id)));
        // the mode's own record, once it has one, in the corner clear of a large-text caption
        if (const std::optional<int> best = ReadModeBest(PreferenceStore::Instance(), id);
            best && *best > 0) {
            constexpr float kRecordW = 92.0f, kRecordMargin = 10.0f;
            Engine::UIText* record = UiKit::Caption(
                caption + " Best", bt, {kTopRight, {-kRecordMargin, -6.0f}, {kRecordW, 26.0f}},
                TrFormat("best {0}", {std::to_string(*best)}), 18.0f,
                UiKit::TextOn(UiKit::ModeColor(id)));
            record->align = Engine::TextAlign::Right;
            // a longer mode name (Большой старт) shrinks clear of the record rather than run
            // into it
            if (auto* c = bt.children().front()->gameObject().GetComponent<Engine::UIRect>())
                c->sizeDelta.x =
                    std::min(c->sizeDelta.x, 450.0f - 2.0f * (kRecordW + kRecordMargin + 4.0f));
        }
        y -= kButtonH + kGap;
    }
    m.modeSelectionPanel = p.root->Ref();
}

void BuildProfilePanel(MenuManager& m, Transform& root) {
    Modal p = BuildModal("ProfilePanel", root, UiKit::kMaxCard, "Profile", "ProfilePopIn",
                         "ProfilePopOut", "ClosePlayerProfilePanel",
                         [&m] { m.ClosePlayerProfilePanel(); });
    struct Row {
        const char* name;
        const char* label;
        Engine::Handle<Engine::UIText>* target;
    };
    const Row kRows[] = {
        {"GamesPlayed", "Games played", &m.ppGamesPlayedUI},
        {"TotalPlayTime", "Play time", &m.ppTotalPlayTimeUI},
        {"TotalKills", "Snakes defeated", &m.ppKillsUI},
        {"ProfileBestScore", "Best score", &m.ppBestScoreUI},
        {"CollectedFood", "Food eaten", &m.ppCollectedFoodUI},
    };
    float y = -96.0f;
    for (const Row& r : kRows) {
        Engine::UIImage* band =
            UiKit::Panel(std::string(r.name) + "Row", *p.card, {kTop, {0.0f, y}, {450.0f, 56.0f}},
                         UiKit::kCardInset, 14.0f);
        Engine::UIText* label =
            UiKit::Caption(std::string(r.name) + "Label", band->transform(),
                           {kLeft, {18.0f, 0.0f}, {240.0f, 40.0f}}, r.label, 26.0f);
        label->align = Engine::TextAlign::Left;
        Engine::UIText* value = UiKit::Label(r.name, band->transform(),
                                             {kRight, {-18.0f, 0.0f}, {170.0f, 40.0f}}, "0", 30.0f);
        value->align = Engine::TextAlign::Right;
        *r.target = value;
        y -= 62.0f;
    }
    UiKit::Button("StatsButton", *p.card, {kTop, {0.0f, y - 6.0f}, {450.0f, UiKit::kThumb}},
                  "Statistics", kPurpleButton, "DisplayStatsPanel",
                  [&m] { m.DisplayStatsPanel(); });
    m.profilePanel = p.root->Ref();
}

void BuildHelpPanel(MenuManager& m, Transform& root) {
    Modal p = BuildModal("HelpPanel", root, kHelpCardSize, "How to play", "HelpPanelIn",
                         "HelpPanelOut", "HideHelpPanel", [&m] { m.HideHelpPanel(); });
    BuildHelpSlides(*p.root, *p.card, p.close);
    m.helpPanel = p.root->Ref();
}

void BuildWheelPanel(MenuManager& m, Transform& root) {
    Modal p = BuildModal("WheelPanel", root, kWheelCardSize, "Wheel of Fortune", "WofPanelPopIn",
                         "WofPanelPopOut", "CloseWheelOfFortunePanel",
                         [&m] { m.CloseWheelOfFortunePanel(); });
    BuildWheelOfFortune(*p.card);
    m.wheelPanel = p.root->Ref();
}

// A sub-panel of the settings: one button per skin of its kind.
Engine::GameObject* BuildSkinSubPanel(const std::string& name, const std::string& title,
                                      Transform& root, const char* closeMethod,
                                      std::function<void()> close, SkinTypes type) {
    Modal p = BuildModal(name, root, kSkinCardSize, title, "SettingsPanelPopIn",
                         "SettingsPanelPopOut", closeMethod, std::move(close));
    BuildSkinChoices(*p.card, type);
    return p.root;
}

void BuildSettingsPanels(MenuManager& m, Transform& root) {
    Modal p =
        BuildModal("SettingPanel", root, UiKit::kMaxCard, "Settings", nullptr,
                   "SettingsPanelPopOut", "CloseSettingPanel", [&m] { m.CloseSettingPanel(); });
    constexpr Vec2 kRowButton{420.0f, UiKit::kThumb};
    // The two looks share a row, so the language and quality rows fit the card with the rest.
    constexpr Vec2 kHalfButton{206.0f, UiKit::kThumb};
    UiKit::Button("ArenaFloorButton", *p.card, {kTop, {-107.0f, -92.0f}, kHalfButton},
                  "Arena floor", UiKit::kBlueButton, "DisplayBgPanel",
                  [&m] { m.DisplayBgPanel(); });
    UiKit::Button("FoodStyleButton", *p.card, {kTop, {107.0f, -92.0f}, kHalfButton}, "Food style",
                  UiKit::kOrangeButton, "DisplayFoodPanel", [&m] { m.DisplayFoodPanel(); });
    // Built after the settings card, so it draws over it.
    Engine::Handle<ControlsPanel> controls = BuildControlsPanel(root);
    UiKit::Button("ControlsButton", *p.card, {kTop, {0.0f, -164.0f}, kRowButton},
                  "Controls & sound", kPurpleButton, "DisplayControlsPanel", [controls] {
                      if (ControlsPanel* c = controls.Get()) c->DisplayControlsPanel();
                  });
    BuildLanguageRow(*p.card, -236.0f);
    BuildQualityRow(*p.card, -308.0f);
    BuildResetProgressButton(p.root->transform, *p.card, -388.0f);
    p.root->SetActive(false);  // closed until its button opens it
    m.settingPanel = p.root->Ref();

    Engine::GameObject* bg = BuildSkinSubPanel(
        "BgPanel", "Arena floor", root, "CloseBgPanel", [&m] { m.CloseBgPanel(); }, SkinTypes::Pit);
    bg->SetActive(false);
    m.BgPanel = bg->Ref();
    m.FoodPanel = BuildSkinSubPanel(
                      "FoodPanel", "Food style", root, "CloseFoodPanel",
                      [&m] { m.CloseFoodPanel(); }, SkinTypes::Food)
                      ->Ref();
}

void BuildMenuScene() {
    Engine::Scene& scene = Engine::Scene::Current();
    scene.CreateObject("InitLoader")->AddComponent<InitLoader>();
    if (InitLoader::BootObjectsMissing()) return;  // the boot comes back here
    DailyArena::next.reset();  // back at the menu, the next match is the chosen mode's

    EnsureXpManager();
    BuildSfxPlayer();

    BuildMenuBackdrop(PreferenceStore::Instance().GetInt(PrefKeys::kSelectedSkinID, 0));
    Engine::GameObject* canvasObject = scene.CreateObject("Menu Canvas");
    auto* canvas = canvasObject->AddComponent<Engine::UICanvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    UiKit::ThumbSized(*canvas);
    Transform& root = canvasObject->transform;

    MenuManager& m = *scene.CreateObject("MenuManager")->AddComponent<MenuManager>();
    BuildMainScreen(m, root);
    // panels last, so they draw over the main screen; sub-panels over the settings
    BuildModesPanel(m, root);
    BuildProfilePanel(m, root);
    m.statsPanel = BuildStatsPanel(root);  // over the profile that opens it
    if (m.statsPanel) BuildStatsWatchButtons(*m.statsPanel);
    BuildWheelPanel(m, root);
    BuildSettingsPanels(m, root);
    BuildHelpPanel(m, root);
    BuildDailyPanel(root);
}

}  // namespace

void RegisterMenuScene() {
    Engine::SceneManager::Register("Menu", BuildMenuScene);
}

}  // namespace Coilrush
