#include "game/scenes/SkinArt.h"

#include "game/art/ArenaArt.h"
#include "game/art/EffectArt.h"
#include "game/art/SnakeSkins.h"
#include "game/art/UiArt.h"
#include "game/snakes/SkinManager.h"
#include "platform/render/TextureCache.h"

namespace Coilrush::SkinArt {
namespace {

struct Pictures {
    std::vector<Engine::Sprite> heads, bodies, floors;
    Engine::Sprite glow, magnet, outline, arrow;
};

const Pictures& Built() {
    static Engine::TextureCache<Pictures> cache;
    return cache.Get([] {
        auto square = [](float size) { return Engine::Vec2{size, size}; };
        Pictures p;
        for (int id = 0; id < Art::kSnakeSkinCount; ++id) {
            p.heads.push_back(
                Engine::CreateSprite(Art::MakeSnakeHead(id), square(kHeadSpriteSize)));
            p.bodies.push_back(
                Engine::CreateSprite(Art::MakeSnakeBody(id), square(kBodySpriteSize)));
        }
        for (int id = 0; id < Art::kArenaFloorCount; ++id)
            p.floors.push_back(Engine::CreateSprite(Art::MakeArenaFloor(id), square(1.0f), true));
        p.glow = Engine::CreateSprite(Art::MakeBoostGlow(), square(kBoostGlowSpriteSize));
        p.magnet = Engine::CreateSprite(Art::MakeMagnetCircle(), square(kMagnetCircleSpriteSize));
        p.outline =
            Engine::CreateSprite(Art::MakeRingImage(128, 9.0f), square(kPlayerOutlineSpriteSize));
        p.arrow = Engine::CreateSprite(Art::MakeArrowImage(96), square(1.0f));
        return p;
    });
}

Engine::Sprite At(const std::vector<Engine::Sprite>& list, int id) {
    if (list.empty()) return {};
    return id >= 0 && id < static_cast<int>(list.size()) ? list[id] : list[0];
}

}  // namespace

const std::vector<Engine::Sprite>& HeadSprites() {
    return Built().heads;
}
const std::vector<Engine::Sprite>& BodySprites() {
    return Built().bodies;
}
const std::vector<Engine::Sprite>& FloorSprites() {
    return Built().floors;
}
Engine::Sprite HeadSprite(int skinID) {
    return At(Built().heads, skinID);
}
Engine::Sprite BodySprite(int skinID) {
    return At(Built().bodies, skinID);
}
Engine::Sprite BoostGlowSprite() {
    return Built().glow;
}
Engine::Sprite MagnetCircleSprite() {
    return Built().magnet;
}
Engine::Sprite PlayerOutlineSprite() {
    return Built().outline;
}
Engine::Sprite PlayerArrowSprite() {
    return Built().arrow;
}

void StockSkinManager(SkinManager& manager) {
    const Pictures& c = Built();
    manager.availableHeadSkins = c.heads;
    manager.availableBodySkins = c.bodies;
    manager.availableBackgrounds = c.floors;
}

}  // namespace Coilrush::SkinArt
