// The four tutorial slides side by side, 2000 layout units apart, under one holder that the
// tutorial moves; each fades as it leaves the card. Pictures come from game/art, words from the
// interface kit.
#include "game/scenes/MenuHelp.h"

#include <array>
#include <string>

#include "game/art/MenuPanelArt.h"
#include "game/art/UiArt.h"
#include "game/common/MatchData.h"
#include "game/scenes/UiKit.h"
#include "game/shell/FadeBeyondFrame.h"
#include "game/shell/HelpPanel.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::Sprite;
using Engine::Transform;
using Engine::Vec2;
using UiKit::Place;
using UiKit::Rgb;

using namespace UiKit::Anchors;

// A slide fills the card between its title and the buttons under it.
constexpr Vec2 kSlideSize{kHelpCardSize.x - 24.0f, 322.0f};
constexpr float kSlideTop = -92.0f;  // below the card's title
// The words are laid out at full size across the card, so they read on a phone as anywhere;
// only the pictures are drawn smaller to fit, keeping their proportions.
constexpr Vec2 kPictureSize{590.0f, 200.0f};
constexpr float kPictureScale = 0.62f;  // leaves the advice room to grow for large text
constexpr float kPictureTop = -44.0f;   // under the slide's heading
constexpr float kAdviceSize = 22.0f;
constexpr Color kText = Rgb(0xe4eaff);
constexpr Color kPictureBack = Rgb(0x0b1024, 0.8f);

struct HelpSprites {
    Sprite mouse, mouseLit, arrow, finger, ring, flame;
    std::array<Sprite, Art::kBoosterIconCount> boosters;
};

const HelpSprites& Sprites() {
    static Engine::TextureCache<HelpSprites> cache;
    return cache.Get([] {
        HelpSprites s;
        s.mouse = Engine::CreatePixelSprite(Art::MakeMouseIcon(false));
        s.mouseLit = Engine::CreatePixelSprite(Art::MakeMouseIcon(true));
        s.arrow = Engine::CreatePixelSprite(Art::MakePointerArrowIcon());
        s.finger = Engine::CreatePixelSprite(Art::MakeFingerTouchIcon());
        s.ring = Engine::CreatePixelSprite(Art::MakeRingImage(128, 10.0f));
        s.flame = Engine::CreatePixelSprite(Art::MakeBoostButtonIcon());
        for (int id = 0; id < Art::kBoosterIconCount; ++id)
            s.boosters[static_cast<std::size_t>(id)] =
                Engine::CreatePixelSprite(Art::MakeBoosterIcon(id));
        return s;
    });
}

Engine::UIText* Text(const std::string& name, Transform& parent, Place place,
                     const std::string& text, float size, Color color = kText) {
    return UiKit::Caption(name, parent, place, text, size, color);
}

// A key of the keyboard with its name on it.
void Keycap(Transform& parent, Vec2 at, Vec2 size, const char* label) {
    UiKit::Panel("Keycap Shadow", parent, {kCentre, {at.x, at.y - 5.0f}, size}, Rgb(0x55607f),
                 12.0f);
    Engine::UIImage* cap =
        UiKit::Panel("Keycap", parent, {kCentre, at, size}, Rgb(0xe9edf8), 12.0f);
    Text("KeycapLabel", cap->transform(), {kCentre, {0.0f, 2.0f}, size}, label, 22.0f,
         Rgb(0x1b2140));
}

// The floating joystick as the arena draws it: a ring with a knob pushed toward the heading.
void Joystick(Transform& parent, Vec2 at, float size, Vec2 push) {
    const HelpSprites& s = Sprites();
    UiKit::Image("JoystickBase", parent, {kCentre, at, {size, size}}, UiKit::CircleSprite(),
                 Rgb(0xffffff, 0.12f));
    UiKit::Image("JoystickRing", parent, {kCentre, at, {size, size}}, s.ring, Rgb(0xffffff, 0.7f));
    UiKit::Image("JoystickKnob", parent,
                 {kCentre, {at.x + push.x, at.y + push.y}, {size * 0.42f, size * 0.42f}},
                 UiKit::CircleSprite(), Rgb(0xffffff, 0.85f));
}

