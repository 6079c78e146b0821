#pragma once
// The walk shared by drawing and pointer hit-testing: an interface tree in drawing order
// (parents first, siblings in order), laying out each rectangle and folding canvas groups.
// Internal to platform/ui.
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRect.h"

namespace Engine {

struct UIWalkState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // The walk draws: a pressed button shows itself (and what it holds) a little smaller. The
    // pointer's walk leaves it its full size, so a press near its edge still lands on it.
    bool drawing = false;

    // Whether the canvas groups above leave anything to see: below half a step of 255 every
    // pixel stays as it was. Drawing and hit-testing both ask this, so what the player cannot
    // see the pointer cannot press.
    bool Seen() const { return alpha * 255.0f >= 0.5f; }
};

struct UIWalk {
    // visit(GameObject&, UIRect* (may be null), const UIFrame&, const UIWalkState&)
    template <class Visit>
    static void Run(GameObject& obj, const UIFrame& parentFrame, UIWalkState state, int screenW,
                    int screenH, Visit& visit) {
        if (!obj.activeInHierarchy() || obj.IsBeingDestroyed()) return;
        UIRect* rect = obj.GetComponent<UIRect>();
        const UICanvas* canvas = rect ? rect->parts().canvas : obj.GetComponent<UICanvas>();
        UIFrame frame = parentFrame;
        if (canvas && canvas->enabled()) {
            frame = canvas->RootFrame(screenW, screenH);
        } else if (rect) {
            frame = rect->ChildFrame(parentFrame);
        }
        if (rect) {
            rect->frame_ = frame;
            if (state.drawing)
                if (const UIButton* b = rect->parts().button; b && b->IsPressed())
                    frame = UIButton::PressedFrame(frame, b->pressedScale);
            if (const CanvasGroup* g = rect->parts().group; g && g->enabled()) {
                state.alpha *= g->alpha;
                state.interactable = state.interactable && g->interactable;
                state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
            }
        }
        visit(obj, rect, frame, state);
        for (Transform* child : obj.transform.children())
            Run(child->gameObject(), frame, state, screenW, screenH, visit);
    }
};

}  // namespace Engine
