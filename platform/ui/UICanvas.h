#pragma once
// The root of an interface tree. Its children are laid out in a screen-filling rectangle of
// reference units that scales with the screen: scaleFactor follows the width, the height or a
// blend of both (matchWidthOrHeight 0 = width, 1 = height, geometric in between), shrunk further
// where the screen would show fewer layout units than minimumSize across, and never below
// minimumPointsPerUnit points a unit. Canvases draw
// after the world, lower sortOrder first; each draws its tree parents first, siblings in order.
// A canvas inside another canvas's tree is drawn as part of the outer one. While any canvas is
// enabled, the renderer draws them all as one screen overlay at kOverlayOrder.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vec.h"
#include "platform/render/DrawList.h"
#include "platform/ui/UIFrame.h"

namespace Engine {

enum class CanvasScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize };

class UICanvas : public Component {
  public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;
    // ScaleWithScreenSize only: the fewest layout units the root frame spans along each axis
    // (0: no floor), so a layout built for a width still fits a narrower screen.
    Vec2 minimumSize{0.0f, 0.0f};
    // ScaleWithScreenSize only: the fewest points (window or CSS pixels, the unit a finger is
    // measured in) one layout unit spans, whatever the screen (0: no floor). It wins over
    // minimumSize, so a control of a given size in layout units is never smaller to the hand.
    float minimumPointsPerUnit = 0.0f;
    float constantScaleFactor = 1.0f;  // ConstantPixelSize only
    int sortOrder = 0;

    // Renderer overlay order of the interface: above world texts and debug drawing.
    static constexpr int kOverlayOrder = 0;

    // Screen pixels per reference unit on a screen of this size.
    float ScaleFactorFor(int screenW, int screenH) const;
    // The screen-filling root frame the canvas's children are laid out in.
    UIFrame RootFrame(int screenW, int screenH) const;

    // lifecycle
    void OnEnable() override;
    void OnDisable() override;

    // Draws every enabled root canvas in sort order (equal orders keep creation order).
    static void DrawAll(DrawList& out, int screenW, int screenH);
    // The enabled root canvases in drawing order (the list is reused: no allocation when warm).
    static const std::vector<UICanvas*>& SortedRoots();
    // Outside any other canvas's tree.
    bool IsRoot() const;

  private:
    std::uint64_t order_ = 0;
};

}  // namespace Engine
