// The arena itself: the floor, the wall around the field and the dark ground
// beyond it, and the skin catalogue that dresses the floor and the snakes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "game/art/ArenaArt.h"
#include "game/common/GameLayers.h"
#include "game/match/GameController.h"
#include "game/presentation/TextureScroller.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/SkinArt.h"
#include "game/snakes/SkinManager.h"
#include "platform/core/Scene.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;

// ---- layout, world units ----
constexpr float kBorderMargin = 4.0f;   // from the edge of the spawn area to the wall's middle
constexpr float kWallThickness = 3.0f;  // also the length of one wall tile
constexpr float kWallGlowWidth = 3.5f;  // the wall's light spilling onto the floor
constexpr float kFloorTile = 8.0f;      // one floor picture
constexpr float kOutsideReach = 90.0f;  // dark ground beyond the wall: more than a widest view
constexpr float kOutsideTile = 14.0f;
// Border colliders: a chain of spheres along the wall's middle line, overlapping, so a head
// cannot slip between two and a ray cannot pass.
constexpr float kBorderColliderRadius = 1.5f;
constexpr float kBorderColliderSpacing = 2.0f;

// ---- depths: larger is further; snakes and food lie between 0 and 0.5 ----
constexpr float kWallDepth = 1.0f;
constexpr float kWallBackingDepth = 1.05f;
constexpr float kWallGlowDepth = 1.5f;
constexpr float kFloorDepth = 5.0f;
constexpr float kFloorBackingDepth = 5.05f;
constexpr float kOutsideDepth = 6.0f;

constexpr Color Rgb(std::uint32_t hex, float a = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f,
            static_cast<float>((hex >> 8) & 0xff) / 255.0f, static_cast<float>(hex & 0xff) / 255.0f,
            a};
}
constexpr Color kWallGlowColour = Rgb(0xffb11f, 0.55f);
constexpr Color kWallEdgeColour = Rgb(0xffd66b, 0.9f);
// Plain colours under the tiled surfaces: where two tiles meet on a fractional pixel, the
// rasteriser may leave a hairline, which then shows a colour close to the surface's own.
constexpr Color kFloorBackingColour = Rgb(0x11151f);
// The floor is held a little below full brightness so snakes and food stay the brightest
// things on screen, whichever floor the player picked.
constexpr Color kFloorTint{0.8f, 0.8f, 0.84f, 1.0f};
constexpr Color kWallBackingColour = Rgb(0x2a2620);

// ---- pictures, made once per run ----

struct ArenaSprites {
    Sprite wall, outside, glow, edge;
};

const ArenaSprites& Sprites() {
    static Engine::TextureCache<ArenaSprites> cache;
    return cache.Get([] {
        constexpr Engine::Vec2 kUnit{1.0f, 1.0f};  // each panel sets its own size
        ArenaSprites s;
        s.wall = Engine::CreateSprite(Art::MakeBorderTile(), kUnit, true);
        s.outside = Engine::CreateSprite(Art::MakeOutsideFill(), kUnit, true);
        s.glow = Engine::CreateSprite(Art::MakeWallGlow(), kUnit);
        s.edge = Engine::CreateSprite(Art::MakeWallEdge(), kUnit);
        return s;
    });
}

// ---- building blocks ----

GameObject* Child(GameObject& parent, std::string name) {
    GameObject* go = Engine::Scene::Current().CreateObject(std::move(name));
    go->transform.SetParent(&parent.transform, false);
    return go;
}

// A sprite of w x h world units (before rotation) centred at (x, y); repeat periods are
// `periods` across and down.
Engine::SpriteRenderer* Panel(GameObject& parent, std::string name, const Sprite& sprite, float x,
                              float y, float depth, float w, float h, float rotation = 0.0f,
                              Engine::Vec2 periods = {1.0f, 1.0f}) {
    GameObject* go = Child(parent, std::move(name));
    go->transform.localPosition = {x, y, depth};
    go->transform.localRotationZ = rotation;
    go->transform.localScale = {w, h, 1.0f};
    auto* r = go->AddComponent<Engine::SpriteRenderer>();
    r->sprite = sprite;
    r->sprite.size = {1.0f, 1.0f};
    r->tiling = periods;
    return r;
}

// The field inside the wall's middle line.
struct Bounds {
    float left, right, bottom, top;
    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
    float CentreX() const { return (left + right) * 0.5f; }
    float CentreY() const { return (bottom + top) * 0.5f; }
};

Bounds WallLine() {
    return {GameController::settings.minimumFieldX - kBorderMargin,
            GameController::settings.maximumFieldX + kBorderMargin,
            GameController::settings.minimumFieldY - kBorderMargin,
            GameController::settings.maximumFieldY + kBorderMargin};
}

