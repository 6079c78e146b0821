// The "Menu" scene: the player's card (name, level, experience), coins and best score, the
// play button and a row of smaller buttons, and the menu's panels (game modes, profile, help,
// wheel, settings with its two sub-panels, the fold-out sound switches). MenuManager drives
// them; every button names the manager's method it calls.
#include "game/scenes/MenuScene.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/art/UiArt.h"
#include "game/match/GameController.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/MenuControls.h"
#include "game/scenes/MenuHelp.h"
#include "game/scenes/MenuQuality.h"
#include "game/scenes/MenuSettings.h"
#include "game/scenes/MenuWheel.h"
#include "game/scenes/SceneAudio.h"
#include "game/scenes/SceneProgression.h"
#include "game/scenes/SkinArt.h"
#include "game/scenes/UiKit.h"
#include "game/shell/ButtonStateController.h"
#include "game/shell/ControlsPanel.h"
#include "game/shell/InitLoader.h"
#include "game/shell/MenuManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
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

constexpr Color kSoftWhite{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Color kGoldButton = UiKit::Rgb(0xf0a824);
constexpr Color kPurpleButton = UiKit::Rgb(0x8b5cf6);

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
    constexpr float kSize = 60.0f;
    for (const Switch& sw : {Switch{"SoundToggle", PrefKeys::kSoundState, false, 0.0f},
                             Switch{"MusicToggle", PrefKeys::kMusicState, true, -72.0f}}) {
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
    return {&root->gameObject(), &card.card->transform(), &card.close->gameObject()};
}

// ---- the main screen ----

void BuildPlayerCard(MenuManager& m, Transform& root) {
    Engine::UIButton* cardButton = UiKit::Button(
        "ProfileButton", root, {kTopLeft, {20.0f, -20.0f}, {380.0f, 116.0f}}, "",
        UiKit::kRoundButton, "DisplayPlayerProfilePanel", [&m] { m.DisplayPlayerProfilePanel(); });
    Transform& card = cardButton->transform();
    const int skin = PreferenceStore::Instance().GetInt(PrefKeys::kSelectedSkinID, 0);
    UiKit::Image("Avatar Ring", card, {kLeft, {12.0f, 4.0f}, {88.0f, 88.0f}}, UiKit::CircleSprite(),
                 UiKit::Rgb(0x10152c));
    UiKit::Image("Avatar", card, {kLeft, {18.0f, 4.0f}, {76.0f, 76.0f}}, SkinArt::HeadSprite(skin),
                 Color::White());
    Engine::UIImage* star =
        UiKit::Image("LevelStar", card, {kTopLeft, {64.0f, -58.0f}, {50.0f, 50.0f}},
                     UiKit::LevelStarSprite(), Color::White());
    m.playerLevelUI = UiKit::Label("PlayerLevel", star->transform(),
                                   {kCentre, {0.0f, -1.0f}, {40.0f, 30.0f}}, "1", 22.0f);

    // the name field: a press edits the name; long names shrink to fit
    Engine::UIImage* fieldBg =
        UiKit::Panel("NameField", card, {kTopLeft, {112.0f, -12.0f}, {254.0f, 46.0f}},
                     UiKit::Rgb(0x0b1024, 0.75f), 12.0f);
    auto* field = fieldBg->gameObject().AddComponent<Engine::UIInputField>();
    field->characterLimit = 0;  // stored as typed
    Engine::UIText* nameText = UiKit::Label("PlayerName", fieldBg->transform(),
                                            {kCentre, {}, {234.0f, 40.0f}}, "You", 28.0f);
    nameText->align = Engine::TextAlign::Left;
    Engine::UIText* placeholder =
        UiKit::Caption("NamePlaceholder", fieldBg->transform(), {kCentre, {}, {234.0f, 40.0f}},
                       "Tap to name your snake", 20.0f);
    placeholder->align = Engine::TextAlign::Left;
    field->textComponent = nameText;
    field->placeholder = placeholder;
    field->onValueChanged.push_back([&m](const std::string& v) { m.OnEditUsernameUI(v); });
    field->onEndEdit.push_back([&m](const std::string& v) { m.OnFinishedEditingUsernameUI(v); });
    m.playerNameInputfieldUI = field;
    m.playerNameUI = nameText;

    // experience bar with current/next over it
    UiKit::Image("XpBarBack", card, {kTopLeft, {112.0f, -70.0f}, {254.0f, 30.0f}},
                 UiKit::ProgressBarSprite(), UiKit::Rgb(0x0b1024, 0.85f))
        ->preserveAspect = false;
    Engine::UIImage* fill =
        UiKit::Image("XpBar", card, {kTopLeft, {112.0f, -70.0f}, {254.0f, 30.0f}},
                     UiKit::ProgressBarSprite(), UiKit::Rgb(0x5ad1ff));
    fill->preserveAspect = false;
    fill->type = Engine::ImageType::Filled;
    fill->fillMethod = Engine::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    m.xpBarUI = fill;
    m.playerXPUI = UiKit::Label("PlayerXP", card, {kTopLeft, {112.0f, -70.0f}, {254.0f, 30.0f}},
                                "0/200", 19.0f);
}

// A dark pill with an icon and a number: coins and best score.
Engine::UIText* StatPill(const std::string& name, Transform& root, Vec2 position,
                         Engine::Sprite icon) {
    Engine::UIImage* pill = UiKit::Panel(
        name + "Pill", root, {kTopRight, position, {210.0f, 54.0f}}, UiKit::kHudPill, 27.0f);
    UiKit::Image(name + "Icon", pill->transform(), {kLeft, {8.0f, 0.0f}, {42.0f, 42.0f}}, icon,
                 Color::White());
    Engine::UIText* t = UiKit::Label(name, pill->transform(),
                                     {kRight, {-18.0f, 0.0f}, {140.0f, 44.0f}}, "0", 28.0f);
    t->align = Engine::TextAlign::Right;
    return t;
}

void BuildMainScreen(MenuManager& m, Transform& root) {
    Engine::UIRect* bg = UiKit::FullScreen("Background", root);
    bg->gameObject().AddComponent<Engine::UIImage>()->color = UiKit::kBackdrop;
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

    BuildPlayerCard(m, root);
    m.playerMoneyUI = StatPill("PlayerCoins", root, {-20.0f, -20.0f}, UiKit::CoinSprite());
    m.playerBestScoreUI =
        StatPill("PlayerBestScore", root, {-20.0f, -84.0f}, UiKit::TrophySprite());

    // settings and the fold-out sound switches, under the pills
    Engine::UIButton* settings = UiKit::Button(
        "SettingsButton", root, {kTopRight, {-20.0f, -150.0f}, {64.0f, 64.0f}}, "",
        UiKit::kRoundButton, "DisplaySettingPanel", [&m] { m.DisplaySettingPanel(); });
    Engine::UIImage* gear =
        UiKit::Image("SettingsIcon", settings->transform(), {kCentre, {}, {36.0f, 36.0f}},
                     UiKit::CircleSprite(), UiKit::kCaption);
    UiKit::Image("SettingsIconHole", gear->transform(), {kCentre, {}, {16.0f, 16.0f}},
                 UiKit::CircleSprite(), UiKit::kRoundButton);
    Engine::UIButton* audio = UiKit::Button(
        "AudioButton", root, {kTopRight, {-96.0f, -150.0f}, {64.0f, 64.0f}}, "",
        UiKit::kRoundButton, "ClickOnAudioSettingButton", [&m] { m.ClickOnAudioSettingButton(); });
    UiKit::Image("AudioIcon", audio->transform(), {kCentre, {}, {38.0f, 38.0f}},
                 SwitchIcons(false)[1], Color::White());
    m.audioButtons =
        BuildAudioButtons(root, {kTopRight, {-98.0f, -224.0f}, {60.0f, 140.0f}})->Ref();

    // the title, the emblem and the play button in the middle
    Engine::UIRect* middle =
        UiKit::Rect("Middle", root, {kCentre, {0.0f, -10.0f}, {600.0f, 400.0f}});
    auto* rise = middle->gameObject().AddComponent<Engine::UIAnimator>();
    rise->AddState(Engine::UIAnimState::SlideIn("MenuRise", {0.0f, -40.0f}, 0.45f));
    Transform& mid = middle->transform();
    Engine::UIText* title = UiKit::Label("Title", mid, {kTop, {0.0f, 0.0f}, {600.0f, 110.0f}},
                                         "Coilrush", 96.0f, UiKit::kGold);
    title->shadow = true;
    UiKit::SnakeEmblem("Emblem", mid, {kTop, {0.0f, -112.0f}, {300.0f, 80.0f}},
                       PreferenceStore::Instance().GetInt(PrefKeys::kSelectedSkinID, 0), 8);
    UiKit::Button("PlayButton", mid, {kTop, {0.0f, -210.0f}, {360.0f, 110.0f}}, "PLAY",
                  UiKit::kGreenButton, "OpenModeSelectionPanel",
                  [&m] { m.OpenModeSelectionPanel(); });
    Engine::UIText* hint =
        UiKit::Caption("QuickStartHint", mid, {kTop, {0.0f, -330.0f}, {560.0f, 34.0f}},
                       "Press Space for a quick Timed match", 22.0f);
    // a touch player has no Space key to press
    hint->gameObject().SetActive(!Engine::Input::isMobilePlatform);
    rise->Play("MenuRise");

    // the row of smaller buttons along the bottom
    struct Small {
        const char* name;
        const char* caption;
        Color color;
        const char* method;
        std::function<void()> call;
    };
    std::vector<Small> row = {
        {"HelpButton", "Help", UiKit::kBlueButton, "DisplayHelpPanel",
         [&m] { m.DisplayHelpPanel(); }},
        {"WheelButton", "Wheel", kGoldButton, "DisplayWheelOfFortunePanel",
         [&m] { m.DisplayWheelOfFortunePanel(); }},
    };
    // only a build that names the maker's page links to it
    if (!m.moreGamesUrl.empty())
        row.push_back(
            {"MoreGamesButton", "More", kPurpleButton, "MoreGames", [&m] { m.MoreGames(); }});
    if (MenuManager::kCanQuit)
        row.push_back({"QuitButton", "Quit", UiKit::kGreyButton, "Quit", [&m] { m.Quit(); }});
    constexpr float kW = 150.0f, kGap = 16.0f;
    const float n = static_cast<float>(row.size());
    float x = -(n * kW + (n - 1.0f) * kGap) * 0.5f + kW * 0.5f;
    for (const Small& s : row) {
        UiKit::Button(s.name, root, {kBottom, {x, 24.0f}, {kW, 64.0f}}, s.caption, s.color,
                      s.method, s.call);
        x += kW + kGap;
    }
    // the way to the shop, above the row
    UiKit::Button("SkinsButton", root, {kBottom, {0.0f, 100.0f}, {200.0f, 64.0f}}, "Skins",
                  UiKit::Rgb(0x17a2b8), "OpenSkinPanel", [&m] { m.OpenSkinPanel(); });
}

// ---- the panels ----

void BuildModesPanel(MenuManager& m, Transform& root) {
    Modal p =
        BuildModal("ModeSelectionPanel", root, {600.0f, 600.0f}, "Choose a mode", "ModesPopIn",
                   "ModesPopOut", "CloseModeSelectionPanel", [&m] { m.CloseModeSelectionPanel(); });
    constexpr float kButtonH = 84.0f, kGap = 12.0f;
    float y = -100.0f;
    for (const ModeButton& mode : kModes) {
        const int id = mode.modeID;
        const std::string caption = UiKit::ModeName(id);
        Engine::UIButton* b =
            UiKit::Button(caption + "Button", *p.card, {kTop, {0.0f, y}, {540.0f, kButtonH}},
                          caption, UiKit::ModeColor(id), "LoadGame", [&m, id] { m.LoadGame(id); });
        // the caption moves up to make room for a line about the mode
        Transform& bt = b->transform();
        if (auto* caption = bt.children().front()->gameObject().GetComponent<Engine::UIRect>()) {
            caption->anchoredPosition.y = 13.0f;
            caption->sizeDelta.y = 44.0f;
        }
        UiKit::Caption(caption + " Blurb", bt, {kBottom, {0.0f, 12.0f}, {500.0f, 26.0f}},
                       mode.blurb, 20.0f, kSoftWhite);
        y -= kButtonH + kGap;
    }
    m.modeSelectionPanel = p.root->Ref();
}

void BuildProfilePanel(MenuManager& m, Transform& root) {
    Modal p = BuildModal("ProfilePanel", root, {560.0f, 520.0f}, "Profile", "ProfilePopIn",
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
    float y = -108.0f;
    for (const Row& r : kRows) {
        Engine::UIImage* band =
            UiKit::Panel(std::string(r.name) + "Row", *p.card, {kTop, {0.0f, y}, {500.0f, 66.0f}},
                         UiKit::kCardInset, 14.0f);
        Engine::UIText* label =
            UiKit::Caption(std::string(r.name) + "Label", band->transform(),
                           {kLeft, {20.0f, 0.0f}, {260.0f, 40.0f}}, r.label, 26.0f);
        label->align = Engine::TextAlign::Left;
        Engine::UIText* value = UiKit::Label(r.name, band->transform(),
                                             {kRight, {-20.0f, 0.0f}, {200.0f, 40.0f}}, "0", 30.0f);
        value->align = Engine::TextAlign::Right;
        *r.target = value;
        y -= 78.0f;
    }
    m.profilePanel = p.root->Ref();
}

void BuildHelpPanel(MenuManager& m, Transform& root) {
    Modal p = BuildModal("HelpPanel", root, kHelpCardSize, "How to play", "HelpPanelIn",
                         "HelpPanelOut", "HideHelpPanel", [&m] { m.HideHelpPanel(); });
    BuildHelpSlides(*p.root, *p.card, p.close);
    m.helpPanel = p.root->Ref();
}

void BuildWheelPanel(MenuManager& m, Transform& root) {
    Modal p = BuildModal("WheelPanel", root, {640.0f, 700.0f}, "Wheel of Fortune", "WofPanelPopIn",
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
        BuildModal("SettingPanel", root, {560.0f, 700.0f}, "Settings", nullptr,
                   "SettingsPanelPopOut", "CloseSettingPanel", [&m] { m.CloseSettingPanel(); });
    UiKit::Button("ArenaFloorButton", *p.card, {kTop, {0.0f, -110.0f}, {420.0f, 90.0f}},
                  "Arena floor", UiKit::kBlueButton, "DisplayBgPanel",
                  [&m] { m.DisplayBgPanel(); });
    UiKit::Button("FoodStyleButton", *p.card, {kTop, {0.0f, -212.0f}, {420.0f, 90.0f}},
                  "Food style", UiKit::kOrangeButton, "DisplayFoodPanel",
                  [&m] { m.DisplayFoodPanel(); });
    // Built after the settings card, so it draws over it.
    Engine::Handle<ControlsPanel> controls = BuildControlsPanel(root);
    UiKit::Button("ControlsButton", *p.card, {kTop, {0.0f, -314.0f}, {420.0f, 90.0f}},
                  "Controls & sound", kPurpleButton, "DisplayControlsPanel", [controls] {
                      if (ControlsPanel* c = controls.Get()) c->DisplayControlsPanel();
                  });
    BuildQualityRow(*p.card, -418.0f);
    BuildResetProgressButton(*p.card, -508.0f);
    UiKit::Caption("SettingsNote", *p.card, {kBottom, {0.0f, 24.0f}, {500.0f, 36.0f}},
                   "Sound and music switches: the speaker button", 20.0f);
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

    EnsureXpManager();
    BuildSfxPlayer();

    Engine::GameObject* canvasObject = scene.CreateObject("Menu Canvas");
    auto* canvas = canvasObject->AddComponent<Engine::UICanvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    Transform& root = canvasObject->transform;

    MenuManager& m = *scene.CreateObject("MenuManager")->AddComponent<MenuManager>();
    BuildMainScreen(m, root);
    // panels last, so they draw over the main screen; sub-panels over the settings
    BuildModesPanel(m, root);
    BuildProfilePanel(m, root);
    BuildWheelPanel(m, root);
    BuildSettingsPanels(m, root);
    BuildHelpPanel(m, root);
}

}  // namespace

void RegisterMenuScene() {
    Engine::SceneManager::Register("Menu", BuildMenuScene);
}

}  // namespace Coilrush