// One slide: its heading, a band to draw on, and its lines of advice under it. A band of no
// height given is a picture, drawn smaller to fit; one given a height holds words at full size
// and spans the slide.
struct Slide {
    Transform* root = nullptr;
    Transform* picture = nullptr;
};

Slide MakeSlide(Transform& holder, Engine::UIRect& frame, int index, const char* heading,
                const char* advice, float bandHeight = 0.0f) {
    Engine::UIRect* rect = UiKit::Rect(
        "HelpSlide" + std::to_string(index + 1), holder,
        {kTop, {static_cast<float>(index) * HelpPanel::kSlideSpacing, 0.0f}, kSlideSize});
    auto* group = rect->gameObject().AddComponent<Engine::CanvasGroup>();
    auto* fade = rect->gameObject().AddComponent<FadeBeyondFrame>();
    fade->frame = &frame;
    fade->group = group;
    Transform& t = rect->transform();
    Engine::UIText* title =
        UiKit::Caption("HelpSlideTitle", t, {kTop, {0.0f, 0.0f}, {kSlideSize.x, 40.0f}}, heading,
                       30.0f, UiKit::kGold);
    title->shadow = true;
    const bool scaled = bandHeight <= 0.0f;
    const Vec2 bandSize = scaled ? kPictureSize : Vec2{kSlideSize.x, bandHeight};
    Engine::UIRect* scaler =
        UiKit::Rect("HelpPictureScaler", t, {kTop, {0.0f, kPictureTop}, bandSize});
    if (scaled) scaler->transform().localScale = {kPictureScale, kPictureScale, 1.0f};
    Engine::UIImage* picture =
        UiKit::Panel("HelpPicture", scaler->transform(), {kTop, {}, bandSize}, kPictureBack, 18.0f);
    if (advice) {
        const float top =
            kPictureTop - (scaled ? kPictureSize.y * kPictureScale : bandHeight) - 8.0f;
        Text("HelpAdvice", t, {kTop, {0.0f, top}, {kSlideSize.x, kSlideSize.y + top}}, advice,
             kAdviceSize);
    }
    return {&t, &picture->transform()};
}

// ---- the four slides ----

void SteeringSlide(Transform& holder, Engine::UIRect& frame) {
    const HelpSprites& s = Sprites();
    Slide slide = MakeSlide(holder, frame, 0, "Steer",
                            "Your snake always swims toward\n"
                            "the mouse pointer. On a touch\n"
                            "screen, put a finger down\n"
                            "anywhere and drag the joystick\n"
                            "that appears under it.");
    Transform& p = *slide.picture;
    // the mouse way: a snake turning toward the pointer
    UiKit::SnakeEmblem("HelpSnake", p, {kCentre, {-150.0f, -26.0f}, {210.0f, 60.0f}}, 0, 7);
    UiKit::Image("HelpPointer", p, {kCentre, {-10.0f, 34.0f}, {60.0f, 60.0f}}, s.arrow,
                 Color::White());
    UiKit::Image("HelpMouse", p, {kCentre, {-238.0f, 50.0f}, {74.0f, 74.0f}}, s.mouse,
                 Color::White());
    Text("HelpOr", p, {kCentre, {56.0f, 0.0f}, {60.0f, 40.0f}}, "or", 24.0f, UiKit::kCaption);
    // the touch way: a finger on the joystick, pushing it up and to the right
    Joystick(p, {190.0f, 0.0f}, 150.0f, {26.0f, 20.0f});
    UiKit::Image("HelpFinger", p, {kCentre, {224.0f, -16.0f}, {96.0f, 96.0f}}, s.finger,
                 Color::White());
}

