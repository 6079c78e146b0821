#include "game/scenes/SkinArt.h"

#include "game/art/ArenaArt.h"
#include "game/art/EffectArt.h"
#include "game/art/SnakeSkins.h"
#include "game/snakes/SkinManager.h"

namespace Coilrush::SkinArt {
namespace {

struct Cache {
    bool built = false;
    Engine::TextureId lastId = 0;
    std::vector<Engine::Sprite> heads, bodies, floors;
    Engine::Sprite glow, magnet;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

Engine::Sprite MakeSprite(Engine::Image image, float size, bool repeat = false) {
    Engine::Sprite s;
    s.texture = Engine::TextureStore::Create(std::move(image), repeat);
    s.size = {size, size};
    return s;
}

const Cache& Built() {
    Cache& c = TheCache();
    // A texture store that was emptied since (tests) no longer holds our ids.
    if (c.built && Engine::TextureStore::Get(c.lastId)) return c;
    c = Cache{};
    for (int id = 0; id < Art::kSnakeSkinCount; ++id) {
        c.heads.push_back(MakeSprite(Art::MakeSnakeHead(id), kHeadSpriteSize));
        c.bodies.push_back(MakeSprite(Art::MakeSnakeBody(id), kBodySpriteSize));
    }
    for (int id = 0; id < Art::kArenaFloorCount; ++id)
        c.floors.push_back(MakeSprite(Art::MakeArenaFloor(id), 1.0f, true));
    c.glow = MakeSprite(Art::MakeBoostGlow(), kBoostGlowSpriteSize);
    c.magnet = MakeSprite(Art::MakeMagnetCircle(), kMagnetCircleSpriteSize);
    c.lastId = c.magnet.texture;
    c.built = true;
    return c;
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

void StockSkinManager(SkinManager& manager) {
    const Cache& c = Built();
    manager.availableHeadSkins = c.heads;
    manager.availableBodySkins = c.bodies;
    manager.availableBackgrounds = c.floors;
}

void Forget() {
    TheCache() = Cache{};
}

}  // namespace Coilrush::SkinArt
