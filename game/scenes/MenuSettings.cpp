// Each kind of skin lies on pages of two buttons under one container that the swipe pager moves
// 1920 layout units per page; a page fades as it leaves the card. A button shows what it
// stands for: a piece of the floor, or a handful of food in the skin's own colours.
#include "game/scenes/MenuSettings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/art/ArenaArt.h"
#include "game/art/FoodArt.h"
#include "game/art/MenuPanelArt.h"
#include "game/scenes/FoodTemplates.h"
#include "game/scenes/SkinArt.h"
#include "game/scenes/UiKit.h"
#include "game/shell/FadeBeyondFrame.h"
#include "game/shell/ScrollBarMovemnt.h"
#include "game/shell/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::Transform;
using Engine::Vec2;
using UiKit::Place;
using UiKit::Rgb;

using namespace UiKit::Anchors;

constexpr Vec2 kPagerSize{450.0f, 318.0f};
constexpr float kPagerTop = -92.0f;
constexpr Vec2 kChoiceSize{208.0f, 300.0f};
constexpr float kChoiceSpacing = 226.0f;  // layout units between the buttons of a page
constexpr Vec2 kPreviewSize{176.0f, 176.0f};
constexpr float kFrameMargin = 16.0f;  // the glow of the choice frame around its button
constexpr Color kChoiceColour = Rgb(0x2b3766);

Engine::Sprite SelectFrameSprite() {
    static Engine::TextureCache<Engine::Sprite> cache;
    return cache.Get([] { return Engine::CreatePixelSprite(Art::MakeSelectFrame()); });
}

int SkinCount(SkinTypes type) {
    return type == SkinTypes::Pit ? Art::kArenaFloorCount : Art::kFoodSkinCount;
}

const char* SkinName(SkinTypes type, int id) {
    return type == SkinTypes::Pit ? Art::ArenaFloorName(id) : Art::FoodSkinName(id);
}

// A piece of the floor, as it lies under the snakes.
void FloorPreview(Transform& parent, int id) {
    const auto& floors = SkinArt::FloorSprites();
    Engine::UIImage* tile =
        UiKit::Image("SkinPreview", parent, {kTop, {0.0f, -18.0f}, kPreviewSize},
                     floors[static_cast<std::size_t>(id)], Color::White());
    tile->preserveAspect = false;
}

// A handful of food on a dark floor: each icon of the skin, in the skin's colours.
void FoodPreview(Transform& parent, int id) {
    Engine::UIImage* back = UiKit::Panel(
        "SkinPreview", parent, {kTop, {0.0f, -18.0f}, kPreviewSize}, Rgb(0x0d1122), 18.0f);
    const FoodSkinList skins = FoodSkinsFromArt();
    if (!skins || id >= static_cast<int>(skins->size())) return;
    const FoodSkin& skin = (*skins)[static_cast<std::size_t>(id)];
    if (skin.availableIcons.empty()) return;
    struct Spot {
        Vec2 at;
        float size;
    };
    constexpr Spot kSpots[] = {{{-52.0f, 50.0f}, 62.0f}, {{48.0f, 60.0f}, 50.0f},
                               {{0.0f, 0.0f}, 78.0f},    {{-62.0f, -54.0f}, 54.0f},
                               {{56.0f, -46.0f}, 64.0f}, {{-8.0f, -82.0f}, 36.0f},
                               {{80.0f, 6.0f}, 34.0f}};
    int n = 0;
    for (const Spot& s : kSpots) {
        const std::size_t icon = static_cast<std::size_t>(n) % skin.availableIcons.size();
        Color tint = Color::White();
        if (skin.canUseRandomizedColors && !skin.availableColors.empty())
            tint = skin.availableColors[static_cast<std::size_t>(n * 3 + 1) %
                                        skin.availableColors.size()];
        UiKit::Image("SkinPreviewFood", back->transform(), {kCentre, s.at, {s.size, s.size}},
                     skin.availableIcons[icon], tint);
        ++n;
    }
}

