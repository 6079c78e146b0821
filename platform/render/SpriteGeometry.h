#pragma once
// Turning a placed sprite into screen quads: the world-to-screen mapping of an orthographic
// view, and the split of repeating textures into one quad per whole period of the texture (the
// backends' geometry calls clamp texture coordinates, so wrapping is done here instead).
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace Engine {

// World units to screen pixels for a camera at (camX, camY): y grows up in the world, down on
// screen.
struct ScreenProjection {
    float camX = 0.0f, camY = 0.0f;
    float pixelsPerUnit = 1.0f;
    float centreX = 0.0f, centreY = 0.0f;  // screen centre in pixels
    Vec2 viewMin, viewMax;                 // the world rectangle on screen

    static ScreenProjection Make(Vec2 camera, float orthographicSize, int width, int height);
    Vec2 ToScreen(Vec2 world) const {
        return {centreX + (world.x - camX) * pixelsPerUnit,
                centreY - (world.y - camY) * pixelsPerUnit};
    }
};

// A sprite's rectangle in the world and how it is painted.
struct SpriteQuad {
    Vec2 centre;
    Vec2 halfSize;  // signed: a negative scale mirrors the picture
    float rotationDeg = 0.0f;
    TextureId texture = 0;
    Vec2 uvMin{0.0f, 0.0f}, uvMax{1.0f, 1.0f};  // after tiling and offset
    Color color;
    bool additive = false;
    bool repeat = false;  // the texture wraps: uv outside [0, 1] repeats it
    bool opaque = false;  // the texture has no transparent pixel
};

// More periods than this across a visible sprite are not drawn one by one; the picture is then
// stretched once, which is the lesser fault than thousands of quads.
constexpr int kMaxRepeatTiles = 16384;

// Adds the sprite's quads (only the repeat periods the view can see) and returns how many.
int EmitSpriteQuad(DrawList& out, const ScreenProjection& view, const SpriteQuad& sprite);

}  // namespace Engine
