// The menu: the title, the five game modes as buttons and the best score so far. A mode button
// stores its mode in "GameModeID" and opens the arena; Space starts a Timed match.
#include "game/scenes/MenuScene.h"

#include <array>
#include <string>

#include "game/art/UiArt.h"
#include "game/common/DevKeys.h"
#include "game/common/DrawPass.h"
#include "game/match/GameController.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/SceneAudio.h"
#include "game/scenes/UiKit.h"
#include "game/shell/ButtonStateController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Texture.h"
#include "platform/time/Time.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIRuntime.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::Vec2;

constexpr float kLoadDelay = 0.3f;  // seconds: the button's press shows before the scene goes

// Starts a match in a mode, once: a second press while the arena loads does nothing.
class ModeLauncher : public Engine::Component {
  public:
    void Launch(int modeID) {
        if (launching_) return;
        launching_ = true;
        StartCoroutine(LaunchCo(modeID));
    }
    void Update() override {
        if (DevKeyPressed(DevAction::QuickStart)) Launch(kTimedMode);
    }

  private:
    Engine::Routine LaunchCo(int modeID) {
        PreferenceStore::Instance().SetInt(PrefKeys::kGameModeID, modeID);
        co_await Engine::WaitForSeconds(kLoadDelay);
        Engine::SceneManager::LoadScene("Game");
    }
    bool launching_ = false;
};

struct ModeButton {
    int modeID;
    const char* caption;
    const char* blurb;
    Color color;
};

constexpr ModeButton kModes[] = {
    {kTimedMode, "Timed", "Two minutes to grow as long as you can", UiKit::Rgb(0x34c368)},
    {kEndlessMode, "Endless", "No clock: play until you are caught", UiKit::Rgb(0x3b82f0)},
    {kBigStartMode, "Big Start", "Start long, with no food on the floor", UiKit::Rgb(0xf08a24)},
    {kLimitedFoodMode, "Limited Food", "A scarce arena: every bite counts", UiKit::Rgb(0xb455e6)},
    {kEliminationMode, "Elimination", "Eighty snakes, no respawns, one survivor",
     UiKit::Rgb(0xe8434d)},
};

// The icon pictures of the sound and music switches, made once.
const std::array<Engine::Sprite, 2>& SwitchIcons(bool music) {
    static std::array<Engine::Sprite, 2> icons[2];
    std::array<Engine::Sprite, 2>& set = icons[music ? 1 : 0];
    if (!set[0].texture || !Engine::TextureStore::Get(set[0].texture)) {
        for (int state = 0; state < 2; ++state) {
            Engine::Image img =
                music ? Art::MakeMusicIcon(state == 1) : Art::MakeSoundIcon(state == 1);
            set[state].texture = Engine::TextureStore::Create(std::move(img));
            set[state].size = {1.0f, 1.0f};
        }
    }
    return set;
}

// Two round switches at the top right: sound effects and music, stored under the keys the
// music player reads when the game starts.
void BuildAudioToggles(Engine::Transform& root) {
    struct Switch {
        const char* name;
        const char* key;
        bool music;
        float x;
    };
    constexpr float kSize = 64.0f;
    for (const Switch& sw : {Switch{"SoundToggle", PrefKeys::kSoundState, false, -104.0f},
                             Switch{"MusicToggle", PrefKeys::kMusicState, true, -28.0f}}) {
        Engine::UIRect* holder =
            UiKit::Rect(sw.name, root, {{1.0f, 1.0f}, {sw.x, -28.0f}, {kSize, kSize}});
        auto* toggle = holder->gameObject().AddComponent<ButtonStateController>();
        const bool music = sw.music;
        Engine::UIButton* button =
            UiKit::Button(std::string(sw.name) + "Button", holder->transform(),
                          {{0.5f, 0.5f}, {0.0f, 0.0f}, {kSize, kSize}}, "", UiKit::Rgb(0x263056),
                          [toggle, music] {
                              toggle->ChangeButtonState();
                              if (music)
                                  toggle->ChangeMusicState();
                              else
                                  toggle->ChangeSoundState();
                          });
        Engine::UIImage* icon = UiKit::Image(std::string(sw.name) + "Icon", button->transform(),
                                             {{0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f}},
                                             SwitchIcons(music)[1], {1.0f, 1.0f, 1.0f, 1.0f});
        icon->preserveAspect = true;
        toggle->availableStates = SwitchIcons(music);
        toggle->buttonImage = icon->gameObject().Ref();
        toggle->prefsCode = sw.key;
    }
}