void BoostSlide(Transform& holder, Engine::UIRect& frame) {
    const HelpSprites& s = Sprites();
    Slide slide = MakeSlide(holder, frame, 1, "Boost",
                            "Hold Space, the left mouse\n"
                            "button or the boost button to\n"
                            "swim twice as fast. Boosting\n"
                            "burns length, so save it for\n"
                            "a chase or an escape.");
    Transform& p = *slide.picture;
    // a snake at speed: a glow behind its head and streaks behind its tail
    for (int i = 0; i < 3; ++i)
        UiKit::Panel(
            "HelpStreak", p,
            {kCentre, {-262.0f + 18.0f * i, -20.0f + 26.0f * i}, {70.0f - 12.0f * i, 8.0f}},
            Rgb(0xffffff, 0.35f), 4.0f);
    UiKit::Image("HelpGlow", p, {kCentre, {-44.0f, 14.0f}, {120.0f, 120.0f}}, UiKit::CircleSprite(),
                 Rgb(0xffd24a, 0.22f));
    UiKit::SnakeEmblem("HelpSnake", p, {kCentre, {-130.0f, 0.0f}, {230.0f, 64.0f}}, 0, 8);
    // the three ways to ask for it
    Keycap(p, {90.0f, 40.0f}, {150.0f, 52.0f}, "SPACE");
    UiKit::Image("HelpMouse", p, {kCentre, {90.0f, -44.0f}, {80.0f, 80.0f}}, s.mouseLit,
                 Color::White());
    Engine::UIImage* button =
        UiKit::Image("HelpBoostButton", p, {kCentre, {228.0f, 0.0f}, {112.0f, 112.0f}},
                     UiKit::CircleSprite(), UiKit::kOrangeButton);
    UiKit::Image("HelpBoostFlame", button->transform(), {kCentre, {}, {64.0f, 64.0f}}, s.flame,
                 Color::White());
}

constexpr float kBoosterRow = 42.0f;

void BoostersSlide(Transform& holder, Engine::UIRect& frame) {
    const HelpSprites& s = Sprites();
    Slide slide = MakeSlide(holder, frame, 2, "Boosters",
                            "Each runs for 10 seconds. Press its\n"
                            "button in a match; pick more up in\n"
                            "the arena or win them on the wheel.",
                            kBoosterRow * Art::kBoosterIconCount + 8.0f);
    struct Booster {
        const char* name;
        const char* effect;
    };
    constexpr Booster kBoosters[Art::kBoosterIconCount] = {
        {"Unzoom", "See more of the arena"},
        {"Magnet", "Pull nearby food in"},
        {"Score x2", "Food counts double"},
        {"Extra Speed", "Swim half as fast again"},
    };
    Transform& p = *slide.picture;
    // one booster a row: its icon, its name, and what it does
    for (int i = 0; i < Art::kBoosterIconCount; ++i) {
        const float y = -4.0f - kBoosterRow * static_cast<float>(i);
        Engine::UIRect* cell =
            UiKit::Rect("HelpBooster", p, {kTop, {0.0f, y}, {kSlideSize.x - 8.0f, kBoosterRow}});
        UiKit::Image("HelpBoosterIcon", cell->transform(), {kLeft, {4.0f, 0.0f}, {32.0f, 32.0f}},
                     s.boosters[static_cast<std::size_t>(i)], Color::White());
        Engine::UIText* name = UiKit::Caption("HelpBoosterName", cell->transform(),
                                              {kLeft, {42.0f, 0.0f}, {146.0f, 36.0f}},
                                              kBoosters[i].name, kAdviceSize, Color::White());
        name->align = Engine::TextAlign::Left;
        Engine::UIText* effect =
            Text("HelpBoosterEffect", cell->transform(), {kLeft, {190.0f, 0.0f}, {268.0f, 36.0f}},
                 kBoosters[i].effect, kAdviceSize, UiKit::kCaption);
        effect->align = Engine::TextAlign::Left;
    }
}

