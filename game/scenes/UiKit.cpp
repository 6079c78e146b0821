/*
 * Builds the game's interface widgets in code. A widget starts as a rectangle from Rect or
 * FullScreen and gets an image, text or button component; larger ones are put together from
 * smaller ones, as Button is from a Label and an Outline, and CardWithTitle from a SafeArea,
 * Panels, a Label and a Button. The pictures are drawn on first request, kept in static caches and
 * tinted through the image's colour. Builders return pointers to components already attached under
 * the parent, so callers can adjust them afterwards. Two private components, FitScale and
 * GrowScale, keep a rectangle's scale right as the layout changes.
 */
#include "game/scenes/UiKit.h"

#include <algorithm>
#include <cmath>

#include "game/art/HudIcons.h"
#include "game/art/UiArt.h"
#include "game/common/MatchData.h"
#include "game/common/Translate.h"
#include "game/scenes/SkinArt.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush::UiKit {
namespace {

using namespace Anchors;

// Pixel sizes of the sliced pictures: the corner radius is what slicing keeps.
constexpr int kPanelPixels = 96;
// The same radius draws the picture and sets its slice border, so the two must change together.
// With 96 pixels and a radius of 32, a 32-pixel middle is left to stretch.
constexpr int kPanelRadius = 32;
constexpr int kButtonWidth = 160;
constexpr int kButtonHeight = 96;
// Leaves a middle of 100 x 36 pixels between the corners of the 160 x 96 picture.
constexpr int kButtonRadius = 30;
constexpr int kCirclePixels = 128;
// A bar is drawn unsliced (a fill cuts the picture), so its picture has the bars' shape:
// twice the 440 x 28 layout units of the widest one, for sharp edges on large screens.
constexpr int kBarWidth = 880;
constexpr int kBarHeight = 56;
constexpr float kFrameThickness = 7.0f;

// Each picture is made the first time it is asked for: the loading screen shows only the bar.
template <class Make>
Engine::Sprite Once(Engine::TextureCache<Engine::Sprite>& cache, Make&& make) {
    // Drawing the pixels and creating the sprite both sit inside the callback, so neither is done
    // when the cache already holds the sprite.
    return cache.Get([&] { return Engine::CreatePixelSprite(make()); });
}

Engine::UIImage* Sliced(Engine::UIImage* img, float pictureRadius, float radius) {
    img->type = Engine::ImageType::Sliced;
    img->border = {pictureRadius, pictureRadius, pictureRadius, pictureRadius};
    // texture pixels per layout unit, so the corners come out at `radius` layout units
    img->pixelsPerUnit = radius > 0.0f ? pictureRadius / radius : 1.0f;
    return img;
}

}  // namespace

Engine::Sprite PanelSprite() {
    // Every sprite function has a static cache of its own. A cache shared between two of them
    // would hand the first picture made to both.
    static Engine::TextureCache<Engine::Sprite> cache;
    return Once(cache,
                [] { return Art::MakeRoundedPanel(kPanelPixels, kPanelPixels, kPanelRadius); });
}
Engine::Sprite ButtonSprite() {
    static Engine::TextureCache<Engine::Sprite> cache;
    return Once(cache, [] { return Art::MakeButton(kButtonWidth, kButtonHeight, kButtonRadius); });
}
Engine::Sprite FrameSprite() {
    static Engine::TextureCache<Engine::Sprite> cache;
    return Once(cache, [] {
        // Drawn with the panel's size and radius, so Outline can slice it with kPanelRadius just
        // as Panel does.
        return Art::MakeRoundedFrame(kPanelPixels, kPanelPixels, kPanelRadius, kFrameThickness);
    });
}
Engine::Sprite CircleSprite() {
    static Engine::TextureCache<Engine::Sprite> cache;
    return Once(cache, [] { return Art::MakeCircle(kCirclePixels); });
}
Engine::Sprite TrophySprite() {
    static Engine::TextureCache<Engine::Sprite> cache;
    return Once(cache, [] { return Art::MakeTrophyIcon(); });
}
Engine::Sprite EnemyHeadSprite() {
    static Engine::TextureCache<Engine::Sprite> cache;
    return Once(cache, [] { return Art::MakeEnemyHeadIcon(); });
}
Engine::Sprite StopwatchSprite() {
    static Engine::TextureCache<Engine::Sprite> cache;
    return Once(cache, [] { return Art::MakeStopwatchIcon(); });
}
Engine::Sprite CoinSprite() {
    static Engine::TextureCache<Engine::Sprite> cache;
    return Once(cache, [] { return Art::MakeCoinIcon(); });
}
Engine::Sprite LevelStarSprite() {
    static Engine::TextureCache<Engine::Sprite> cache;
    return Once(cache, [] { return Art::MakeLevelStarIcon(); });
}
Engine::Sprite GearSprite() {
    static Engine::TextureCache<Engine::Sprite> cache;
    return Once(cache, [] { return Art::MakeGearIcon(); });
}
Engine::Sprite ProgressBarSprite() {
    static Engine::TextureCache<Engine::Sprite> cache;
    return Once(cache, [] { return Art::MakeProgressBar(kBarWidth, kBarHeight); });
}

