// The live leaderboard card at the top right of the match's interface (ten rows of rank, name
// and score on a translucent rounded card) and the leader's crown in the arena.
#include <string>

#include "game/art/EffectArt.h"
#include "game/match/CrownController.h"
#include "game/match/IngameLeaderboardManager.h"
#include "game/match/ListItem.h"
#include "game/match/StackedRow.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/UiKit.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::Transform;
using Engine::Vec2;
using namespace UiKit::Anchors;

// ---- card layout, layout units (1280 x 720 reference; a phone shows 720 x 1280, where the
// card still clears the clock at the top centre) ----
constexpr float kMargin = 12.0f;
constexpr float kCardWidth = 244.0f;
constexpr float kPadding = 8.0f;
constexpr float kHeaderHeight = 32.0f;
constexpr float kRowHeight = 25.0f;
constexpr float kRankWidth = 30.0f;
constexpr float kScoreWidth = 56.0f;
constexpr float kColumnGap = 8.0f;
constexpr float kRowFont = 19.0f;
constexpr float kHeaderFont = 21.0f;
constexpr float kNameMinShrink = 0.7f;  // of kRowFont; smaller no longer reads at a glance

// Row text colours: gold, silver, bronze, then white.
constexpr Color kGoldRow = UiKit::kGold;
constexpr Color kSilverRow = UiKit::Rgb(0xdde5f2);
constexpr Color kBronzeRow = UiKit::Rgb(0xf0a560);
constexpr Color kDefaultRow = Color::White();

// ---- crown, world units ----
constexpr float kCrownSpriteSize = 1.0f;
// Over the top of the head, in front of every snake (smaller z is nearer the camera).
constexpr Engine::Vec3 kCrownOffset{0.0f, 0.62f, -0.5f};

Engine::Sprite CrownSprite() {
    static Engine::TextureCache<Engine::Sprite> cache;
    return cache.Get([] {
        return Engine::CreateSprite(Art::MakeCrown(), {kCrownSpriteSize, kCrownSpriteSize});
    });
}

Engine::UIText* Column(const char* name, Transform& row, Engine::TextAlign align) {
    Engine::UIRect* rect = Engine::UIRect::Create(name, &row);
    auto* text = rect->gameObject().AddComponent<Engine::UIText>();
    text->fontSize = kRowFont;
    text->align = align;
    text->verticalAlign = Engine::VerticalAlign::Middle;
    text->overflow = Engine::TextOverflow::Shrink;
    text->outline = true;
    text->outlineWidth = 1.5f;
    return text;
}

// One row: rank on the left, the name filling the middle, the score on the right.
Engine::Template RowTemplate() {
    return [] {
        Engine::UIRect* row = Engine::UIRect::Create("ListItem", nullptr);
        row->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        row->pivot = {0.5f, 1.0f};
        row->sizeDelta = {0.0f, kRowHeight};
        row->gameObject().AddComponent<StackedRow>()->rowHeight = kRowHeight;
        Transform& t = row->transform();

        // The player's row: a light frame round it, drawn behind the texts.
        Engine::UIImage* marker =
            UiKit::Outline("PlayerMarker", t, {0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.9f}, 8.0f, 0.0f);
        marker->GetComponent<Engine::UIRect>()->Stretch(-4.0f, 0.0f, -4.0f, 0.0f);
        marker->gameObject().SetActive(false);

        Engine::UIText* rank = Column("Rank", t, Engine::TextAlign::Right);
        auto* r = rank->GetComponent<Engine::UIRect>();
        r->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        r->pivot = {0.0f, 0.5f};
        r->sizeDelta = {kRankWidth, 0.0f};

        Engine::UIText* name = Column("Name", t, Engine::TextAlign::Left);
        // a long name shrinks a little, then ends in an ellipsis: cut letters read as another name
        name->overflow = Engine::TextOverflow::Ellipsis;
        name->minShrink = kNameMinShrink;
        name->GetComponent<Engine::UIRect>()->Stretch(kRankWidth + kColumnGap, 0.0f,
                                                      kScoreWidth + kColumnGap, 0.0f);

        Engine::UIText* score = Column("Score", t, Engine::TextAlign::Right);
        auto* s = score->GetComponent<Engine::UIRect>();
        s->SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
        s->pivot = {1.0f, 0.5f};
        s->sizeDelta = {kScoreWidth, 0.0f};

        auto* item = row->gameObject().AddComponent<ListItem>();
        item->playerMarker = marker->gameObject().Ref();
        item->rankUI = rank;
        item->playerNameUI = name;
        item->scoreUI = score;
        return &row->gameObject();
    };
}