void ModesSlide(Transform& holder, Engine::UIRect& frame) {
    Slide slide =
        MakeSlide(holder, frame, 3, "Five ways to play", nullptr, kSlideSize.y + kPictureTop);
    struct Mode {
        int modeID;
        const char* rule;
    };
    constexpr Mode kModes[] = {
        {kTimedMode, "Two minutes: grow as\nlong as you can"},
        {kEndlessMode, "No clock: play until\nyou are caught"},
        {kBigStartMode, "Start long, with no\nfood on the floor"},
        {kLimitedFoodMode, "A scarce arena:\nevery bite counts"},
        {kEliminationMode, "80 snakes, one life\neach, one survivor"},
    };
    // The modes' rows take the band and the room of the advice.
    Transform& p = *slide.picture;
    float y = -6.0f;
    for (const Mode& m : kModes) {
        Engine::UIImage* chip =
            UiKit::Panel("HelpModeChip", p, {kTopLeft, {6.0f, y - 6.0f}, {166.0f, 40.0f}},
                         UiKit::ModeColor(m.modeID), 12.0f);
        Text("HelpModeName", chip->transform(), {kCentre, {}, {160.0f, 32.0f}},
             UiKit::ModeName(m.modeID), kAdviceSize, UiKit::TextOn(UiKit::ModeColor(m.modeID)))
            ->shadow = true;
        Engine::UIText* rule =
            Text("HelpModeRule", p, {kTopLeft, {182.0f, y}, {280.0f, 52.0f}}, m.rule, kAdviceSize);
        rule->align = Engine::TextAlign::Left;
        y -= 55.0f;
    }
}

Engine::UIButton* NavButton(const std::string& name, Transform& card, float x,
                            const std::string& caption, const char* method,
                            std::function<void()> call) {
    return UiKit::Button(name, card, {kBottom, {x, 14.0f}, {150.0f, UiKit::kThumb}}, caption,
                         UiKit::kBlueButton, method, std::move(call));
}

}  // namespace

void BuildHelpSlides(Engine::GameObject& panel, Transform& card, Engine::GameObject* closeButton) {
    auto* help = panel.AddComponent<HelpPanel>();
    // the frame the slides read in, and the holder the tutorial moves
    Engine::UIRect* frame =
        UiKit::Rect("HelpSlideFrame", card, {kTop, {0.0f, kSlideTop}, kSlideSize});
    Engine::UIRect* holder =
        UiKit::Rect("HelpSlideHolder", frame->transform(), {kTop, {0.0f, 0.0f}, kSlideSize});
    SteeringSlide(holder->transform(), *frame);
    BoostSlide(holder->transform(), *frame);
    BoostersSlide(holder->transform(), *frame);
    ModesSlide(holder->transform(), *frame);

    help->previousButton = NavButton("HelpPreviousButton", card, -150.0f, "< Back", "PreviousSlide",
                                     [help] { help->PreviousSlide(); });
    help->nextButton = NavButton("HelpNextButton", card, 150.0f, "Next >", "NextSlide",
                                 [help] { help->NextSlide(); });
    help->nextButton->isDefault = true;  // Enter reads on; on the last slide the close takes it
    Engine::UIImage* pill = UiKit::Panel(
        "HelpPagePill", card, {kBottom, {0.0f, 20.0f}, {100.0f, 52.0f}}, UiKit::kCardInset, 25.0f);
    Engine::UIText* page =
        UiKit::Caption("HelpPageNumber", pill->transform(), {kCentre, {}, {90.0f, 44.0f}}, "1/4",
                       28.0f, Color::White());

    help->masterSlideHolder = holder;
    help->pageNumberUI = page;
    if (closeButton) help->closeButton = closeButton->Ref();
}

}  // namespace Coilrush