// The WCAG contrast ratio, from 1 for equal luminance to 21 for black on white: (1 + 0.05) / (0 +
// 0.05). The order of the arguments does not matter, and alpha is ignored, so a translucent colour
// is judged as if it were opaque.
float ContrastRatio(Engine::Color a, Engine::Color b) {
    const auto luminance = [](Engine::Color c) {
        const auto channel = [](float v) {
            v = std::clamp(v, 0.0f, 1.0f);
            // Undoes the sRGB curve, since luminance has to be summed from linear light. The clamp
            // before it keeps out-of-range channels from pushing the ratio past its limits.
            return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Engine::Color TextOn(Engine::Color background) {
    constexpr Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    // 4.5 is the WCAG AA minimum for normal text. On a mid grey of 0.5 the luminance is about
    // 0.21, white reaches only about 4.0, and the dark ink is chosen.
    return ContrastRatio(kWhite, background) >= 4.5f ? kWhite : kInk;
}

// Unknown IDs fall through to the default instead of failing. The names are untranslated English;
// Label translates them when they are shown through it. A new mode needs a case here and in
// ModeColor.
const char* ModeName(int modeID) {
    switch (modeID) {
        case kTimedMode:
            return "Timed";
        case kEndlessMode:
            return "Endless";
        case kBigStartMode:
            return "Big Start";
        case kLimitedFoodMode:
            return "Limited Food";
        case kEliminationMode:
            return "Elimination";
        default:
            return "Free Play";
    }
}

Engine::Color ModeColor(int modeID) {
    switch (modeID) {
        case kTimedMode:
            return kGreenButton;
        case kEndlessMode:
            return kBlueButton;
        case kBigStartMode:
            return kOrangeButton;
        case kLimitedFoodMode:
            return Rgb(0x9a45c8);
        case kEliminationMode:
            return kRedButton;
        default:
            return kGreyButton;
    }
}

Engine::UIRect* Rect(const std::string& name, Engine::Transform& parent, Place place) {
    Engine::UIRect* r = Engine::UIRect::Create(name, &parent);
    // Both anchors at one point give the rectangle a fixed size, so sizeDelta is the size itself.
    // With the pivot at that point too, the position is measured from matching corners: kTopRight
    // with {-14, -14} puts the rectangle's own top right corner 14 units inside the parent's.
    r->SetAnchors(place.anchor, place.anchor);
    r->pivot = place.anchor;
    r->anchoredPosition = place.position;
    r->sizeDelta = place.size;
    return r;
}

Engine::UIRect* FullScreen(const std::string& name, Engine::Transform& parent) {
    Engine::UIRect* r = Engine::UIRect::Create(name, &parent);
    r->Stretch();
    return r;
}

Engine::UIImage* Image(const std::string& name, Engine::Transform& parent, Place place,
                       Engine::Sprite sprite, Engine::Color color) {
    auto* img = Rect(name, parent, place)->gameObject().AddComponent<Engine::UIImage>();
    img->sprite = sprite;
    img->color = color;
    // Without a texture there is no picture shape to keep, and the plain colour fills the whole
    // rectangle.
    img->preserveAspect = sprite.texture != 0;
    return img;
}

Engine::UIImage* Panel(const std::string& name, Engine::Transform& parent, Place place,
                       Engine::Color color, float radius) {
    auto* img = Rect(name, parent, place)->gameObject().AddComponent<Engine::UIImage>();
    img->sprite = PanelSprite();
    img->color = color;
    return Sliced(img, static_cast<float>(kPanelRadius), radius);
}

Engine::UIText* Label(const std::string& name, Engine::Transform& parent, Place place,
                      const std::string& text, float fontSize, Engine::Color color) {
    auto* t = Rect(name, parent, place)->gameObject().AddComponent<Engine::UIText>();
    // The text goes through Tr here, so callers pass the untranslated string. Text assigned to the
    // component later skips that step.
    LabelLook(*t, text, fontSize, color);
    return t;
}

void LabelLook(Engine::UIText& t, const std::string& text, float fontSize, Engine::Color color) {
    // Every label is shown in the player's language; a text no catalogue knows (a name, a
    // number) stays as it is.
    t.text = Tr(text);
    t.fontSize = fontSize;
    t.color = color;
    t.align = Engine::TextAlign::Center;
    t.verticalAlign = Engine::VerticalAlign::Middle;
    t.overflow = Engine::TextOverflow::Shrink;
    t.outline = true;
    // Large type gets the thicker outline: size 40 still has 2 units, 41 has 3.
    t.outlineWidth = fontSize > 40.0f ? 3.0f : 2.0f;
}

Engine::UIText* Caption(const std::string& name, Engine::Transform& parent, Place place,
                        const std::string& text, float fontSize, Engine::Color color) {
    Engine::UIText* t = Label(name, parent, place, text, fontSize, color);
    // Has to follow Label, which switches the outline on. Calling LabelLook on a caption later
    // would bring it back.
    t->outline = false;
    return t;
}

Engine::UIRect* SnakeEmblem(const std::string& name, Engine::Transform& parent, Place place,
                            int skinID, int parts) {
    Engine::UIRect* root = Rect(name, parent, place);
    // At least one part, because the count divides the step and the sizes below.
    if (parts < 1) parts = 1;
    const float h = place.size.y;
    const float partSize = h * 0.55f;
    // The 1.3 part sizes held back leave room for the larger head. For a 200 x 100 place with 4
    // parts, a part is 55 and the step is (200 - 71.5) / 4, about 32.1; the tail is centred at
    // -72.5 and the head at 56. The head is 72 wide, so it ends at 92, inside the right edge at
    // 100.
    const float step = (place.size.x - partSize * 1.3f) / static_cast<float>(parts);
    // Tail first, so the parts nearer the head lie on top, as in the arena.
    for (int i = 0; i < parts; ++i) {
        const float x = -place.size.x * 0.5f + partSize * 0.5f + step * static_cast<float>(i);
        const float y = std::sin(static_cast<float>(i) * 0.9f) * h * 0.16f;
        // Parts thicken towards the head: with 4 of them the factors are 0.8, 0.85, 0.9 and 0.95.
        const float size = partSize * (0.8f + 0.2f * static_cast<float>(i) / parts);
        Image(name + " Part", root->transform(), {kCentre, {x, y}, {size, size}},
              SkinArt::BodySprite(skinID), Engine::Color::White());
    }
    // The head continues the same line and wave as index `parts`, one step past the last body
    // part, and is made last so that it lies on top.
    const float headX = -place.size.x * 0.5f + partSize * 0.5f + step * static_cast<float>(parts);
    const float headY = std::sin(static_cast<float>(parts) * 0.9f) * h * 0.16f;
    Image(name + " Head", root->transform(), {kCentre, {headX, headY}, {h * 0.72f, h * 0.72f}},
          SkinArt::HeadSprite(skinID), Engine::Color::White());
    return root;
}

Engine::UIImage* Outline(const std::string& name, Engine::Transform& parent, Engine::Vec2 size,
                         Engine::Color color, float radius, float margin) {
    Engine::UIImage* img =
        Image(name, parent, {kCentre, {}, {size.x + 2.0f * margin, size.y + 2.0f * margin}},
              FrameSprite(), color);
    Sliced(img, static_cast<float>(kPanelRadius), radius);
    // The frame lies over the thing it surrounds and must not take the pointer from it.
    img->raycastTarget = false;
    return img;
}

Engine::UIButton* Button(const std::string& name, Engine::Transform& parent, Place place,
                         const std::string& caption, Engine::Color color,
                         std::function<void()> onClick) {
    auto* img = Rect(name, parent, place)->gameObject().AddComponent<Engine::UIImage>();
    img->sprite = ButtonSprite();
    img->color = color;
    // The corners scale with the height: a button 100 units high gets a radius of 30. The focus
    // ring below is derived from the same factor, so change both together.
    Sliced(img, static_cast<float>(kButtonRadius), place.size.y * 0.3f);
    auto* button = img->gameObject().AddComponent<Engine::UIButton>();
    button->targetGraphic = img;
    button->AddListener(std::move(onClick));
    // The caption sits a little above the middle: the button's lip takes the bottom.
    Place text{kCentre, {0.0f, place.size.y * 0.04f}, {place.size.x - 24.0f, place.size.y}};
    Engine::UIText* label = Label(name + " Caption", img->transform(), text, caption,
                                  place.size.y * 0.42f, TextOn(color));
    label->outline = false;
    label->shadow = true;
    // a dark caption casts a light shadow
    label->shadowColor = label->color.r > 0.5f ? Engine::Color{0.0f, 0.0f, 0.0f, 0.35f}
                                               : Engine::Color{1.0f, 1.0f, 1.0f, 0.3f};
    button->caption = label;
    Engine::UIImage* ring = Outline(name + " Focus", img->transform(), place.size, kFocusRing,
                                    place.size.y * 0.3f + 6.0f);
    ring->stateTint = {1.0f, 1.0f, 1.0f, 0.0f};  // the button shows it while focused
    // the ring follows the button's size when a layout stretches or resizes it
    if (auto* r = ring->GetComponent<Engine::UIRect>()) {
        // With the anchors at opposite corners, sizeDelta is added to the button's size instead of
        // replacing it: 12 means 6 units beyond each edge. That matches the 6 added to the ring's
        // corner radius, so its curve runs parallel to the button's.
        r->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        r->anchoredPosition = {};
        r->sizeDelta = {12.0f, 12.0f};
    }
    button->focusRing = ring;
    return button;
}

Engine::UIButton* Button(const std::string& name, Engine::Transform& parent, Place place,
                         const std::string& caption, Engine::Color color, const char* method,
                         std::function<void()> onClick) {
    // The other overload does all the building, and onClick is still what gets registered as the
    // listener; the method's name is just stored beside it.
    Engine::UIButton* button = Button(name, parent, place, caption, color, std::move(onClick));
    button->clickMethod = method;
    return button;
}

void ThumbSized(Engine::UICanvas& canvas) {
    // At this lower limit, kThumb layout units come to exactly kThumbPoints points, so a control
    // of that size stays large enough to touch.
    canvas.minimumPointsPerUnit = kThumbPoints / kThumb;
}

Engine::UIRect* SafeArea(const std::string& name, Engine::Transform& parent) {
    Engine::UIRect* r = FullScreen(name, parent);
    r->safeArea = true;
    r->safeAreaMargin = kEdgeMargin;
    return r;
}

namespace {
// Scales its rectangle down so it fits its parent, whenever the parent's size changes.
class FitScale : public Engine::Component {
  public:
    Engine::Vec2 size;
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

  private:
    void Fit() {
        const Engine::Transform* parent = transform().parent();
        // A missing parent or an unset size gives nothing to fit to, and a size of zero would
        // divide by zero below.
        if (!parent || size.x <= 0.0f || size.y <= 0.0f) return;
        const Engine::Vec2 room = Engine::UIRect::FrameOf(parent->gameObject()).size;
        // The tighter axis decides and 1 is the cap, so content never grows: 800 x 600 in a room
        // of 400 x 600 gets 0.5.
        const float k = std::min({1.0f, room.x / size.x, room.y / size.y});
        // A parent with no room yet would give 0 and collapse the content, so the last scale
        // stays. Comparing x is enough because x and y are written with the same value, and an
        // unchanged scale is not written again.
        if (k > 0.0f && k != transform().localScale.x) transform().localScale = {k, k, 1.0f};
    }
};
}  // namespace

namespace {
// Scales its rectangle up so it spans at least `points` on screen, whenever the scale it is
// shown at changes.
class GrowScale : public Engine::Component {
  public:
    Engine::Vec2 points;
    void Start() override { Grow(); }
    void LateUpdate() override { Grow(); }

  private:
    void Grow() {
        const Engine::Transform* parent = transform().parent();
        if (!parent) return;
        // The parent's scale is read, not this object's own, so the factor set below does not feed
        // back into it.
        const Engine::Vec2 scale = Engine::UIRect::FrameOf(parent->gameObject()).scale;
        const Engine::Vec2 size = Engine::UIRect::FrameOf(gameObject()).size;
        const float ppp = Engine::Screen::PixelsPerPoint();
        float k = 1.0f;
        // Turns the wanted points into pixels and divides by the pixels the rectangle covers
        // unscaled. For 44 points at 2 pixels per point, 60 units wide at scale 1, that is 88 /
        // 60, about 1.47. The axis needing more wins, k never drops below 1, and an axis without
        // size is skipped.
        if (size.x > 0.0f && scale.x > 0.0f) k = std::max(k, points.x * ppp / (size.x * scale.x));
        if (size.y > 0.0f && scale.y > 0.0f) k = std::max(k, points.y * ppp / (size.y * scale.y));
        if (k != transform().localScale.x) transform().localScale = {k, k, 1.0f};
    }
};
}  // namespace

void GrowToPoints(Engine::UIRect& rect, Engine::Vec2 points) {
    rect.gameObject().AddComponent<GrowScale>()->points = points;
}

Engine::UIRect* FittedHolder(const std::string& name, Engine::Transform& parent,
                             Engine::Vec2 size) {
    Engine::UIRect* safe = SafeArea(name + " Safe", parent);
    // The scale goes on an inner holder, measured against the safe area around it. Content placed
    // in the holder can use fixed coordinates within `size` on any screen.
    Engine::UIRect* holder = Rect(name, safe->transform(), {kCentre, {}, size});
    holder->gameObject().AddComponent<FitScale>()->size = size;
    return holder;
}

Engine::UIRect* Dimmer(const std::string& name, Engine::Transform& parent) {
    Engine::UIRect* r = FullScreen(name, parent);
    // No sprite is set, so the colour alone makes up the picture.
    r->gameObject().AddComponent<Engine::UIImage>()->color = kDim;
    return r;
}

PanelCard CardWithTitle(const std::string& name, Engine::Transform& parent, Engine::Vec2 size,
                        const std::string& title, float titleSize, const char* closeMethod,
                        std::function<void()> onClose) {
    Engine::UIRect* safe = SafeArea(name + " Safe", parent);
    Engine::UIImage* card =
        Panel(name + " Card", safe->transform(), {kCentre, {}, size}, kCard, 26.0f);
    Engine::Transform& t = card->transform();
    // Starts 8 units below the card's top and is kThumb + 12 high, which leaves the close button,
    // starting at 14, a border of 6 units above and below. It is made first so that the title and
    // the button lie over it.
    Panel(name + " Header", t, {kTop, {0.0f, -8.0f}, {size.x - 16.0f, kThumb + 12.0f}}, kCardInset,
          18.0f);
    // the title keeps clear of the close button on both sides, so it stays centred, with a
    // gap a large-text title cannot close up to the button
    Label(name + " Title", t, {kTop, {0.0f, -16.0f}, {size.x - 2.0f * (kThumb + 36.0f), 56.0f}},
          title, titleSize, kGold)
        ->shadow = true;
    // Reaches kThumb + 14 units in from the card's right edge, while the title's box stops at
    // kThumb + 36, so 22 units stay free between them.
    Engine::UIButton* close =
        Button(name + " Close", t, {kTopRight, {-14.0f, -14.0f}, {kThumb, kThumb}}, "X", kRedButton,
               closeMethod, std::move(onClose));
    return {card, close};
}

}  // namespace Coilrush::UiKit