Engine::SpriteRenderer* BuildFloor(GameObject& arena, const Bounds& b) {
    const ArenaSprites& art = Sprites();
    // Dark ground far beyond the wall, drifting slowly so the void does not look painted on.
    const float ow = b.Width() + 2.0f * kOutsideReach;
    const float oh = b.Height() + 2.0f * kOutsideReach;
    Engine::SpriteRenderer* outside =
        Panel(arena, "OutsideFill", art.outside, b.CentreX(), b.CentreY(), kOutsideDepth, ow, oh,
              0.0f, {ow / kOutsideTile, oh / kOutsideTile});
    outside->gameObject().AddComponent<TextureScroller>();

    // The floor reaches under the wall, so no gap shows at its outer side.
    const float fw = b.Width() + kWallThickness;
    const float fh = b.Height() + kWallThickness;
    Panel(arena, "FloorBacking", Sprite{}, b.CentreX(), b.CentreY(), kFloorBackingDepth, fw, fh)
        ->color = kFloorBackingColour;
    const auto& floors = SkinArt::FloorSprites();
    Engine::SpriteRenderer* floor =
        Panel(arena, "Floor", floors.empty() ? Sprite{} : floors[0], b.CentreX(), b.CentreY(),
              kFloorDepth, fw, fh, 0.0f, {fw / kFloorTile, fh / kFloorTile});
    floor->color = kFloorTint;
    return floor;
}

void BuildWalls(GameObject& arena, const Bounds& b) {
    const ArenaSprites& art = Sprites();
    GameObject* walls = Child(arena, "Walls");
    // Along x the walls run past the corners; along y they stop at the x walls.
    const float across = b.Width() + kWallThickness;
    const float down = b.Height() - kWallThickness;
    struct Side {
        const char* name;
        float x, y, length, rotation;  // rotation turns the tile's bottom rail to the field
    };
    const Side sides[4] = {{"WallTop", b.CentreX(), b.top, across, 0.0f},
                           {"WallBottom", b.CentreX(), b.bottom, across, 180.0f},
                           {"WallLeft", b.left, b.CentreY(), down, 90.0f},
                           {"WallRight", b.right, b.CentreY(), down, -90.0f}};
    for (const Side& s : sides) {
        Panel(*walls, std::string(s.name) + "Backing", Sprite{}, s.x, s.y, kWallBackingDepth,
              s.length, kWallThickness, s.rotation)
            ->color = kWallBackingColour;
        Panel(*walls, s.name, art.wall, s.x, s.y, kWallDepth, s.length, kWallThickness, s.rotation,
              {s.length / kWallThickness, 1.0f});
        // The light on the floor starts at the wall's inner face and falls off into the field.
        const float rad = s.rotation * Engine::kDeg2Rad;
        const float inward = kWallThickness * 0.5f;
        const float toFieldX = std::sin(rad), toFieldY = -std::cos(rad);  // the tile's bottom
        const float glowLength =
            s.length - (s.rotation == 0.0f || s.rotation == 180.0f ? 2.0f * kWallThickness : 0.0f);
        Engine::SpriteRenderer* glow =
            Panel(*walls, std::string(s.name) + "Glow", art.glow,
                  s.x + toFieldX * (inward + kWallGlowWidth * 0.5f),
                  s.y + toFieldY * (inward + kWallGlowWidth * 0.5f), kWallGlowDepth, glowLength,
                  kWallGlowWidth, s.rotation);
        glow->color = kWallGlowColour;
        glow->additive = true;
        glow->detail = true;  // low quality: the wall without its light
        Engine::SpriteRenderer* edge =
            Panel(*walls, std::string(s.name) + "Edge", art.edge, s.x + toFieldX * inward,
                  s.y + toFieldY * inward, kWallDepth - 0.01f, glowLength, 0.5f, s.rotation);
        edge->color = kWallEdgeColour;
        edge->additive = true;
    }
}

void AddBorderCollider(GameObject& parent, float x, float y) {
    GameObject* go = Child(parent, "BorderCollider");
    go->tag = "Border";
    go->layer = kSnakeLayer;
    go->transform.localPosition = {x, y, 0.0f};
    auto* c = go->AddComponent<Engine::Collider>();
    c->radius = kBorderColliderRadius;
    c->isTrigger = true;
}

// Spheres from a to b inclusive, no further apart than the spacing.
void ColliderChain(GameObject& parent, float ax, float ay, float bx, float by) {
    const float length = std::hypot(bx - ax, by - ay);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kBorderColliderSpacing)));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        AddBorderCollider(parent, ax + (bx - ax) * t, ay + (by - ay) * t);
    }
}

void BuildBorderColliders(GameObject& arena, const Bounds& b) {
    GameObject* border = Child(arena, "BorderColliders");
    const float step = kBorderColliderSpacing;
    ColliderChain(*border, b.left, b.top, b.right, b.top);
    ColliderChain(*border, b.left, b.bottom, b.right, b.bottom);
    // The corners belong to the x walls already.
    ColliderChain(*border, b.left, b.bottom + step, b.left, b.top - step);
    ColliderChain(*border, b.right, b.bottom + step, b.right, b.top - step);
}

void BuildSkinCatalogue(Engine::SpriteRenderer* floor) {
    GameObject* go = Engine::Scene::Current().CreateObject("SkinManager");
    auto* skins = go->AddComponent<SkinManager>();
    SkinArt::StockSkinManager(*skins);
    skins->gameBG = floor;
}

}  // namespace

void BuildArenaContent() {
    const Bounds b = WallLine();
    GameObject* arena = Engine::Scene::Current().CreateObject("Arena");
    Engine::SpriteRenderer* floor = BuildFloor(*arena, b);
    BuildWalls(*arena, b);
    BuildBorderColliders(*arena, b);
    BuildSkinCatalogue(floor);
}

}  // namespace Coilrush
