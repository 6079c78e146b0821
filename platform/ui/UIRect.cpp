/*
 * Computes where an interface rectangle lies by walking up its parents to an enabled canvas or the
 * screen, then laying out each level on the way back down. FrameOf does the walk, ChildFrame or
 * SafeFrame places one rectangle within its parent's frame, and both end in Finish, which applies
 * scale and minimum size. Frames keep positions relative to their own pivot in layout units with y
 * up, while screen rectangles are in pixels with y down. Nothing here stores the computed frame,
 * so each geometry query repeats the walk; only the component lookup in parts() is cached.
 */
#include "platform/ui/UIRect.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIGraphic.h"

namespace Engine {

UIRect* UIRect::Create(std::string name, Transform* parent) {
    GameObject* obj = Scene::Current().CreateObject(std::move(name));
    if (parent) obj->transform.SetParent(parent, false);
    return obj->AddComponent<UIRect>();
}

// With margins 10 left and 30 right and a centred pivot, the position is 5 - 15 = -10 and the size
// change -40. In a parent 100 wide that gives a width of 60 centred at 40, so it spans 10 to 70 as
// asked.
void UIRect::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    // The pivot stays where it is: shift by how far the margins move it from the middle.
    anchoredPosition = {left * (1.0f - pivot.x) - right * pivot.x,
                        bottom * (1.0f - pivot.y) - top * pivot.y};
    sizeDelta = {-(left + right), -(bottom + top)};
}

// Both anchors are turned into points in the parent's units; their distance plus sizeDelta is the
// size. The pivot sits at its own fraction between the anchors, moved by anchoredPosition. When
// the anchors coincide, the distance is 0 and sizeDelta is the whole size.
UIFrame UIRect::ChildFrame(const UIFrame& parent) const {
    if (safeArea) return SafeFrame(parent);
    const Vec2 aMin{parent.min.x + anchorMin.x * parent.size.x,
                    parent.min.y + anchorMin.y * parent.size.y};
    const Vec2 aMax{parent.min.x + anchorMax.x * parent.size.x,
                    parent.min.y + anchorMax.y * parent.size.y};
    UIFrame f;
    f.size = {aMax.x - aMin.x + sizeDelta.x, aMax.y - aMin.y + sizeDelta.y};
    const Vec2 pivotInParent{aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition.x,
                             aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition.y};
    return Finish(parent, f, pivotInParent);
}

UIFrame UIRect::SafeFrame(const UIFrame& parent) const {
    // The safe part of the screen, in pixels, cut to the parent's rectangle.
    const Rect pr = parent.ScreenRect();
    const ScreenInsets in = Screen::SafeInsetsPixels();
    const float mx = safeAreaMargin * parent.scale.x, my = safeAreaMargin * parent.scale.y;
    // Each side takes the tighter of the parent's edge and the inset one, so a parent already
    // clear of the inset loses nothing there. For an inset of 40, a margin of 8 and a scale of 2,
    // the left edge is 56 for a parent starting at 0, but stays 100 for one starting at 100.
    const float left = std::max(pr.x, in.left + mx);
    const float top = std::max(pr.y, in.top + my);
    const float right = std::min(pr.x + pr.w, static_cast<float>(Screen::Width()) - in.right - mx);
    const float bottom =
        std::min(pr.y + pr.h, static_cast<float>(Screen::Height()) - in.bottom - my);
    // back into the parent's layout units (y up)
    const Vec2 lo = parent.ScreenToLocal({left, bottom});
    const Vec2 hi = parent.ScreenToLocal({right, top});
    UIFrame f;
    // Insets that leave no room would give a negative size; it becomes zero instead.
    f.size = {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
    return Finish(parent, f, {lo.x + f.size.x * pivot.x, lo.y + f.size.y * pivot.y});
}

// The order matters: the minimum size is converted with the final scale, and min is derived from
// the final size, which is what makes the rectangle grow about its pivot. A minimum of 44 points
// at 2 pixels per point and a scale of 1.6 needs 88 / 1.6 = 55 layout units. An axis with no
// positive scale is skipped, as it could never reach the minimum and would divide by zero.
UIFrame UIRect::Finish(const UIFrame& parent, UIFrame f, Vec2 pivotInParent) const {
    f.origin = parent.LocalToScreen(pivotInParent);
    const Vec3& s = transform().localScale;
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    if (minimumPoints.x > 0.0f && f.scale.x > 0.0f)
        f.size.x = std::max(f.size.x, minimumPoints.x * Screen::PixelsPerPoint() / f.scale.x);
    if (minimumPoints.y > 0.0f && f.scale.y > 0.0f)
        f.size.y = std::max(f.size.y, minimumPoints.y * Screen::PixelsPerPoint() / f.scale.y);
    f.min = {-pivot.x * f.size.x, -pivot.y * f.size.y};
    f.view = parent.view;
    return f;
}

// An enabled canvas ends the recursion with its root frame; a disabled one is passed over as if
// the object had none. An object without a rectangle hands on its parent's frame unchanged.
UIFrame UIRect::FrameOf(const GameObject& obj) {
    const UIRect* rect = obj.GetComponent<UIRect>();
    const UICanvas* canvas = rect ? rect->parts().canvas : obj.GetComponent<UICanvas>();
    if (canvas && canvas->enabled()) return canvas->RootFrame(Screen::Width(), Screen::Height());
    UIFrame parent;
    if (const Transform* p = obj.transform.parent()) {
        parent = FrameOf(p->gameObject());
    } else {  // outside any canvas: the screen in pixels
        parent.size = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        parent.min = {-parent.size.x * 0.5f, -parent.size.y * 0.5f};
        parent.origin = {parent.size.x * 0.5f, parent.size.y * 0.5f};
    }
    return rect ? rect->ChildFrame(parent) : parent;
}

UIFrame UIRect::ComputeFrame() const {
    return FrameOf(gameObject());
}

bool UIRect::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
    const UIFrame f = ComputeFrame();
    // Converting back to layout units needs a scale to divide by, so a collapsed axis is refused
    // first.
    if (f.scale.x == 0.0f || f.scale.y == 0.0f) {
        local = {};
        return false;
    }
    local = f.ScreenToLocal(screen);
    return true;
}

// The first component of each kind wins, while the events of all handlers are merged.
// PointerEvents() is read only when the component count changes, so a handler's answer has to stay
// constant in between.
const UIRect::Parts& UIRect::parts() const {
    const auto& list = gameObject().components();
    if (list.size() != seenComponents_) {
        seenComponents_ = list.size();
        parts_ = {};
        for (const auto& c : list) {
            Component* raw = c.get();
            if (!parts_.graphic)
                if (auto* g = dynamic_cast<UIGraphic*>(raw)) parts_.graphic = g;
            if (!parts_.group)
                if (auto* g = dynamic_cast<CanvasGroup*>(raw)) parts_.group = g;
            if (!parts_.button)
                if (auto* b = dynamic_cast<UIButton*>(raw)) parts_.button = b;
            if (!parts_.canvas)
                if (auto* cv = dynamic_cast<UICanvas*>(raw)) parts_.canvas = cv;
            if (auto* h = dynamic_cast<IPointerHandler*>(raw)) {
                parts_.handledEvents |= h->PointerEvents();
                ++parts_.handlerCount;
            }
        }
    }
    return parts_;
}

}  // namespace Engine
