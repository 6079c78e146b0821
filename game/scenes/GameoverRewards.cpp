/*
 * Lays out two rows on the game-over card and hands the panel pointers to the parts whose content
 * changes. The first row is a pair of chips made by one helper; the second is a star holding the
 * level number, with a caption, a total and a bar to its right. The texts and the bar start with
 * placeholder values, and the panel reaches them through the pointers set here. Positions derive
 * from the inner width and the star's size, so changing either moves the bar and its texts along.
 */
#include "game/scenes/GameoverRewards.h"

#include <string>

#include "game/match/GameoverPanel.h"
#include "game/scenes/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Transform;
using Engine::Vec2;
using UiKit::Place;

using namespace UiKit::Anchors;

// ---- layout units; the card's inner width is 540 ----
constexpr float kInnerWidth = 540.0f;
constexpr Vec2 kChip{260.0f, 64.0f};
constexpr float kStarSize = 76.0f;
// 76 for the star and an 18 gap put the bar's left edge at 94.
constexpr float kBarLeft = kStarSize + 18.0f;  // from the row's left edge
constexpr float kBarHeight = 28.0f;

// Shared by the XP chip's value and the bar's fill, so the two read as the same quantity.
constexpr Engine::Color kXpBlue = UiKit::Rgb(0x5ec8ff);

// A faint chip: an optional icon, a big value and a small caption after it.
Engine::UIText* RewardChip(const std::string& name, Transform& parent, Vec2 at, Engine::Sprite icon,
                           const char* caption, Engine::Color valueColor) {
    Engine::UIImage* chip =
        UiKit::Panel(name, parent, {kCentre, at, kChip}, UiKit::kCardInset, kChip.y * 0.5f);
    Transform& t = chip->transform();
    float left = 18.0f;
    // A sprite without a texture means no icon: the XP chip passes an empty one, and its value
    // then starts at 18 instead of 70.
    if (icon.texture != 0) {
        UiKit::Image(name + " Icon", t, {kLeft, {12.0f, 0.0f}, {48.0f, 48.0f}}, icon,
                     Engine::Color::White());
        left = 70.0f;
    }
    constexpr float kCaptionWidth = 92.0f;
    // The value gets what the start and the caption leave of the chip's 260: 98 units beside an
    // icon, 150 without one.
    Engine::UIText* value = UiKit::Label(
        name + " Value", t, {kLeft, {left, 0.0f}, {kChip.x - left - kCaptionWidth, kChip.y}}, "0",
        40.0f, valueColor);
    value->align = Engine::TextAlign::Left;
    Engine::UIText* label = UiKit::Caption(
        name + " Caption", t, {kRight, {-16.0f, 0.0f}, {kCaptionWidth, kChip.y}}, caption, 22.0f);
    label->align = Engine::TextAlign::Right;
    // Only the value is returned, since the icon and the caption stay as built.
    return value;
}

}  // namespace

void BuildGameoverRewards(Transform& card, GameoverPanel& panel, float rewardsY, float levelY) {
    // coins and experience earned, side by side
    const float chipX = (kInnerWidth - kChip.x) * 0.5f;
    // The chips' centres lie at -140 and 140, so they span -270 to -10 and 10 to 270: flush with
    // the inner width, with a gap of 20 between them.
    panel.prizeCoinUI = RewardChip("PrizeCoins", card, {-chipX, rewardsY}, UiKit::CoinSprite(),
                                   "COINS", UiKit::kGold);
    panel.xpRewardUI = RewardChip("XpReward", card, {chipX, rewardsY}, {}, "XP", kXpBlue);

    // the level star, then the experience line over its bar
    Engine::UIRect* row =
        UiKit::Rect("LevelRow", card, {kCentre, {0.0f, levelY}, {kInnerWidth, kStarSize}});
    Transform& r = row->transform();
    Engine::UIImage* star =
        UiKit::Image("LevelStar", r, {kLeft, {0.0f, 0.0f}, {kStarSize, kStarSize}},
                     UiKit::LevelStarSprite(), Engine::Color::White());
    // A child of the star, so the number keeps its place on it when the star moves.
    Engine::UIText* level =
        UiKit::Caption("LevelStar Value", star->transform(),
                       {kCentre, {0.0f, -3.0f}, {44.0f, 36.0f}}, "1", 30.0f, UiKit::Rgb(0x4a2a00));
    panel.currentLevelUI = level;

    const float barWidth = kInnerWidth - kBarLeft;
    const Vec2 barAnchor{0.0f, 0.0f};  // bottom left of the row
    Engine::UIText* caption = UiKit::Caption(
        "Xp Caption", r, {kTopLeft, {kBarLeft, -6.0f}, {200.0f, 30.0f}}, "EXPERIENCE", 22.0f);
    caption->align = Engine::TextAlign::Left;
    // The bar is 446 wide; the caption takes 200 of that and the total the other 246, so the two
    // meet without overlapping.
    Engine::UIText* total = UiKit::Label(
        "Xp Total", r, {kTopRight, {0.0f, -4.0f}, {barWidth - 200.0f, 32.0f}}, "0/200", 26.0f);
    total->align = Engine::TextAlign::Right;
    panel.xpUI = total;

    // Track and fill share this place, so a full bar covers its track exactly. It reaches from 8
    // to 36 above the row's bottom, 4 units below the two texts.
    const Place bar{barAnchor, {kBarLeft, 8.0f}, {barWidth, kBarHeight}};
    UiKit::Image("XpBar Track", r, bar, UiKit::ProgressBarSprite(), UiKit::Rgb(0x0b1024, 0.85f))
        ->preserveAspect = false;
    Engine::UIImage* fill = UiKit::Image("XpBar", r, bar, UiKit::ProgressBarSprite(), kXpBlue);
    // Stretches the sprite over the whole 446 by 28 instead of keeping its own proportions.
    fill->preserveAspect = false;
    fill->type = Engine::ImageType::Filled;
    fill->fillMethod = Engine::FillMethod::Horizontal;
    fill->fillOrigin = Engine::FillOrigin::Left;
    // Empty, to agree with the "0/200" above. The amount is a share from 0 to 1 counted from the
    // left: 0.25 would show 111.5 of the 446 units.
    fill->fillAmount = 0.0f;
    panel.xpBarUI = fill;
}

}  // namespace Coilrush
