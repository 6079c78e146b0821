#pragma once
// Builds a frame's draw list: the world seen by the main camera (culled to the view, ordered by
// depth, then sorting order, then creation), then the screen-space overlays such as the
// interface canvas and debug drawing. Needs no window, so benchmarks and tests can run it.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/DrawList.h"

namespace Engine {

class SpriteChain;
class SpriteRenderer;
struct ScreenProjection;

struct RenderStats {
    int visibleSprites = 0;  // survived culling
    int culledSprites = 0;
    int worldQuads = 0;
    int quads = 0;          // world and overlays
    int batches = 0;        // texture or blend changes, one geometry call each
    int hiddenSprites = 0;  // visible, but under an opaque sprite that covers the screen
};

class Renderer {
  public:
    using Overlay = std::function<void(DrawList&)>;

    // The frame for the Screen, the same size that overlays and the cameras' screen/world
    // conversions use, so what is drawn and what is hit-tested agree.
    const DrawList& BuildFrame();
    const DrawList& Frame() const { return list_; }
    Color ClearColor() const { return clear_; }
    const RenderStats& Stats() const { return stats_; }

    // Screen-space passes drawn after the world, lower order first, equal orders in the order
    // added. Safe to add or remove from inside an overlay; that takes effect next frame.
    static int AddOverlay(int order, Overlay draw);
    static void RemoveOverlay(int id);
    static void ClearOverlays();

    // Sprites marked as detail are drawn only while this holds (the quality setting).
    static inline bool drawDetail = true;
    // Textures stretched smoothly; off (low quality), a renderer that pays for smoothing
    // (software) takes the nearest pixel.
    static inline bool smoothScaling = true;

  private:
    struct Visible {
        float z;
        int sortingOrder;
        std::uint64_t serial;
        const SpriteRenderer* renderer;  // or, for one copy of a chain, null
        const SpriteChain* chain;
        int part;
        Vec2 centre;
        Vec2 halfSize;
    };
    // An entry of visible_ in drawing order: key from depth and sorting order (SortKey).
    struct Ordered {
        std::uint64_t key;
        std::uint32_t index;
    };
    void DrawWorld(int width, int height);
    static bool CoversView(const Visible& v, const ScreenProjection& view);
    // Rises as a sprite is drawn later: from far to near, then by sorting order.
    static std::uint64_t SortKey(float z, int sortingOrder);

    std::vector<Visible> visible_;  // reused every frame
    std::vector<Ordered> order_;    // reused every frame
    DrawList list_;
    RenderStats stats_;
    Color clear_{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Engine