// One choice: the frame behind the button, so its glow rings the button without covering it.
void SkinChoice(Transform& page, SkinTypes type, int id, float x) {
    const std::string name = std::string(SkinTypeName(type)) + "SkinButton" + std::to_string(id);
    Engine::UIImage* frame = UiKit::Image(
        name + " Frame", page,
        {kCentre, {x, 0.0f}, {kChoiceSize.x + 2 * kFrameMargin, kChoiceSize.y + 2 * kFrameMargin}},
        SelectFrameSprite(), UiKit::kGold);
    frame->preserveAspect = false;
    frame->type = Engine::ImageType::Sliced;
    constexpr float kCorner = static_cast<float>(Art::kSelectFrameCorner);
    frame->border = {kCorner, kCorner, kCorner, kCorner};
    frame->pixelsPerUnit = 1.0f;

    // a card-like button: the glossy button picture rounds a tall button too much
    Engine::UIImage* face =
        UiKit::Panel(name, page, {kCentre, {x, 0.0f}, kChoiceSize}, kChoiceColour, 22.0f);
    auto* button = face->gameObject().AddComponent<Engine::UIButton>();
    button->targetGraphic = face;
    auto* choice = button->gameObject().AddComponent<SkinButtonController>();
    choice->skinType = type;
    choice->skinButtonID = id;
    choice->buttonUI = button;
    choice->buttonSelectFrame = frame->gameObject().Ref();
    button->clickMethod = "SelectButton";
    button->AddListener([choice] { choice->SelectButton(*choice); });

    Transform& b = button->transform();
    if (type == SkinTypes::Pit)
        FloorPreview(b, id);
    else
        FoodPreview(b, id);
    UiKit::Caption(name + " Name", b, {kBottom, {0.0f, 30.0f}, {kChoiceSize.x - 20.0f, 40.0f}},
                   SkinName(type, id), 27.0f, Color::White());
}

}  // namespace

void BuildSkinChoices(Transform& card, SkinTypes type) {
    const std::string kind = SkinTypeName(type);
    Engine::UIRect* pagerRect =
        UiKit::Rect(kind + "Pager", card, {kTop, {0.0f, kPagerTop}, kPagerSize});
    auto* pager = pagerRect->gameObject().AddComponent<ScrollBarMovemnt>();
    Engine::UIRect* container =
        UiKit::Rect(kind + "Pages", pagerRect->transform(), {kCentre, {}, kPagerSize});
    pager->panelContainer = container;

    const int count = SkinCount(type);
    const int pages = (count + kSkinChoicesPerPage - 1) / kSkinChoicesPerPage;
    for (int p = 0; p < pages; ++p) {
        Engine::UIRect* page =
            UiKit::Rect(kind + "Page" + std::to_string(p + 1), container->transform(),
                        {kCentre, {pager->panelWidth * static_cast<float>(p), 0.0f}, kPagerSize});
        auto* fade = page->gameObject().AddComponent<FadeBeyondFrame>();
        fade->frame = pagerRect;
        fade->group = page->gameObject().AddComponent<Engine::CanvasGroup>();
        const int first = p * kSkinChoicesPerPage;
        const int onPage = std::min(kSkinChoicesPerPage, count - first);
        for (int i = 0; i < onPage; ++i) {
            const float x = (static_cast<float>(i) - (onPage - 1) * 0.5f) * kChoiceSpacing;
            SkinChoice(page->transform(), type, first + i, x);
        }
    }

    // one dot per page under the pages, and a word on how to reach the others
    constexpr float kDot = 16.0f, kDotGap = 14.0f;
    float x = -(pages - 1) * (kDot + kDotGap) * 0.5f;
    for (int p = 0; p < pages; ++p) {
        pager->dots.push_back(UiKit::Image(kind + "PageDot", card,
                                           {kBottom, {x, 62.0f}, {kDot, kDot}},
                                           UiKit::CircleSprite(), Color::White()));
        x += kDot + kDotGap;
    }
    pager->inactiveColor = Rgb(0x56618a);
    UiKit::Caption(kind + "PagerHint", card, {kBottom, {0.0f, 14.0f}, {450.0f, 30.0f}},
                   pages > 1 ? "Swipe sideways for more" : "", 20.0f);
}