void BuildMenuScene() {
    EnsureMusicPlayer(false);
    Engine::Scene& scene = Engine::Scene::Current();
    scene.CreateObject("UI Runtime")->AddComponent<Engine::UIRuntime>();
    auto* launcher = scene.CreateObject("MenuManager")->AddComponent<ModeLauncher>();
    Engine::Time::timeScale = 1.0f;

    Engine::GameObject* canvasObject = scene.CreateObject("Menu Canvas");
    auto* canvas = canvasObject->AddComponent<Engine::UICanvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortOrder = DrawPass::kMenuCanvas;
    Engine::Transform& root = canvasObject->transform;

    Engine::UIRect* bg = UiKit::FullScreen("Background", root);
    bg->gameObject().AddComponent<Engine::UIImage>()->color = UiKit::Rgb(0x0a0e1f);
    // a few faint discs for depth behind the buttons
    const struct {
        Vec2 anchor, pos;
        float size;
        unsigned hex;
    } kDiscs[] = {{{0.0f, 1.0f}, {120.0f, -60.0f}, 420.0f, 0x1c2a5a},
                  {{1.0f, 0.0f}, {-80.0f, 90.0f}, 520.0f, 0x23194a},
                  {{1.0f, 1.0f}, {-200.0f, -160.0f}, 200.0f, 0x163a48}};
    for (const auto& d : kDiscs)
        UiKit::Image("Disc", bg->transform(), {d.anchor, d.pos, {d.size, d.size}},
                     UiKit::CircleSprite(), UiKit::Rgb(d.hex, 0.55f));

    UiKit::SnakeEmblem("Emblem", bg->transform(), {{0.0f, 0.0f}, {28.0f, 40.0f}, {300.0f, 90.0f}},
                       PreferenceStore::Instance().GetInt(PrefKeys::kSelectedSkinID, 0), 8);

    // everything else sits in one column that fits a phone held upright too
    constexpr Vec2 kColumn{560.0f, 700.0f};
    Engine::UIRect* column = UiKit::Rect("Column", root, {{0.5f, 0.5f}, {0.0f, 0.0f}, kColumn});
    auto* anim = column->gameObject().AddComponent<Engine::UIAnimator>();
    anim->AddState(Engine::UIAnimState::SlideIn("ModesPopIn", {0.0f, -40.0f}, 0.45f));
    Engine::Transform& col = column->transform();

    Engine::UIText* title =
        UiKit::Label("Title", col, {{0.5f, 1.0f}, {0.0f, -4.0f}, {560.0f, 100.0f}}, "Coilrush",
                     92.0f, UiKit::kGold);
    title->shadow = true;
    UiKit::Label("Subtitle", col, {{0.5f, 1.0f}, {0.0f, -100.0f}, {560.0f, 40.0f}}, "Choose a mode",
                 30.0f, UiKit::kCaption)
        ->outline = false;

    constexpr float kButtonH = 78.0f;
    constexpr float kGap = 14.0f;
    float y = -156.0f;
    for (const ModeButton& m : kModes) {
        const int modeID = m.modeID;
        Engine::UIButton* button = UiKit::Button(
            std::string(m.caption) + "Button", col, {{0.5f, 1.0f}, {0.0f, y}, {520.0f, kButtonH}},
            m.caption, m.color, [launcher, modeID] { launcher->Launch(modeID); });
        // the caption moves up to make room for a line about the mode
        Engine::Transform& bt = button->transform();
        if (auto* caption = bt.children().front()->gameObject().GetComponent<Engine::UIRect>()) {
            caption->anchoredPosition.y = 12.0f;
            caption->sizeDelta.y = 44.0f;
        }
        UiKit::Label(std::string(m.caption) + " Blurb", bt,
                     {{0.5f, 0.0f}, {0.0f, 12.0f}, {480.0f, 26.0f}}, m.blurb, 20.0f,
                     {1.0f, 1.0f, 1.0f, 0.85f})
            ->outline = false;
        y -= kButtonH + kGap;
    }

    const int best = PreferenceStore::Instance().GetInt(PrefKeys::kSavedBestScore, 0);
    UiKit::Label("BestScore", col, {{0.5f, 0.0f}, {0.0f, 0.0f}, {560.0f, 36.0f}},
                 "Best score: " + std::to_string(best) + "   -   Space: quick start", 24.0f,
                 UiKit::kCaption)
        ->outline = false;
    BuildAudioToggles(root);
    // plays from its first frame: the buttons rise into place
    anim->Play("ModesPopIn");
}

}  // namespace

void RegisterMenuScene() {
    Engine::SceneManager::Register("Menu", BuildMenuScene);
}

}  // namespace Coilrush
