#pragma once
// A small map of the whole arena in a corner of the HUD: the floor inside its wall, the part of
// it the camera shows, the listed markers that are active (pickups waiting to be collected),
// a crown over the match leader and the player's snake on top. It draws a handful of quads straight
// from the objects' positions each frame and keeps nothing between frames.
#include <vector>

#include "game/boosters/MinimapMarker.h"
#include "game/common/CrownInfo.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vec.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIGraphic.h"

namespace Coilrush {

class Minimap : public Engine::UIGraphic {
  public:
    Minimap() { raycastTarget = false; }  // the map lets presses through to the arena

    // ---- scene-set ----
    // The arena rectangle the map shows, world units (the wall's middle line).
    Engine::Vec2 worldMin{-97.0f, -97.0f};
    Engine::Vec2 worldMax{97.0f, 97.0f};
    float padding = 8.0f;  // layout units between the rectangle's edge and the arena
    Engine::Color floorColor{0.12f, 0.15f, 0.24f, 0.85f};
    Engine::Color wallColor{1.0f, 0.69f, 0.12f, 1.0f};
    float wallWidth = 2.0f;                            // layout units
    Engine::Color viewColor{1.0f, 1.0f, 1.0f, 0.35f};  // outline of what the camera shows
    Engine::Sprite dotSprite;                          // a white disc
    Engine::Color playerColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color playerOutlineColor{0.05f, 0.06f, 0.12f, 1.0f};
    float playerDotSize = 12.0f;  // layout units
    std::vector<Engine::Handle<MinimapMarker>> markers;
    // The leader is whoever wears the crown; nothing is drawn while nobody does.
    Engine::Handle<CrownInfo> crown;
    Engine::Sprite leaderSprite;
    float leaderSize = 16.0f;  // layout units

    void Draw(Engine::DrawList& out, const Engine::UIFrame& frame, float alpha) override;

    // A world point on the map, in screen pixels, for a map drawn in the screen rectangle
    // `area`; points outside the arena are kept on its edge.
    Engine::Vec2 WorldToScreen(Engine::Vec3 world, const Engine::Rect& area) const;
    // The arena's square on screen: the rectangle shrunk by the padding, centred, square.
    Engine::Rect ArenaRect(const Engine::UIFrame& frame) const;
};

}  // namespace Coilrush
