// The match's boosters: the controller, four booster buttons in a row along the bottom of the
// HUD (left of centre: the boost button sits bottom right), the arena pickups (two of each
// booster, glowing discs that breathe), the minimap in the top-left corner and the magnet
// handler on the player's magnet circle.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "game/art/EffectArt.h"
#include "game/art/UiArt.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/BoostersController.h"
#include "game/boosters/IngameBoosterController.h"
#include "game/boosters/MagnetCollisionController.h"
#include "game/boosters/Minimap.h"
#include "game/boosters/MinimapMarker.h"
#include "game/boosters/PickupPulse.h"
#include "game/boosters/ShowPickupsAtStart.h"
#include "game/match/CrownController.h"
#include "game/match/GameController.h"
#include "game/progression/PlaySettings.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/UiKit.h"
#include "game/snakes/PlayerController.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using Engine::Transform;
using Engine::Vec2;
using UiKit::Place;
using UiKit::Rgb;
using namespace UiKit::Anchors;

// ---- booster colours, by ID: Unzoom, Magnet, ScoreMultiplier, ExtraSpeed ----
constexpr std::array<Color, kBoosterTypeCount> kAccent = {Rgb(0x4aa8ff), Rgb(0xff5a6e),
                                                          Rgb(0xffc93c), Rgb(0x3ee08f)};
constexpr Color kButtonFace = Rgb(0x0b1024, 0.78f);
constexpr Color kBadgeFace = Rgb(0x151b36, 0.95f);

// ---- HUD layout, layout units of the 1280 x 720 reference (a phone shows 720 x 1280) ----
constexpr float kButtonSize = 76.0f;
constexpr float kButtonGap = 10.0f;
constexpr float kRowWidth = kBoosterTypeCount * kButtonSize + (kBoosterTypeCount - 1) * kButtonGap;
// The row ends just left of the centre line, so it fits a portrait phone's 720 units too.
constexpr float kRowRightEdge = -8.0f;
// Where along the row it grows from, once a small phone held upright needs it bigger: far
// enough left that it keeps clear of the left edge, crossing the centre line instead.
constexpr float kRowGrowsFrom = 0.25f;
constexpr float kRowBottom = 20.0f;
constexpr float kIconSize = 50.0f;
constexpr float kRingThicknessPx = 10.0f;  // of the kRingPixels picture
constexpr float kBadgeSize = 34.0f;        // its count still readable on a small phone
constexpr float kMinimapSize = 172.0f;
constexpr float kMinimapMargin = 14.0f;

// ---- arena pickups ----
constexpr int kPickupsPerBooster = 2;
constexpr float kPickupTriggerRadius = 1.2f;  // world units
constexpr float kPickupDepth = 0.2f;          // in front of food (0.3), behind the snakes
constexpr float kGlowSize = 5.5f;             // world units
constexpr float kDiscSize = 2.3f;
constexpr float kIconWorldSize = 1.8f;
// The arena's wall runs this far outside the area in which pickups are placed.
constexpr float kWallMargin = 4.0f;

constexpr int kRingPixels = 128;
constexpr int kCirclePixels = 128;

// ---- pictures, made once per texture store ----

struct BoosterSprites {
    std::array<Sprite, kBoosterTypeCount> icon;
    Sprite ring, circle, glow, crown;
};

const BoosterSprites& Sprites() {
    static Engine::TextureCache<BoosterSprites> cache;
    return cache.Get([] {
        constexpr Vec2 kUnit{1.0f, 1.0f};  // every user sets its own size
        BoosterSprites s;
        for (int id = 0; id < kBoosterTypeCount; ++id)
            s.icon[static_cast<std::size_t>(id)] =
                Engine::CreateSprite(Art::MakeBoosterIcon(id), kUnit);
        s.ring = Engine::CreateSprite(Art::MakeRingImage(kRingPixels, kRingThicknessPx), kUnit);
        s.circle = Engine::CreateSprite(Art::MakeCircle(kCirclePixels), kUnit);
        s.crown = Engine::CreateSprite(Art::MakeCrown(), kUnit);
        s.glow = Engine::CreateSprite(Art::MakeSoftDot(), kUnit);
        return s;
    });
}

Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

GameObject* Child(GameObject& parent, std::string name, float z = 0.0f) {
    GameObject* go = Engine::Scene::Current().CreateObject(std::move(name));
    go->transform.SetParent(&parent.transform, false);
    go->transform.localPosition.z = z;
    return go;
}

Engine::SpriteRenderer* WorldSprite(GameObject& parent, std::string name, const Sprite& sprite,
                                    float size, Color color, float z, bool additive = false) {
    GameObject* go = Child(parent, std::move(name), z);
    auto* r = go->AddComponent<Engine::SpriteRenderer>();
    r->sprite = sprite;
    r->sprite.size = {size, size};
    r->color = color;
    r->additive = additive;
    return r;
}