Engine::GameObject* BuildCard(Transform& hud, int rows) {
    const float rowsHeight = kRowHeight * static_cast<float>(rows);
    const float height = kPadding * 2.0f + kHeaderHeight + rowsHeight;
    // where it always was on a plain screen, clear of a notch on a phone
    constexpr float kAt = kMargin - UiKit::kEdgeMargin;
    Engine::UIImage* card =
        UiKit::Panel("Leaderboard", UiKit::SafeArea("LeaderboardArea", hud)->transform(),
                     {kTopRight, {-kAt, -kAt}, {kCardWidth, height}}, UiKit::kHudPill, 16.0f);
    card->raycastTarget = false;  // shows only: touches pass to whatever lies beneath
    Transform& c = card->transform();

    constexpr float kIcon = 24.0f;
    UiKit::Image("Crown Icon", c, {kTopLeft, {kPadding + 6.0f, -kPadding - 3.0f}, {kIcon, kIcon}},
                 CrownSprite(), Color::White())
        ->raycastTarget = false;
    Engine::UIText* title = UiKit::Label(
        "Title", c, {kTopLeft, {kPadding + kIcon + 14.0f, -kPadding}, {kCardWidth - 60.0f, 30.0f}},
        "Leaderboard", kHeaderFont, UiKit::kGold);
    title->align = Engine::TextAlign::Left;
    UiKit::Image(
        "Rule", c,
        {kTop, {0.0f, -kPadding - kHeaderHeight + 2.0f}, {kCardWidth - 2.0f * kPadding, 2.0f}}, {},
        UiKit::kCardInset)
        ->raycastTarget = false;

    Engine::UIRect* list = Engine::UIRect::Create("ListItems", &c);
    list->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    list->pivot = {0.5f, 1.0f};
    list->anchoredPosition = {0.0f, -kPadding - kHeaderHeight};
    list->sizeDelta = {-2.0f * kPadding, rowsHeight};
    return &list->gameObject();
}

}  // namespace

CrownController& BuildLeaderboardContent(Engine::GameObject& hudCanvas) {
    Engine::Scene& scene = Engine::Scene::Current();
    Engine::GameObject* list =
        BuildCard(hudCanvas.transform, IngameLeaderboardManager::maxItemsInUiList);
    Engine::GameObject* managerObject = scene.CreateObject("IngameLeaderboardManager");
    auto* board = managerObject->AddComponent<IngameLeaderboardManager>();
    board->listItemsParent = list->Ref();
    board->listItemPrefab = RowTemplate();
    board->tierColors = {kGoldRow, kSilverRow, kBronzeRow};
    board->defaultColor = kDefaultRow;

    // The crown waits outside the arena until the first refresh names a leader.
    Engine::GameObject* crown = scene.CreateObject("Crown");
    crown->transform.localPosition = kCrownParking;
    auto* controller = crown->AddComponent<CrownController>();
    Engine::GameObject* picture = scene.CreateObject("Crown Sprite");
    picture->transform.SetParent(&crown->transform, false);
    picture->transform.localPosition = kCrownOffset;
    picture->AddComponent<Engine::SpriteRenderer>()->sprite = CrownSprite();
    return *controller;
}

}  // namespace Coilrush