void BuildResetProgressButton(Transform& panel, Transform& card, float y) {
    Engine::UIButton* button =
        UiKit::Button("ResetProgressButton", card, {kTop, {0.0f, y}, {420.0f, UiKit::kThumb}},
                      "Reset progress", Rgb(0xb8323c), "AskResetProgress", {});
    auto* settings = button->gameObject().AddComponent<Settings>();
    button->RemoveAllListeners();
    button->AddListener([settings] { settings->AskResetProgress(); });
    UiKit::Caption("ResetProgressNote", card,
                   {kTop, {0.0f, y - UiKit::kThumb - 6.0f}, {450.0f, 28.0f}},
                   "Clears coins, skins, boosters and statistics", 19.0f);

    // The question covers the whole screen over the settings, built after the settings card
    // so it draws over it; its card keeps inside the safe area.
    Engine::UIRect* root = UiKit::FullScreen("ResetConfirmPanel", panel);
    auto* anim = root->gameObject().AddComponent<Engine::UIAnimator>();
    anim->AddState(Engine::UIAnimState::PopIn("ConfirmPopIn", 0.2f));
    // A click beside the card says no; the card itself is not beside it (it is no child of
    // the dimmed backdrop, so a press on it reaches no button but its own).
    Engine::UIImage* dim = UiKit::Image("ResetConfirmBackdrop", root->transform(),
                                        {kCentre, {}, {0.0f, 0.0f}}, {}, UiKit::kDim);
    dim->GetComponent<Engine::UIRect>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    auto* beside = dim->gameObject().AddComponent<Engine::UIButton>();
    beside->targetGraphic = dim;
    beside->highlightedColor = beside->pressedColor = Color::White();  // the dim stays as it is
    beside->clickMethod = "CancelResetProgress";
    beside->AddListener([settings] { settings->CancelResetProgress(); });

    constexpr Vec2 kCard{UiKit::kMaxCard.x - 20.0f, 300.0f};
    Engine::UIRect* safe = UiKit::SafeArea("ResetConfirmSafe", root->transform());
    Engine::UIImage* box = UiKit::Panel("ResetConfirmCard", safe->transform(), {kCentre, {}, kCard},
                                        UiKit::kCard, 26.0f);
    Transform& b = box->transform();
    UiKit::Outline("ResetConfirmEdge", b, kCard, Rgb(0xe8434d, 0.8f), 26.0f, 2.0f);
    Engine::UIText* question =
        UiKit::Label("ResetConfirmQuestion", b, {kTop, {0.0f, -34.0f}, {kCard.x - 40.0f, 120.0f}},
                     Settings::kConfirmQuestion, 32.0f);
    question->outline = false;
    UiKit::Caption("ResetConfirmDetail", b, {kTop, {0.0f, -150.0f}, {kCard.x - 40.0f, 30.0f}},
                   "Coins, skins, boosters and statistics all go.", 20.0f);
    constexpr Vec2 kAnswer{196.0f, UiKit::kThumb};
    Engine::UIButton* cancel = UiKit::Button(
        "ResetCancelButton", b, {kBottom, {-108.0f, 26.0f}, kAnswer}, "Cancel", UiKit::kGreyButton,
        "CancelResetProgress", [settings] { settings->CancelResetProgress(); });
    cancel->isCancel = true;  // Escape and the pad's B say no
    UiKit::Button("ResetConfirmButton", b, {kBottom, {108.0f, 26.0f}, kAnswer}, "Reset",
                  UiKit::kRedButton, "ResetProgress", [settings] { settings->ResetProgress(); });

    settings->confirmPanel = root->gameObject().Ref();
    settings->cancelButton = cancel;
    root->gameObject().SetActive(false);  // until the button asks
}

}  // namespace Coilrush
