#pragma once
// Building blocks for the game's interface screens: the generated panel, button and icon
// sprites (made once per texture store and shared by every scene), and short helpers that
// create a rectangle with an image, a label or a styled button under a parent.
#include <functional>
#include <string>

#include "platform/math/Vec.h"
#include "platform/render/Texture.h"

namespace Engine {
class Transform;
class UIRect;
class UIImage;
class UIText;
class UIButton;
class UICanvas;
}  // namespace Engine

namespace Coilrush::UiKit {

// ---- sprites ----
// White rounded panel and glossy button, to be nine-sliced and tinted.
Engine::Sprite PanelSprite();
Engine::Sprite ButtonSprite();
Engine::Sprite CircleSprite();
Engine::Sprite TrophySprite();
Engine::Sprite EnemyHeadSprite();
Engine::Sprite StopwatchSprite();
Engine::Sprite CoinSprite();
Engine::Sprite LevelStarSprite();
Engine::Sprite GearSprite();
// The outline of a rounded rectangle, to be nine-sliced and tinted.
Engine::Sprite FrameSprite();
// A white capsule for progress bars: stretch it, tint it, fill it horizontally.
Engine::Sprite ProgressBarSprite();

// ---- colours ----
constexpr Engine::Color Rgb(unsigned hex, float a = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xffu) / 255.0f,
            static_cast<float>((hex >> 8) & 0xffu) / 255.0f,
            static_cast<float>(hex & 0xffu) / 255.0f, a};
}
// Every text keeps at least 4.5 : 1 contrast with what it is drawn over (the accessibility
// guidelines' AA level): the button colours are deep enough for a white caption, and a button
// too light for white (gold, orange, teal) gets a dark one (TextOn).
inline constexpr Engine::Color kHudPill = Rgb(0x0b1024, 0.68f);  // behind HUD numbers
inline constexpr Engine::Color kCard = Rgb(0x151b36);            // panels and cards: opaque
inline constexpr Engine::Color kCardInset = Rgb(0xffffff, 0.07f);
inline constexpr Engine::Color kGold = Rgb(0xffd24a);
inline constexpr Engine::Color kCaption = Rgb(0x9fb0d8);
inline constexpr Engine::Color kGreenButton = Rgb(0x1f8544);
inline constexpr Engine::Color kBlueButton = Rgb(0x2f6fd6);
inline constexpr Engine::Color kFocusRing = Rgb(0xfff1a8);        // the keyboard's and pad's focus
inline constexpr Engine::Color kBackdrop = Rgb(0x0a0e1f);         // behind the menu and the shop
inline constexpr Engine::Color kDim{0.02f, 0.03f, 0.08f, 0.72f};  // over what a panel covers
inline constexpr Engine::Color kRoundButton = Rgb(0x263056);      // quiet: back, icons, cards
inline constexpr Engine::Color kGreyButton = Rgb(0x4a5478);
inline constexpr Engine::Color kRedButton = Rgb(0xcc3640);  // closes a panel
inline constexpr Engine::Color kOrangeButton = Rgb(0xf08a24);

inline constexpr Engine::Color kInk = Rgb(0x10152c);  // dark text on light buttons

// The contrast ratio of two opaque colours (1 to 21), as the accessibility guidelines count it.
float ContrastRatio(Engine::Color a, Engine::Color b);
// White, or kInk where white would not stand out enough against the background.
Engine::Color TextOn(Engine::Color background);

// Each game mode's name and colour, as its button in the menu, its chip among the help's slides
// and the game-over card show them.
const char* ModeName(int modeID);
Engine::Color ModeColor(int modeID);

// ---- anchors ----
// The anchor points a Place uses most; `using namespace UiKit::Anchors;` names them in a
// builder without bringing the rest of the kit along.
namespace Anchors {
inline constexpr Engine::Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Engine::Vec2 kTop{0.5f, 1.0f};
inline constexpr Engine::Vec2 kTopRight{1.0f, 1.0f};
inline constexpr Engine::Vec2 kLeft{0.0f, 0.5f};
inline constexpr Engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr Engine::Vec2 kRight{1.0f, 0.5f};
inline constexpr Engine::Vec2 kBottom{0.5f, 0.0f};
}  // namespace Anchors

// ---- sizes ----
// The smallest control a thumb presses, in layout units: a canvas made ThumbSized never shows a
// unit smaller than kThumbPoints / kThumb points, so a control this size is a thumb's 44 points
// on every screen, however small or dense.
inline constexpr float kThumb = 64.0f;
inline constexpr float kThumbPoints = 44.0f;
// What every screen keeps clear along its edges (beyond a notch's or home bar's inset).
inline constexpr float kEdgeMargin = 16.0f;
// The biggest card that fits every screen the game is laid out for, edges kept: a small phone
// held upright is 524 units across, a short landscape window 537 units high.
inline constexpr Engine::Vec2 kMaxCard{490.0f, 500.0f};