// ---- HUD ----

// One round button: dark face, a faint rim in the booster's colour, the countdown ring over
// the rim, the icon (faded while the stock is empty) and the stock in a badge at its corner.
GameObject* BuildButton(Transform& row, int id) {
    const BoosterSprites& art = Sprites();
    const Color accent = kAccent[static_cast<std::size_t>(id)];
    const float x = id * (kButtonSize + kButtonGap);
    Engine::UIImage* face = UiKit::Image("BoosterButton" + std::to_string(id), row,
                                         {{0.0f, 0.0f}, {x, 0.0f}, {kButtonSize, kButtonSize}},
                                         art.circle, kButtonFace);
    GameObject& go = face->gameObject();
    auto* button = go.AddComponent<Engine::UIButton>();
    button->targetGraphic = face;
    Transform& t = face->transform();

    const Place full{kCentre, {}, {kButtonSize, kButtonSize}};
    UiKit::Image("Rim", t, full, art.ring, WithAlpha(accent, 0.35f))->raycastTarget = false;
    Engine::UIImage* fill = UiKit::Image("CountdownFill", t, full, art.ring, accent);
    fill->raycastTarget = false;
    fill->type = Engine::ImageType::Filled;
    fill->fillMethod = Engine::FillMethod::Radial360;
    fill->fillOrigin = Engine::FillOrigin::Top;
    fill->fillClockwise = true;
    fill->fillAmount = 0.0f;

    Engine::UIRect* iconGroup = UiKit::Rect("IconGroup", t, {kCentre, {}, {kIconSize, kIconSize}});
    auto* group = iconGroup->gameObject().AddComponent<Engine::CanvasGroup>();
    UiKit::Image("Icon", iconGroup->transform(), {kCentre, {}, {kIconSize, kIconSize}},
                 art.icon[static_cast<std::size_t>(id)], Color::White())
        ->raycastTarget = false;

    Engine::UIImage* badge =
        UiKit::Image("AmountBadge", t, {kTopRight, {6.0f, 6.0f}, {kBadgeSize, kBadgeSize}},
                     art.circle, kBadgeFace);
    badge->raycastTarget = false;
    UiKit::Image("BadgeRim", badge->transform(), {kCentre, {}, {kBadgeSize, kBadgeSize}}, art.ring,
                 WithAlpha(accent, 0.9f))
        ->raycastTarget = false;
    Engine::UIText* amount =
        UiKit::Label("Amount", badge->transform(),
                     {kCentre, {0.0f, 1.0f}, {kBadgeSize, kBadgeSize}}, "0", 22.0f);
    amount->overflow = Engine::TextOverflow::Shrink;

    auto* controller = go.AddComponent<BoosterButtonController>();
    controller->boosterID = static_cast<BoosterTypes>(id);
    controller->buttonReference = button;
    controller->boosterIconCanvasGroup = group;
    controller->amountUI = amount;
    controller->boosterFillUI = fill;
    button->AddListener([c = Engine::Handle<BoosterButtonController>(controller)] {
        if (BoosterButtonController* b = c.Get()) b->UseThisBooster();
    });
    return &go;
}

void BuildButtons(Transform& safe, BoostersController& boosters) {
    // A left-handed player's boost button takes the bottom left corner, so the row takes the
    // mirror place right of the centre line, clear of it.
    const bool mirrored = PlaySettings::Get(PlaySettings::kLeftHanded) == 1;
    const float growsFrom = mirrored ? 1.0f - kRowGrowsFrom : kRowGrowsFrom;
    const float rowPivotX = kRowRightEdge - (1.0f - kRowGrowsFrom) * kRowWidth;
    Engine::UIRect* row =
        UiKit::Rect("BoosterButtons", safe,
                    {kBottom,
                     {mirrored ? -rowPivotX : rowPivotX, kRowBottom - UiKit::kEdgeMargin},
                     {kRowWidth, kButtonSize}});
    row->pivot = {growsFrom, 0.0f};
    // A narrow screen shrinks the HUD: the whole row, badges and all, grows back until each
    // button is a thumb's size.
    UiKit::GrowToPoints(*row, {UiKit::kThumbPoints * kRowWidth / kButtonSize, UiKit::kThumbPoints});
    for (int id = 0; id < kBoosterTypeCount; ++id)
        boosters.availableIngameBoosterButtons[static_cast<std::size_t>(id)] =
            BuildButton(row->transform(), id)->Ref();
}

