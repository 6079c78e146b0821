/*
 * Draws the arena as a square map inside the frame of its UI element. ArenaRect finds the square,
 * WorldToScreen places world points in it, and Draw lays the parts over each other from back to
 * front: floor, camera view, wall, markers, leader's crown, player. Positions are read anew on
 * each draw, so nothing has to be told when an object moves.
 */
#include "game/boosters/Minimap.h"

#include <algorithm>

#include "game/common/CrownInfo.h"
#include "game/common/MatchData.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vec2;

Color Faded(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

Rect Centred(Vec2 centre, float size) {
    return {centre.x - size * 0.5f, centre.y - size * 0.5f, size, size};
}

void Sprite(Engine::DrawList& out, const Engine::Sprite& s, const Rect& r, Color c) {
    out.AddRect(s.texture, r, s.uvMin, s.uvMax, c);
}

// An outline of thickness t inside r, as four plain quads.
void Outline(Engine::DrawList& out, const Rect& r, float t, Color c) {
    // The side quads leave out the corners, so a translucent colour is not laid down twice there:
    // at height 100 and thickness 2 they start at 2 and are 96 high.
    out.AddRect({r.x, r.y, r.w, t}, c);
    out.AddRect({r.x, r.y + r.h - t, r.w, t}, c);
    out.AddRect({r.x, r.y + t, t, r.h - 2.0f * t}, c);
    out.AddRect({r.x + r.w - t, r.y + t, t, r.h - 2.0f * t}, c);
}

}  // namespace

Rect Minimap::ArenaRect(const Engine::UIFrame& frame) const {
    const Rect r = frame.ScreenRect();
    const float pad = padding * std::min(frame.scale.x, frame.scale.y);
    // A frame of 200 x 150 with a pad of 10 gives a side of 130. A frame too small for its padding
    // gives 0, which Draw takes as nothing to draw.
    const float side = std::max(0.0f, std::min(r.w, r.h) - 2.0f * pad);
    return Centred({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, side);
}

Vec2 Minimap::WorldToScreen(Engine::Vec3 world, const Rect& area) const {
    const float w = worldMax.x - worldMin.x;
    const float h = worldMax.y - worldMin.y;
    // With a world from -50 to 50, x = 25 gives 0.75. Points outside are held at the edge, and a
    // world without width puts everything in the middle instead of dividing by zero.
    const float u = w > 0.0f ? std::clamp((world.x - worldMin.x) / w, 0.0f, 1.0f) : 0.5f;
    const float v = h > 0.0f ? std::clamp((world.y - worldMin.y) / h, 0.0f, 1.0f) : 0.5f;
    // the screen's y points down, the arena's up
    return {area.x + u * area.w, area.y + (1.0f - v) * area.h};
}

void Minimap::Draw(Engine::DrawList& out, const Engine::UIFrame& frame, float alpha) {
    const Rect area = ArenaRect(frame);
    if (area.w <= 0.0f || alpha <= 0.0f) return;
    const float unit = std::min(frame.scale.x, frame.scale.y);  // pixels per layout unit
    const Color tint = EffectiveColor(alpha);
    auto shade = [&](Color c) {
        return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    };

    out.AddRect(area, shade(floorColor));

    // What the camera shows, clipped to the arena.
    if (const Engine::Camera* cam = Engine::Camera::main()) {
        const Engine::Vec3 c = cam->transform().position();
        const Vec2 half = cam->HalfExtents();
        // The upper left corner takes +half.y because the mapping flips y; with the signs swapped
        // the height would come out negative.
        const Vec2 a = WorldToScreen({c.x - half.x, c.y + half.y, 0.0f}, area);
        const Vec2 b = WorldToScreen({c.x + half.x, c.y - half.y, 0.0f}, area);
        const Rect view{a.x, a.y, b.x - a.x, b.y - a.y};
        const float t = std::max(1.0f, unit);
        // A view clipped to a sliver is left out, as its side quads need a height above twice the
        // thickness.
        if (view.w > 2.0f * t && view.h > 2.0f * t) Outline(out, view, t, shade(viewColor));
    }

    Outline(out, area, std::max(1.0f, wallWidth * unit), shade(wallColor));

    for (const Engine::Handle<MinimapMarker>& h : markers) {
        const MinimapMarker* m = h.Get();
        if (!m || !m->gameObject().activeInHierarchy() || !m->enabled()) continue;
        const Vec2 at = WorldToScreen(m->transform().position(), area);
        const float size = m->size * unit;
        // Drawn before the icon and 1.3 times its size, so it shows as a rim: 26 pixels behind an
        // icon of 20 leaves 3 on each side.
        if (m->backdropColor.a > 0.0f)
            Sprite(out, dotSprite, Centred(at, size * 1.3f), shade(Faded(m->backdropColor, 1.0f)));
        if (m->icon.texture) Sprite(out, m->icon, Centred(at, size), Faded(Color::White(), tint.a));
    }

    // The crown sits just above the leader's spot, so it stays visible when the player leads.
    if (const CrownInfo* c = crown.Get(); c && leaderSprite.texture) {
        if (const Engine::GameObject* leader = c->target.Get()) {
            const Vec2 at = WorldToScreen(leader->transform.position(), area);
            // At a size of 20 the crown's centre is raised by 12, so its lower edge ends 2 pixels
            // above the leader's spot.
            const float size = leaderSize * unit;
            Sprite(out, leaderSprite, Centred({at.x, at.y - size * 0.6f}, size),
                   Faded(Color::White(), tint.a));
        }
    }

    if (const Engine::GameObject* player = MatchData::GetMainPlayer()) {
        const Vec2 at = WorldToScreen(player->transform.position(), area);
        const float size = playerDotSize * unit;
        // The larger dot goes first and leaves an outline 2 layout units wide around the player's
        // own.
        Sprite(out, dotSprite, Centred(at, size + 4.0f * unit), shade(playerOutlineColor));
        Sprite(out, dotSprite, Centred(at, size), shade(playerColor));
    }
}

}  // namespace Coilrush
