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
        // Every skin and floor is listed, but a picture is made only when it is first drawn:
        // the loading screen shows one skin of twelve and no floor.
        for (int id = 0; id < Art::kSnakeSkinCount; ++id) {
            p.heads.push_back(Engine::CreateLazySprite([id] { return Art::MakeSnakeHead(id); },
                                                       square(kHeadSpriteSize)));
            p.bodies.push_back(Engine::CreateLazySprite([id] { return Art::MakeSnakeBody(id); },
                                                        square(kBodySpriteSize)));
        }
        for (int id = 0; id < Art::kArenaFloorCount; ++id)
            p.floors.push_back(Engine::CreateLazySprite([id] { return Art::MakeArenaFloor(id); },
                                                        square(1.0f), true));
        p.glow = Engine::CreateLazySprite(Art::MakeBoostGlow, square(kBoostGlowSpriteSize));
        p.magnet = Engine::CreateLazySprite(Art::MakeMagnetCircle, square(kMagnetCircleSpriteSize));
        p.outline = Engine::CreateLazySprite([] { return Art::MakeRingImage(128, 9.0f); },
                                             square(kPlayerOutlineSpriteSize));
        p.arrow = Engine::CreateLazySprite([] { return Art::MakeArrowImage(96); }, square(1.0f));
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
    // A match or the skins screen may show any of them: they are made now, while the scene
    // is put together, and not on the frame one first comes into view.
    for (const auto* list : {&c.heads, &c.bodies, &c.floors})
        for (const Engine::Sprite& s : *list) Engine::TextureStore::Get(s.texture);
    for (const Engine::Sprite& s : {c.glow, c.magnet, c.outline, c.arrow})
        Engine::TextureStore::Get(s.texture);
    manager.availableHeadSkins = c.heads;
    manager.availableBodySkins = c.bodies;
    manager.availableBackgrounds = c.floors;
}

}  // namespace Coilrush::SkinArt