Minimap& BuildMinimap(Transform& hud, CrownController& crown) {
    const BoosterSprites& art = Sprites();
    // where it always was on a plain screen, clear of a notch on a phone
    constexpr float kAt = kMinimapMargin - UiKit::kEdgeMargin;
    Engine::UIImage* panel =
        UiKit::Panel("Minimap", UiKit::SafeArea("MinimapArea", hud)->transform(),
                     {kTopLeft, {kAt, -kAt}, {kMinimapSize, kMinimapSize}}, UiKit::kHudPill, 16.0f);
    panel->raycastTarget = false;
    Engine::UIRect* area = UiKit::FullScreen("MinimapArea", panel->transform());
    auto* map = area->gameObject().AddComponent<Minimap>();
    map->worldMin = {GameController::settings.minimumFieldX - kWallMargin,
                     GameController::settings.minimumFieldY - kWallMargin};
    map->worldMax = {GameController::settings.maximumFieldX + kWallMargin,
                     GameController::settings.maximumFieldY + kWallMargin};
    map->padding = 14.0f;
    map->floorColor = Rgb(0x1c2747, 0.9f);
    map->dotSprite = art.circle;
    map->leaderSprite = art.crown;
    map->crown = &crown;
    return *map;
}

// ---- arena pickups ----

void BuildPickup(GameObject& parent, int id, int index, Minimap& map) {
    const BoosterSprites& art = Sprites();
    const Color accent = kAccent[static_cast<std::size_t>(id)];
    GameObject* root = Child(parent, "IngameBooster" + std::to_string(index));
    root->tag = "IngameBooster";
    // the default layer: snake and food searches never see a pickup
    auto* trigger = root->AddComponent<Engine::Collider>();
    trigger->radius = kPickupTriggerRadius;
    trigger->isTrigger = true;
    // Hidden from the start, so it shows nowhere before its first cooldown ends.
    trigger->SetEnabled(false);

    GameObject* body = Child(*root, "Body", kPickupDepth);
    // Back to front: the glow, the disc, its rim, and the icon, which bobs.
    struct Layer {
        const char* name;
        Sprite sprite;
        float size;
        Color color;
        float z;
        bool additive;
    };
    const Layer layers[] = {
        {"Glow", art.glow, kGlowSize, WithAlpha(accent, 0.8f), 0.02f, true},
        {"Disc", art.circle, kDiscSize, kButtonFace, 0.01f, false},
        {"Rim", art.ring, kDiscSize, accent, 0.005f, false},
        {"Icon", art.icon[static_cast<std::size_t>(id)], kIconWorldSize, Color::White(), 0.0f,
         false},
    };
    Engine::SpriteRenderer* top = nullptr;
    for (const Layer& l : layers)
        top = WorldSprite(*body, l.name, l.sprite, l.size, l.color, l.z, l.additive);
    auto* pulse = body->AddComponent<PickupPulse>();
    pulse->icon = top->gameObject().Ref();
    pulse->phase = static_cast<float>(index) * 1.7f;
    body->SetActive(false);

    GameObject* marker = Child(*root, "MinimapIcon");
    auto* m = marker->AddComponent<MinimapMarker>();
    m->icon = art.icon[static_cast<std::size_t>(id)];
    m->backdropColor = WithAlpha(accent, 0.45f);
    m->size = 16.0f;
    marker->SetActive(false);
    map.markers.push_back(m);

    auto* pickup = root->AddComponent<IngameBoosterController>();
    pickup->boosterID = static_cast<BoosterTypes>(id);
    pickup->vfxID = EffectID::kPickupUnzoom + id;
    pickup->bodyParent = body->Ref();
    pickup->minimapIcon = marker->Ref();
}

}  // namespace

void BuildBoosterContent(Engine::GameObject& hudCanvas, CrownController& crown,
                         PlayerController& player) {
    Engine::Scene& scene = Engine::Scene::Current();
    GameObject* go = scene.CreateObject("BoostersController");
    auto* boosters = go->AddComponent<BoostersController>();
    BuildButtons(UiKit::SafeArea("BoosterButtonsArea", hudCanvas.transform)->transform(),
                 *boosters);
    Minimap& map = BuildMinimap(hudCanvas.transform, crown);

    GameObject* pickups = scene.CreateObject("IngameBoosters");
    for (int i = 0; i < kBoosterTypeCount * kPickupsPerBooster; ++i)
        BuildPickup(*pickups, i % kBoosterTypeCount, i, map);
    pickups->SetActive(false);
    boosters->ingameBoostersParent = pickups->Ref();
    go->AddComponent<ShowPickupsAtStart>();

    // The player's circle eats food while the magnet runs.
    MagnetCollisionController::AttachTo(player);
}

}  // namespace Coilrush