// ---- widgets ----
// Where a rectangle sits in its parent: an anchor point (0..1 per axis) that is also its
// pivot, an offset from it and a size, in layout units.
struct Place {
    Engine::Vec2 anchor{0.5f, 0.5f};
    Engine::Vec2 position{};
    Engine::Vec2 size{100.0f, 100.0f};
};

Engine::UIRect* Rect(const std::string& name, Engine::Transform& parent, Place place);
// A rectangle filling its parent.
Engine::UIRect* FullScreen(const std::string& name, Engine::Transform& parent);
// A plain sprite, or a plain colour when the sprite has no texture.
Engine::UIImage* Image(const std::string& name, Engine::Transform& parent, Place place,
                       Engine::Sprite sprite, Engine::Color color);
// A rounded panel of any size, tinted; radius in layout units.
Engine::UIImage* Panel(const std::string& name, Engine::Transform& parent, Place place,
                       Engine::Color color, float radius = 18.0f);
// A white label with an outline, centred in its rectangle. Its text is shown in the player's
// language (Tr) when a catalogue has it.
Engine::UIText* Label(const std::string& name, Engine::Transform& parent, Place place,
                      const std::string& text, float fontSize,
                      Engine::Color color = {1.0f, 1.0f, 1.0f, 1.0f});
// Gives a text of any kind the label's look: centred in its rectangle, shrunk to fit, outlined.
void LabelLook(Engine::UIText& t, const std::string& text, float fontSize, Engine::Color color);
// A label without the outline, for captions and running text.
Engine::UIText* Caption(const std::string& name, Engine::Transform& parent, Place place,
                        const std::string& text, float fontSize, Engine::Color color = kCaption);
// A little snake of the given skin lying across its rectangle in a gentle wave, head at the
// right: the game's emblem on title screens.
Engine::UIRect* SnakeEmblem(const std::string& name, Engine::Transform& parent, Place place,
                            int skinID, int parts = 7);
// An outline around a rectangle's edge (drawn over it, a little outside), in a colour.
Engine::UIImage* Outline(const std::string& name, Engine::Transform& parent, Engine::Vec2 size,
                         Engine::Color color, float radius, float margin = 6.0f);
// A glossy tinted button with a centred caption and a focus ring for keys and game pads.
Engine::UIButton* Button(const std::string& name, Engine::Transform& parent, Place place,
                         const std::string& caption, Engine::Color color,
                         std::function<void()> onClick);
// The same button, carrying the name of the method its click calls, so a button can be found
// and pressed by what it does.
Engine::UIButton* Button(const std::string& name, Engine::Transform& parent, Place place,
                         const std::string& caption, Engine::Color color, const char* method,
                         std::function<void()> onClick);

// A canvas whose layout units are never too small for a thumb (see kThumb).
void ThumbSized(Engine::UICanvas& canvas);
// A rectangle filling its parent less the screen's safe-area insets and kEdgeMargin: the place
// for buttons and texts that sit along the screen's edges.
Engine::UIRect* SafeArea(const std::string& name, Engine::Transform& parent);

// A rectangle of `size` in the middle of a safe area under `parent`, drawn smaller (never
// larger) whenever the safe area is too small for it: the holder for a card too rich to lay
// out again for small screens. Its controls should keep a thumb's size by minimumPoints.
Engine::UIRect* FittedHolder(const std::string& name, Engine::Transform& parent, Engine::Vec2 size);

// Draws the rectangle and all it holds larger (never smaller, about its pivot) whenever its
// canvas would show it under `points` points (window or CSS pixels) along either axis: a group
// of small controls laid out together, a row of buttons with their badges, keeps a thumb's size
// and its proportions on a screen that shrinks its canvas.
void GrowToPoints(Engine::UIRect& rect, Engine::Vec2 points);

// ---- panels ----
// A dimmed rectangle filling its parent: the backing of a panel, catching the presses meant
// for what lies under it.
Engine::UIRect* Dimmer(const std::string& name, Engine::Transform& parent);
// A panel's card in the middle of its parent's safe area, with a header band, a gold title and
// a red close button in its top-right corner.
struct PanelCard {
    Engine::UIImage* card = nullptr;
    Engine::UIButton* close = nullptr;
};
PanelCard CardWithTitle(const std::string& name, Engine::Transform& parent, Engine::Vec2 size,
                        const std::string& title, float titleSize, const char* closeMethod,
                        std::function<void()> onClose);

}  // namespace Coilrush::UiKit
