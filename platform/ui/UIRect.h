#pragma once
// An interface rectangle laid out inside its parent's: anchors pick a region of the parent
// (0..1 per axis, (0, 0) the lower-left corner), sizeDelta adds to that region's size, and
// anchoredPosition moves the pivot away from the anchors' reference point. The object's local
// scale (x, y) scales the rectangle and its children about the pivot. transform.localPosition
// plays no part in interface layout: move a rectangle through anchoredPosition.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vec.h"
#include "platform/ui/UIFrame.h"

namespace Engine {

class GameObject;
class UICanvas;
class UIGraphic;
class CanvasGroup;
class UIButton;
class IPointerHandler;

class UIRect : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
    // Set: the rectangle is its parent's less the screen's safe-area insets (a notch, a home
    // bar) and safeAreaMargin layout units more on each side, whatever the anchors, position
    // and size say; what sits inside keeps clear of the screen's covered and rounded edges.
    bool safeArea = false;
    float safeAreaMargin = 0.0f;
    // The fewest points (window or CSS pixels: the unit a finger is measured in) the rectangle
    // spans on screen along each axis, whatever the canvas's scale (0: no floor). It grows
    // about its pivot to reach them.
    Vec2 minimumPoints{0.0f, 0.0f};

    // A new object with a rectangle, under parent (null: a root of the scene).
    static UIRect* Create(std::string name, Transform* parent);

    // set-up shorthands
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent, inset by the given margins (layout units).
    void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

    // geometry, computed from the parents now
    UIFrame ComputeFrame() const;
    Rect ScreenRect() const { return ComputeFrame().ScreenRect(); }
    // Size in layout units (not scaled by the local scale).
    Vec2 Size() const { return ComputeFrame().size; }
    // A screen point as a position relative to this rectangle's pivot, in its layout units.
    // False when the rectangle has no size on screen.
    bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;
    Vec2 LocalToScreen(Vec2 local) const { return ComputeFrame().LocalToScreen(local); }

    // The frame as laid out by the last draw or pointer pass (cheap, may be a frame old).
    const UIFrame& lastFrame() const { return frame_; }

    // The frame of a child with this layout inside a parent's frame.
    UIFrame ChildFrame(const UIFrame& parent) const;
    // The frame an object's children are laid out in: its rectangle's, its canvas's, or (for a
    // plain object) its parent's, up to the screen.
    static UIFrame FrameOf(const GameObject& obj);

    // Widgets on the same object, looked up again whenever the component list grew.
    struct Parts {
        UIGraphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        UIButton* button = nullptr;
        UICanvas* canvas = nullptr;
        std::uint32_t handledEvents = 0;  // union of the handlers' kPointer* bits
        std::size_t handlerCount = 0;
    };
    const Parts& parts() const;

  private:
    UIFrame SafeFrame(const UIFrame& parent) const;
    UIFrame Finish(const UIFrame& parent, UIFrame f, Vec2 pivotInParent) const;
    friend class UICanvas;
    friend struct UIWalk;
    UIFrame frame_{};
    mutable Parts parts_{};
    mutable std::size_t seenComponents_ = 0;
};

}  // namespace Engine
